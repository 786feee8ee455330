#pragma once
// Drive objects of the machine a GUI test runs on, built as the hotplug listener builds them.
#include <string>

#include "device/Device.h"
#include "device/MutableDevice.h"

namespace testing_support {

// The drive object of the drive with this serial number; a test failure and a null handle
// when the machine has no such drive.
qel::trestan::MutableDevice OpenDrive(const std::string& serial);

}  // namespace testing_support
