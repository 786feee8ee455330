#pragma once
#include <cstdint>

#include "volumes/VolumeInfo.h"

namespace qel::zazorucore {

// What the hotplug thread tells the application. Every call comes on the hotplug thread,
// one at a time, while the thread's lock is held; a record passed by reference is valid
// until the call returns.
class HotplugListener {
 public:
  // uniqueId: the drive's platform path.
  virtual void DeviceAdded(const char* uniqueId) = 0;
  virtual void DeviceRemoved(const char* uniqueId) = 0;
  virtual void DeviceChanged(const char* uniqueId) = 0;
  // uniqueId: the namespace's; storageDeviceId: the platform path of its drive.
  virtual void NamespaceAdded(const char* uniqueId, const char* storageDeviceId, uint32_t nsid) = 0;
  virtual void NamespaceRemoved(const char* uniqueId, const char* storageDeviceId, uint32_t nsid) = 0;
  virtual void VolumeAdded(const VolumeInfo& volume) = 0;
  // The volume name of the earlier VolumeAdded.
  virtual void VolumeRemoved(const char* volumeName) = 0;
  virtual void VolumeChanged(const VolumeInfo& volume) = 0;
  // Once, after every drive, namespace and volume present at the start was reported.
  virtual void InitialScanDone() = 0;
  virtual ~HotplugListener() = default;
};

}  // namespace qel::zazorucore
