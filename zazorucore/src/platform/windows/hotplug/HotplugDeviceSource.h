#pragma once
// Where the hotplug thread gets its drives from: the storage device factory and the OS
// utilities in the program, a scripted set of drives in tests.
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "device/AddressableSpace.h"
#include "volumes/BlockDevice.h"
#include "common/LogCallback.h"
#include "device/StorageDevice.h"

namespace qel::zazorucore {

class HotplugDeviceSource {
 public:
  // Visits every drive of the machine in discovery order with the status of building it;
  // `visit` returns false to end the walk early.
  using Visit = std::function<bool(int status, const std::shared_ptr<StorageDevice>& device)>;
  virtual void ForEachDevice(const Visit& visit, LogCallback log) = 0;
  // The platform paths of the drives that a device name (OS, interface or platform path,
  // or the OS path of one of their namespaces) leads to.
  virtual std::list<std::string> FindDevicePaths(const char* name, LogCallback log) = 0;
  virtual int GetStorageDevice(const char* platformPath, std::shared_ptr<StorageDevice>& out, LogCallback log) = 0;
  virtual int GetStorageDeviceAndNamespace(const char* text, std::shared_ptr<StorageDevice>& out, int* nsid,
                                           LogCallback log) = 0;
  // The OS block devices that show a namespace.
  virtual int CountBlockDevices(AddressableSpace* space, int* count, LogCallback log) = 0;
  virtual int GetBlockDevice(AddressableSpace* space, int index, std::shared_ptr<BlockDevice>& out,
                             LogCallback log) = 0;
  virtual ~HotplugDeviceSource() = default;
};

// The program's source: the storage device factory and the OS utilities.
std::shared_ptr<HotplugDeviceSource> FactoryHotplugDeviceSource();

}  // namespace qel::zazorucore
