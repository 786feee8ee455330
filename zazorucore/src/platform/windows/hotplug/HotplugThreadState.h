#pragma once
#include <list>
#include <memory>
#include <string>

#include "hotplug/HotplugDeviceSource.h"
#include "hotplug/HotplugRecords.h"
#include "volumes/VolumeInfo.h"

namespace qel::zazorucore {

// The hotplug thread's records and the changes that events make to them. Not locked: the
// thread calls every operation with its mutex held.
class HotplugThreadState {
 public:
  HotplugThreadState(std::shared_ptr<HotplugDeviceSource> source, LogCallback log);

  HotplugChange AddStorageDevice(StorageDevice& device);
  HotplugChange AddNamespace(HotplugDeviceRecord& record, AddressableSpace& space);
  void AddDiskRecord(const std::string& diskPath, int number, const std::string& deviceId, uint32_t nsid,
                     const std::string& namespaceId);
  HotplugChange AddDevice(StorageDevice& device);
  // nsid -1: the driver gave none; namespace 0 is taken.
  HotplugChange AddDiskOfDevice(StorageDevice& device, int nsid);
  HotplugChange RemovePort(const std::string& name);
  HotplugChange RemoveDisk(const std::string& name);

  HotplugDeviceRecord* FindDevice(const std::string& name);
  void Dump(int level) const;

  std::list<HotplugDeviceRecord> devices;
  std::list<HotplugDiskRecord> disks;
  std::list<VolumeInfo> volumes;

 private:
  std::shared_ptr<HotplugDeviceSource> source;
  LogCallback log;
};

}  // namespace qel::zazorucore
