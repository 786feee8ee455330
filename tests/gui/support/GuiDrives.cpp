#include "support/GuiDrives.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/LogCallback.h"
#include "device/DeviceImpl.h"
#include "factory/StorageDeviceFactory.h"

namespace testing_support {

using namespace qel::zazorucore;

qel::trestan::MutableDevice OpenDrive(const std::string& serial) {
  StorageDeviceIterator it = StorageDeviceFactory::FindDeviceBySerialNumber(serial.c_str(), SilentLog);
  std::string path;
  std::shared_ptr<StorageDevice> device;
  if (!it.IsValid() || it.CurrentPlatformPath(&path, SilentLog) != 0 ||
      StorageDeviceFactory::GetStorageDevice(path.c_str(), device, SilentLog) != 0) {
    ADD_FAILURE() << "no drive " << serial;
    return {};
  }
  return qel::trestan::MutableDevice(new qel::trestan::DeviceImpl(*device));
}

}  // namespace testing_support
