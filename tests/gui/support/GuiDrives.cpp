#include "support/GuiDrives.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "common/LogCallback.h"
#include "device/DeviceImpl.h"
#include "factory/StorageDeviceFactory.h"

namespace testing_support {

using namespace qel::zazorucore;

namespace {

// Platform paths by serial number. Every test's machine is a copy of the same device tree,
// so a drive keeps its path; walking the whole machine is worth doing once.
std::map<std::string, std::string>& knownPaths() {
  static std::map<std::string, std::string> paths;
  return paths;
}

// Walks on until the wanted drive is seen.
void walkMachine(const std::string& wanted) {
  // Drives whose properties cannot be read (a maker's drive without a readable
  // configuration) are not found, as in the factory's own serial search.
  for (StorageDeviceIterator it = StorageDeviceFactory::GetIterator(SilentLog); it.IsValid(); it.Next()) {
    std::shared_ptr<StorageDevice> device;
    PropertyMap properties;
    std::string path;
    if (it.GetStorageDevice(device, SilentLog) != 0 || device->GetProperties(&properties, SilentLog) != 0 ||
        it.CurrentPlatformPath(&path, SilentLog) != 0) {
      continue;
    }
    const auto found = properties.find(PROPERTY_SERIAL_NUMBER);
    if (found == properties.end()) continue;
    knownPaths().emplace(found->second, path);
    if (found->second == wanted) return;
  }
}

}  // namespace

qel::trestan::MutableDevice OpenDrive(const std::string& serial) {
  if (!knownPaths().count(serial)) walkMachine(serial);
  const auto found = knownPaths().find(serial);
  std::shared_ptr<StorageDevice> device;
  if (found == knownPaths().end() ||
      StorageDeviceFactory::GetStorageDevice(found->second.c_str(), device, SilentLog) != 0) {
    ADD_FAILURE() << "no drive " << serial;
    return {};
  }
  return qel::trestan::MutableDevice(new qel::trestan::DeviceImpl(*device));
}

}  // namespace testing_support
