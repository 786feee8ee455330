#pragma once
// A cursor over the machine's drives, on a discovery context it keeps alive.
#include <memory>
#include <string>

#include "paths/DevicePath.h"
#include "common/LogCallback.h"
#include "discovery/PlatformSpecificDiscoveryContext.h"
#include "device/StorageDevice.h"

namespace qel::zazorucore {

class StorageDeviceIterator {
 public:
  StorageDeviceIterator() = default;
  explicit StorageDeviceIterator(std::shared_ptr<PlatformSpecificDiscoveryContext> context)
      : context(context.get()), keeper(std::move(context)) {}

  bool IsValid();
  void Next();
  // -22 without a valid context.
  int GetPlatformPath(std::shared_ptr<DevicePath>& out, LogCallback log);
  int CurrentPlatformPath(std::string* out, LogCallback log);
  int CurrentInterfacePath(std::string* out, LogCallback log);
  int CurrentOSPath(std::string* out, LogCallback log);
  // The current drive, built by the factory.
  int GetStorageDevice(std::shared_ptr<StorageDevice>& out, LogCallback log);

 private:
  int CurrentText(int which, std::string* out, LogCallback log);

  PlatformSpecificDiscoveryContext* context = nullptr;
  std::shared_ptr<PlatformSpecificDiscoveryContext> keeper;
};

}  // namespace qel::zazorucore
