#pragma once
// How a drive relates to the operating system: which disks show its namespaces, which
// volumes live on it, whether it holds the system or may be erased, and the unmount,
// refresh and query-remove of its disks. Statuses come back unchanged from the platform
// layer and the drive objects.
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "device/AddressableSpaceIterator.h"
#include "volumes/BlockDevice.h"
#include "common/LogCallback.h"
#include "device/QELProgress.h"
#include "volumes/VolumeInfo.h"

namespace qel::zazorucore {

class AddressableSpace;
class HotplugListener;
class StorageDevice;

// Searches over a range of a drive's spaces.
AddressableSpaceIterator FindAddressableSpaceById(AddressableSpaceIterator first, AddressableSpaceIterator last,
                                                  uint32_t id);
// -26 for an empty range; otherwise 0, with *found telling whether a space has that unique id.
int FindAddressableSpaceByName(AddressableSpaceIterator first, AddressableSpaceIterator last, const char* name,
                               bool* found, uint32_t* id);
// Sum of block count x block size; the first failing status stops it (the partial sum stays).
int GetTotalCapacity(AddressableSpaceIterator first, AddressableSpaceIterator last, uint64_t* bytes, LogCallback log);

// True when `a` is `b`'s physical disk or, through its parents, lies on it.
int ContainsOrIs(BlockDevice& a, BlockDevice& b, bool* result, LogCallback log);
// Appends the machine's mounted volumes that lie on the block device.
int GetVolumesOfBlockDevice(BlockDevice& device, std::list<VolumeInfo>& out, LogCallback log);

std::string GetLibraryVersion();
bool IsAllZero(const uint8_t* buffer, uint32_t length);
// The storage drivers the erase and update paths are known to work through.
bool IsSupportedDriver(const char* driverName);
// Gb/s of a link generation; kind 1 SATA, 3 PCIe; -1.0 for anything else.
float LinkSpeedGbps(int32_t kind, uint32_t generation);

namespace OSUtils {

// Namespace to OS disk.
int CountBlockDevices(AddressableSpace* space, int32_t* count, LogCallback log);
// -42 when no disk shows the namespace.
int GetBlockDevice(AddressableSpace* space, int32_t index, std::shared_ptr<BlockDevice>& out, LogCallback log);
int GetBlockDevice(AddressableSpace* space, std::shared_ptr<BlockDevice>& out, LogCallback log);
int FindNamespaceByOsPath(AddressableSpaceIterator first, AddressableSpaceIterator last, const char* osPath,
                          bool* found, uint32_t* nsid, LogCallback log);

// A namespace is safe to erase only when the platform says so of its disk. A namespace
// without a disk Windows shows, or a platform that cannot tell, answers not safe.
int IsSafeToErase(AddressableSpace* space, bool force, bool* safe, LogCallback log);
int IsSafeToErase(AddressableSpaceIterator first, AddressableSpaceIterator last, bool force, bool* safe,
                  LogCallback log);

int Unmount(AddressableSpace* space, LogCallback log);
int Unmount(AddressableSpaceIterator first, AddressableSpaceIterator last, LogCallback log);
int UpdateProperties(AddressableSpace* space, LogCallback log);
int UpdateProperties(AddressableSpaceIterator first, AddressableSpaceIterator last, LogCallback log);

int IsVolumeUsedBy(BlockDevice& device, const VolumeInfo& volume, bool* used, LogCallback log);
int IsVolumeUsedBy(AddressableSpace* space, const VolumeInfo& volume, bool* used, LogCallback log);
int IsVolumeUsedBy(StorageDevice* device, const VolumeInfo& volume, bool* used, LogCallback log);
int GetMountedVolumes(AddressableSpace* space, std::list<VolumeInfo>& out, LogCallback log);
int GetMountedVolumes(StorageDevice* device, std::list<VolumeInfo>& out, LogCallback log);

// Free-space trim of a namespace's disk (the volumes on it), and the test that Windows
// sends TRIM to it.
int IsBlockDeviceTrimmable(BlockDevice& device, StorageDevice* drive, bool* trimmable, LogCallback log);
int TrimBlockDevice(BlockDevice& device, StorageDevice* drive, uint32_t nsid, QELProgress* progress, LogCallback log);
int IsTrimSupported(AddressableSpace* space, bool* supported, LogCallback log);
int TrimNamespace(AddressableSpace* space, QELProgress* progress, LogCallback log);
// Every namespace in turn; -7 for a drive without namespaces.
int TrimDevice(StorageDevice* device, QELProgress* progress, LogCallback log);

// Asks Windows to let the physical disks of the namespaces go; -38 for a RAID member.
int QueryRemove(AddressableSpaceIterator first, AddressableSpaceIterator last, LogCallback log);
int IsSystemDisk(StorageDevice* device, bool* isSystem, LogCallback log);

// The unpartitioned room after a partition, up to the next partition or the disk's end.
int GetFreeBlocksAfterPartition(BlockDevice& partition, uint64_t* blocks, LogCallback log);
int GetFreeBytesAfterPartition(BlockDevice& partition, uint64_t* bytes, LogCallback log);

// Forwarders to the platform layer.
bool IsAdministrator();
void Sleep(uint32_t milliseconds);
int Shutdown(LogCallback log);
int Reboot(LogCallback log);
int GetSystemDiskDrives(std::list<std::string>& out, LogCallback log);
int IsBlockDeviceSafeToErase(BlockDevice& device, bool force, bool* safe, LogCallback log);
int UnmountBlockDevice(BlockDevice& device, LogCallback log);
int UpdateBlockDeviceProperties(BlockDevice& device, LogCallback log);
int QueryRemoveBlockDevice(BlockDevice& device, LogCallback log);
int GetAllVolumes(std::list<VolumeInfo>& out, LogCallback log);
bool IsHmbDisabledByPolicy(LogCallback log);

// ---- the hotplug thread (forwarders to the platform layer)
int StartHotplugThread(LogCallback log);
int AddHotplugListener(HotplugListener* listener, LogCallback log);
int RemoveHotplugListener(HotplugListener* listener);

}  // namespace OSUtils
}  // namespace qel::zazorucore
