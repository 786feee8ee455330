#pragma once
#include "paths/DevicePath.h"
#include "discovery/UsbSpeed.h"

namespace qel::zazorucore::Platform {

// How fast the USB connection of a drive behind a USB bridge is and could be: 0 when both
// codes were worked out; -22 for a drive that is not on USB or cannot be opened, -23 for a
// path without an interface path, -24 (or the failed lookup's status) when the USB device,
// its port or its hub cannot be made out. `out` is zeroed first.
int GetUSBBusSpeed(DevicePath* path, UsbSpeed& out, LogCallback log);

}  // namespace qel::zazorucore::Platform
