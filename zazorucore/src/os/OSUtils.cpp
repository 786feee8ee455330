/*
 * Ties a drive's namespaces to the disks and volumes the system shows, and runs disk-level work on
 * them through Platform. The link is textual: the drive's path lists disks with the namespace ids
 * each cites, and a disk belongs to the namespace whose unique id it cites. GetBlockDevice turns
 * such a citation into a BlockDevice, the starting point for unmounting, trimming and erase
 * checks. Volumes are matched the other way, by climbing parent links from the volume until the
 * disk is met. Nothing is kept between calls; results go out through parameters and the return
 * value is usually a status.
 */
#include "os/OSUtils.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "device/AddressableSpace.h"
#include "paths/DevicePath.h"
#include "volumes/PlatformDisks.h"
#include "system/PlatformSystem.h"
#include "volumes/PlatformTrim.h"
#include "volumes/PlatformVolumes.h"
#include "common/Status.h"
#include "device/StorageDevice.h"
#include "device/StorageDeviceImpl.h"

namespace qel::zazorucore {
namespace {

bool Empty(const AddressableSpaceIterator& first, const AddressableSpaceIterator& last) { return first == last; }

// The transport of the drive that owns the space.
DevicePath* PathOf(AddressableSpace* space) {
  // The cast gives null for a drive not built on StorageDeviceImpl, so callers must check the path
  // before using it.
  auto* device = dynamic_cast<StorageDeviceImpl*>(space->GetStorageDevice());
  return device ? device->GetDevicePath() : nullptr;
}

// Calls `visit` with each (disk record, cited namespace id) pair of the space's path.
template <typename Visit>
int ForEachCitation(AddressableSpace* space, LogCallback log, Visit visit) {
  // `visit` returns false to stop early. That still ends in STATUS_SUCCESS, so a visitor that
  // searches must record for itself whether it found something. The disk list is local: references
  // handed to `visit` die when this returns.
  DevicePath* path = PathOf(space);
  if (path == nullptr) return STATUS_INVALID_DEVICE;
  std::list<BlockDeviceInfo> disks;
  if (int status = path->GetBlockDevices(disks, log)) return status;
  for (const BlockDeviceInfo& disk : disks)
    for (const std::string& id : disk.namespaceIds)
      if (!visit(disk, id)) return STATUS_SUCCESS;
  return STATUS_SUCCESS;
}

// These two statuses mean that the namespace has no disk to work on; any other failure is a real
// error and must not be folded in here.
bool NoBlockDevice(int status) { return status == STATUS_NAMESPACE_NOT_VISIBLE || status == STATUS_NAMESPACE_DETACHED; }

// Runs a block-device operation on the namespace's first disk; a namespace without one
// has nothing to do.
template <typename Operation>
int OnBlockDevice(AddressableSpace* space, LogCallback log, Operation operation) {
  std::shared_ptr<BlockDevice> device;
  const int status = OSUtils::GetBlockDevice(space, device, log);
  // Success here does not prove that the operation ran, so Unmount and UpdateProperties report
  // success for a namespace without a disk. Callers that must tell the two apart have to use
  // GetBlockDevice themselves.
  if (NoBlockDevice(status)) return STATUS_SUCCESS;
  if (status != STATUS_SUCCESS) return status;
  return operation(*device);
}

template <typename Operation>
int ForEachSpace(AddressableSpaceIterator first, AddressableSpaceIterator last, Operation operation) {
  // Without this check an empty range would skip the loop and report success for work never done.
  if (Empty(first, last)) return STATUS_BAD_ARGUMENT;
  // Stops at the first failure; whatever was done to earlier namespaces is not undone.
  for (auto it = first; it != last; ++it)
    if (int status = operation(*it)) return status;
  return STATUS_SUCCESS;
}

// A null drive counts as having no namespaces, which lets callers reject both cases with one test.
int SpaceCount(StorageDevice* device) { return device ? device->GetAddressableSpaceCount() : 0; }

}  // namespace

// Returns `last` when no namespace has the id, so the result must be compared with `last` before
// it is dereferenced.
AddressableSpaceIterator FindAddressableSpaceById(AddressableSpaceIterator first, AddressableSpaceIterator last,
                                                  uint32_t id) {
  for (auto it = first; it != last; ++it)
    if ((*it)->GetId() == id) return it;
  return last;
}

// A name that matches nothing is not an error: the status is success, `found` is false and `id`
// stays unwritten. With duplicate names the first one wins.
int FindAddressableSpaceByName(AddressableSpaceIterator first, AddressableSpaceIterator last, const char* name,
                               bool* found, uint32_t* id) {
  *found = false;
  if (Empty(first, last)) return STATUS_BAD_ARGUMENT;
  for (auto it = first; it != last; ++it)
    if ((*it)->GetUniqueId() == name) {
      *found = true;
      *id = (*it)->GetId();
      break;
    }
  return STATUS_SUCCESS;
}

int GetTotalCapacity(AddressableSpaceIterator first, AddressableSpaceIterator last, uint64_t* bytes, LogCallback log) {
  *bytes = 0;
  // An empty range is accepted here and totals 0. If a namespace fails, `bytes` is left holding
  // the sum of those before it, so use it only on success. The product is formed in 64 bits:
  // 8388608 blocks of 512 bytes give 4294967296, one more than 32 bits can hold.
  for (auto it = first; it != last; ++it) {
    uint64_t blocks = 0;
    uint32_t size = 0;
    if (int status = (*it)->GetBlockCount(&blocks, log)) return status;
    if (int status = (*it)->GetBlockSize(&size, log)) return status;
    *bytes += blocks * size;
  }
  return STATUS_SUCCESS;
}

// Tells whether `a` is `b` or sits on it, at any depth. Only the parents of `a` are climbed, so
// the order of arguments matters: a partition and its disk give true, the disk and its partition
// do not. The search goes depth first and ends at the first match; it keeps no record of visited
// devices and so relies on parent links without cycles.
int ContainsOrIs(BlockDevice& a, BlockDevice& b, bool* result, LogCallback log) {
  *result = false;
  if (int status = Platform::IsSameDevice(a.GetOpenPath().c_str(), b.GetOpenPath().c_str(), *result)) return status;
  if (*result) return STATUS_SUCCESS;
  int count = 0;
  if (int status = a.NumberParents(count, log)) {
    log(LOG_LEVEL_ERROR, "NumberParents failed on %s (%s)\n", a.GetOpenPath().c_str(), a.GetUniqueId().c_str());
    return status;
  }
  // A volume may have several parents, such as the members of a set, and one that leads to `b` is
  // enough.
  for (int i = 0; i < count && !*result; ++i) {
    std::shared_ptr<BlockDevice> parent;
    if (int status = a.GetParent(i, parent, log)) {
      log(LOG_LEVEL_ERROR, "GetParent(%d of %d) failed on %s (%s)\n", i, count, a.GetOpenPath().c_str(),
          a.GetUniqueId().c_str());
      return status;
    }
    if (int status = ContainsOrIs(*parent, b, result, log)) {
      log(LOG_LEVEL_ERROR, "ContainsOrIs() failed on %s (%s)\n", a.GetUniqueId().c_str(), b.GetUniqueId().c_str());
      return status;
    }
  }
  return STATUS_SUCCESS;
}

// Matches are appended and `out` is not cleared, which lets GetMountedVolumes gather the volumes
// of several namespaces in one list. On failure `out` may already hold some of them.
int GetVolumesOfBlockDevice(BlockDevice& device, std::list<VolumeInfo>& out, LogCallback log) {
  std::list<VolumeInfo> volumes;
  if (int status = Platform::GetVolumes(volumes, log)) return status;
  for (const VolumeInfo& volume : volumes) {
    bool used = false;
    if (int status = OSUtils::IsVolumeUsedBy(device, volume, &used, log)) return status;
    if (used) out.push_back(volume);
  }
  return STATUS_SUCCESS;
}

std::string GetLibraryVersion() { return "zazoru-6.6.9"; }

// A length of 0 yields true, as there is no byte to contradict it.
bool IsAllZero(const uint8_t* buffer, uint32_t length) {
  return std::all_of(buffer, buffer + length, [](uint8_t b) { return b == 0; });
}

// Looks for a known name anywhere in the driver name, ignoring case: "iaStorAC" is lowered to
// "iastorac" and matches "iastor". New entries must be lower case or they can never match. A null
// name is treated as empty and gives false.
bool IsSupportedDriver(const char* driverName) {
  static const char* const kDrivers[] = {"ahci", "iastor", "amdsata", "amd_sata", "nvstor64", "mv91xx", "mvs91xx",
                                         "asstor64"};
  std::string name = driverName ? driverName : "";
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::any_of(std::begin(kDrivers), std::end(kDrivers),
                     [&](const char* d) { return name.find(d) != std::string::npos; });
}

float LinkSpeedGbps(int32_t kind, uint32_t generation) {
  static const float kSata[] = {1.5f, 3.0f, 6.0f};
  static const float kPcie[] = {2.5f, 5.0f, 8.0f, 16.0f, 32.0f};
  // Generations count from 1, so 0 must be turned away before `generation - 1` is used as an
  // index; unsigned, it would wrap to a huge value. Kind 1 with generation 3 gives 6.0, while
  // generation 4 is past that table and gives -1.
  if (generation == 0) return -1.0f;
  if (kind == 1 && generation <= std::size(kSata)) return kSata[generation - 1];
  if (kind == 3 && generation <= std::size(kPcie)) return kPcie[generation - 1];
  return -1.0f;
}

namespace OSUtils {

int CountBlockDevices(AddressableSpace* space, int32_t* count, LogCallback log) {
  const std::string uniqueId = space->GetUniqueId();
  int32_t n = 0;
  const int status = ForEachCitation(space, log, [&](const BlockDeviceInfo&, const std::string& id) {
    if (id == uniqueId) ++n;
    return true;
  });
  // `count` is written only on success; no matching citation is a success with 0.
  if (status == STATUS_SUCCESS) *count = n;
  return status;
}

// `index` counts only the citations of this namespace, in the path's order. With ids A, B, A and
// index 1 for A, the first A is position 0, B is skipped and the second A is chosen. An index past
// the last match gives STATUS_NAMESPACE_NOT_VISIBLE, the status other functions here read as "no
// disk".
int GetBlockDevice(AddressableSpace* space, int32_t index, std::shared_ptr<BlockDevice>& out, LogCallback log) {
  const std::string uniqueId = space->GetUniqueId();
  int32_t position = 0;
  const BlockDeviceInfo* match = nullptr;
  BlockDeviceInfo chosen;
  int status = ForEachCitation(space, log, [&](const BlockDeviceInfo& disk, const std::string& id) {
    if (id != uniqueId) {
      log(LOG_LEVEL_DEBUG, "OSUtils::GetBlockDevice(%s) unqiueid mismatch: %s \n", uniqueId.c_str(), id.c_str());
      return true;
    }
    if (position++ == index) {
      // The record is copied because `disk` belongs to the list inside ForEachCitation, which is
      // gone by the time the block device is made. `match` then only marks that a copy was taken.
      chosen = disk;
      match = &chosen;
      return false;
    }
    log(LOG_LEVEL_DEBUG, "OSUtils::GetBlockDevice(%s) index mismatch: %d %d\n", uniqueId.c_str(), index,
        position - 1);
    return true;
  });
  if (status == STATUS_SUCCESS && match == nullptr) status = STATUS_NAMESPACE_NOT_VISIBLE;
  if (status != STATUS_SUCCESS) {
    log(LOG_LEVEL_ERROR, "OSUtils::GetBlockDevice(%s) failed, status:%d\n", uniqueId.c_str(), status);
    return status;
  }
  return Platform::MakePhysicalDriveBlockDevice(*match, out);
}

int GetBlockDevice(AddressableSpace* space, std::shared_ptr<BlockDevice>& out, LogCallback log) {
  return GetBlockDevice(space, 0, out, log);
}

// Compares device identity through Platform instead of the path text. Success alone does not mean
// a match: `nsid` is written only when `found` is true.
int FindNamespaceByOsPath(AddressableSpaceIterator first, AddressableSpaceIterator last, const char* osPath,
                          bool* found, uint32_t* nsid, LogCallback log) {
  *found = false;
  if (Empty(first, last)) return STATUS_BAD_ARGUMENT;
  bool lastHadDisk = false;
  for (auto it = first; it != last; ++it) {
    std::shared_ptr<BlockDevice> disk;
    lastHadDisk = GetBlockDevice(*it, disk, log) == STATUS_SUCCESS;
    if (!lastHadDisk) continue;
    bool same = false;
    Platform::IsSameDevice(osPath, (*it)->GetOSPath().c_str(), same);
    if (same) {
      *found = true;
      *nsid = (*it)->GetId();
      return STATUS_SUCCESS;
    }
  }
  return lastHadDisk ? STATUS_SUCCESS : STATUS_BAD_ARGUMENT;
}

// On a failure other than those answered below, `safe` is left untouched, so the caller must check
// the status before reading it.
int IsSafeToErase(AddressableSpace* space, bool force, bool* safe, LogCallback log) {
  std::shared_ptr<BlockDevice> device;
  int status = GetBlockDevice(space, device, log);
  if (NoBlockDevice(status)) {
    // A namespace Windows does not show may still be in use (a RAID member, say).
    *safe = false;
    return STATUS_SUCCESS;
  }
  if (status != STATUS_SUCCESS) return status;
  bool answer = false;
  status = Platform::IsSafeToErase(*device, force, answer, log);
  if (status == STATUS_OS_NOT_SUPPORTED) {
    // What the system cannot vouch for may hold it or its page file: an erase is not offered.
    log(LOG_LEVEL_WARNING, "OS can't determine safe to erase (vmware?)\n");
    *safe = false;
    return STATUS_SUCCESS;
  }
  if (status == STATUS_SUCCESS) *safe = answer;
  return status;
}

int IsSafeToErase(AddressableSpaceIterator first, AddressableSpaceIterator last, bool force, bool* safe,
                  LogCallback log) {
  *safe = false;  // an empty range or a failure vouches for nothing
  if (Empty(first, last)) return STATUS_BAD_ARGUMENT;
  for (auto it = first; it != last; ++it) {
    bool one = false;
    if (int status = IsSafeToErase(*it, force, &one, log)) return status;
    // One namespace that is not safe settles the answer for the whole range. Later ones are not
    // asked, so their errors do not surface either.
    if (!one) return STATUS_SUCCESS;
  }
  *safe = true;
  return STATUS_SUCCESS;
}

int Unmount(AddressableSpace* space, LogCallback log) {
  return OnBlockDevice(space, log, [&](BlockDevice& d) { return Platform::Unmount(d, log); });
}

int Unmount(AddressableSpaceIterator first, AddressableSpaceIterator last, LogCallback log) {
  return ForEachSpace(first, last, [&](AddressableSpace* s) { return Unmount(s, log); });
}

int UpdateProperties(AddressableSpace* space, LogCallback log) {
  return OnBlockDevice(space, log, [&](BlockDevice& d) { return Platform::UpdateDiskProperties(d, log); });
}

int UpdateProperties(AddressableSpaceIterator first, AddressableSpaceIterator last, LogCallback log) {
  return ForEachSpace(first, last, [&](AddressableSpace* s) { return UpdateProperties(s, log); });
}

// The climb starts at the volume and looks for the disk; swapping the two devices would ask
// whether the disk sits on the volume.
int IsVolumeUsedBy(BlockDevice& device, const VolumeInfo& volume, bool* used, LogCallback log) {
  std::shared_ptr<BlockDevice> volumeDevice;
  if (int status = volume.GetBlockDevice(volumeDevice, log)) {
    log(LOG_LEVEL_ERROR, "IsVolumeUsedBy(BlockDevice) failed to get BlockDevice for %s, err:%d\n",
        volume.volumeName.c_str(), status);
    return status;
  }
  if (int status = ContainsOrIs(*volumeDevice, device, used, log)) {
    log(LOG_LEVEL_ERROR, "IsVolumeUsedBy(BlockDevice) failed association test, err:%d\n", status);
    log(LOG_LEVEL_ERROR, "  [vol %s bd %s]\n", volumeDevice->GetUniqueId().c_str(), device.GetUniqueId().c_str());
    return status;
  }
  return STATUS_SUCCESS;
}

int IsVolumeUsedBy(AddressableSpace* space, const VolumeInfo& volume, bool* used, LogCallback log) {
  std::shared_ptr<BlockDevice> device;
  // A missing disk is passed on as a status, not turned into "unused"; the whole-drive overload
  // depends on this to skip such namespaces.
  if (int status = GetBlockDevice(space, device, log)) return status;
  return IsVolumeUsedBy(*device, volume, used, log);
}

int IsVolumeUsedBy(StorageDevice* device, const VolumeInfo& volume, bool* used, LogCallback log) {
  if (SpaceCount(device) <= 0) return STATUS_UNSPECIFIED;
  const auto last = AddressableSpaceIterator::End(device);
  for (auto it = AddressableSpaceIterator(device); it != last; ++it) {
    bool one = false;
    const int status = IsVolumeUsedBy(*it, volume, &one, log);
    // A namespace with no visible disk cannot show the volume's use, so the search moves on. Other
    // failures end it, because a "false" would then rest on an incomplete search.
    if (status == STATUS_NAMESPACE_NOT_VISIBLE) continue;
    if (status != STATUS_SUCCESS) return status;
    if (one) {
      *used = true;
      return STATUS_SUCCESS;
    }
  }
  *used = false;
  return STATUS_SUCCESS;
}

int GetMountedVolumes(AddressableSpace* space, std::list<VolumeInfo>& out, LogCallback log) {
  std::shared_ptr<BlockDevice> device;
  if (int status = GetBlockDevice(space, device, log)) return status;
  return GetVolumesOfBlockDevice(*device, out, log);
}

int GetMountedVolumes(StorageDevice* device, std::list<VolumeInfo>& out, LogCallback log) {
  if (SpaceCount(device) <= 0) return STATUS_UNSPECIFIED;
  const auto last = AddressableSpaceIterator::End(device);
  for (auto it = AddressableSpaceIterator(device); it != last; ++it) {
    // Each namespace appends its own matches without a check for duplicates, so a volume spread
    // over two namespaces of the drive is listed twice.
    const int status = GetMountedVolumes(*it, out, log);
    if (status == STATUS_NAMESPACE_NOT_VISIBLE) continue;
    if (status != STATUS_SUCCESS) return status;
  }
  return STATUS_SUCCESS;
}

int IsBlockDeviceTrimmable(BlockDevice& device, StorageDevice*, bool* trimmable, LogCallback log) {
  return Platform::IsTrimmable(device.GetOpenPath().c_str(), *trimmable, log);
}

int TrimBlockDevice(BlockDevice& device, StorageDevice* drive, uint32_t nsid, QELProgress* progress, LogCallback log) {
  bool trimmable = false;
  // The check comes before any trim is sent, so a disk that does not support it is refused with
  // STATUS_OPERATION_NOT_SUPPORTED.
  if (int status = IsBlockDeviceTrimmable(device, drive, &trimmable, log)) return status;
  if (!trimmable) {
    log(LOG_LEVEL_INFO, "Drive %s not trimmable\n", device.GetUniqueId().c_str());
    return STATUS_OPERATION_NOT_SUPPORTED;
  }
  auto* impl = dynamic_cast<StorageDeviceImpl*>(drive);
  if (impl == nullptr) return STATUS_INVALID_DEVICE;
  return Platform::TrimDisk(impl->GetDevicePath(), device.GetOpenPath().c_str(), nsid, progress, log);
}

int IsTrimSupported(AddressableSpace* space, bool* supported, LogCallback log) {
  std::shared_ptr<BlockDevice> device;
  if (int status = GetBlockDevice(space, device, log)) return status;
  return IsBlockDeviceTrimmable(*device, space->GetStorageDevice(), supported, log);
}

int TrimNamespace(AddressableSpace* space, QELProgress* progress, LogCallback log) {
  std::shared_ptr<BlockDevice> device;
  if (int status = GetBlockDevice(space, device, log)) return status;
  return TrimBlockDevice(*device, space->GetStorageDevice(), space->GetId(), progress, log);
}

int TrimDevice(StorageDevice* device, QELProgress* progress, LogCallback log) {
  if (SpaceCount(device) <= 0) return STATUS_OPERATION_NOT_SUPPORTED;
  const auto last = AddressableSpaceIterator::End(device);
  if (AddressableSpaceIterator(device) == last) return STATUS_OPERATION_NOT_SUPPORTED;
  // Namespaces are trimmed one after another. A failure, including a namespace without a disk,
  // stops the run with the earlier ones already trimmed.
  for (auto it = AddressableSpaceIterator(device); it != last; ++it)
    if (int status = TrimNamespace(*it, progress, log)) return status;
  return STATUS_SUCCESS;
}

// Asks for removal at the top of each disk's parent chain, not at the disk itself. A namespace
// with no disks passes with nothing asked.
int QueryRemove(AddressableSpaceIterator first, AddressableSpaceIterator last, LogCallback log) {
  return ForEachSpace(first, last, [&](AddressableSpace* space) {
    int32_t count = 0;
    if (int status = CountBlockDevices(space, &count, log)) return status;
    for (int32_t i = 0; i < count; ++i) {
      std::shared_ptr<BlockDevice> device;
      if (int status = GetBlockDevice(space, i, device, log)) return status;
      for (;;) {
        int parents = 0;
        if (int status = device->NumberParents(parents, log)) return status;
        if (parents == 0) break;
        // With several parents there is no single device to ask, so the climb gives up. The cast
        // is needed because the returns of a lambda must all deduce one type, and the others
        // return int.
        if (parents > 1) return static_cast<int>(STATUS_RAID_MEMBER);
        std::shared_ptr<BlockDevice> parent;
        if (int status = device->GetParent(0, parent, log)) return status;
        device = parent;
      }
      if (int status = Platform::QueryRemove(*device, log)) return status;
    }
    return static_cast<int>(STATUS_SUCCESS);
  });
}

int IsSystemDisk(StorageDevice* device, bool* isSystem, LogCallback log) {
  std::list<std::string> drives;
  if (int status = GetPhysicalDrivesUsedBySystemDisk(drives, log)) return status;
  *isSystem = false;
  const auto last = AddressableSpaceIterator::End(device);
  // Names are compared as exact text, and one namespace on a system drive is enough to mark the
  // whole drive.
  for (auto it = AddressableSpaceIterator(device); it != last && !*isSystem; ++it)
    *isSystem = std::find(drives.begin(), drives.end(), (*it)->GetOSDeviceName()) != drives.end();
  return STATUS_SUCCESS;
}

// Finds the gap between the end of a partition and whatever follows it on the disk. On a disk of
// 1000 blocks, a partition at 100 with 200 blocks ends at 300, leaving 700; another partition at
// 500 cuts this to 200, and one at 800 changes nothing.
int GetFreeBlocksAfterPartition(BlockDevice& partition, uint64_t* blocks, LogCallback log) {
  BlockExtent extent;
  if (int status = partition.GetExtent(extent, log)) return status;
  int parents = 0;
  if (int status = partition.NumberParents(parents, log)) return status;
  // The partition must lie on exactly one disk, since its position is measured against that disk's
  // size.
  if (parents != 1) return STATUS_INVALID_DEVICE;
  std::shared_ptr<BlockDevice> disk;
  if (int status = partition.GetParent(0, disk, log)) return status;
  BlockExtent whole;
  if (int status = disk->GetExtent(whole, log)) return status;
  std::list<BlockExtent> partitions;
  if (int status = disk->GetPartitions(partitions, log)) return status;
  const uint64_t end = extent.startBlock + extent.blockCount;
  uint64_t free = whole.blockCount > end ? whole.blockCount - end : 0;
  for (const BlockExtent& p : partitions) {
    if (p.startBlock == end) {
      free = 0;
      break;
    }
    // The gap only ever shrinks, so the partitions may come in any order. Those starting before
    // `end`, the partition itself among them, are ignored.
    if (p.startBlock > end && p.startBlock < end + free) free = p.startBlock - end;
  }
  *blocks = free;
  return STATUS_SUCCESS;
}

int GetFreeBytesAfterPartition(BlockDevice& partition, uint64_t* bytes, LogCallback log) {
  uint64_t blocks = 0;
  if (int status = GetFreeBlocksAfterPartition(partition, &blocks, log)) return status;
  const int blockSize = partition.UsableBlockSize(log);
  if (blockSize <= 0) return blockSize;
  *bytes = blocks * static_cast<uint64_t>(blockSize);
  return STATUS_SUCCESS;
}

bool IsAdministrator() { return Platform::IsAdministrator(); }
void Sleep(uint32_t milliseconds) { Platform::Sleep(milliseconds); }
int Shutdown(LogCallback log) { return Platform::Shutdown(log); }
int Reboot(LogCallback log) { return Platform::Reboot(log); }
int GetSystemDiskDrives(std::list<std::string>& out, LogCallback log) { return Platform::GetSystemDiskDrives(out, log); }
// Passes Platform's answer through as it is: STATUS_OS_NOT_SUPPORTED reaches the caller here,
// whereas IsSafeToErase turns it into "not safe".
int IsBlockDeviceSafeToErase(BlockDevice& device, bool force, bool* safe, LogCallback log) {
  return Platform::IsSafeToErase(device, force, *safe, log);
}
int UnmountBlockDevice(BlockDevice& device, LogCallback log) { return Platform::Unmount(device, log); }
int UpdateBlockDeviceProperties(BlockDevice& device, LogCallback log) {
  return Platform::UpdateDiskProperties(device, log);
}
int QueryRemoveBlockDevice(BlockDevice& device, LogCallback log) { return Platform::QueryRemove(device, log); }
int GetAllVolumes(std::list<VolumeInfo>& out, LogCallback log) { return Platform::GetVolumes(out, log); }
bool IsHmbDisabledByPolicy(LogCallback log) { return Platform::IsHmbDisabledByPolicy(log); }

}  // namespace OSUtils
}  // namespace qel::zazorucore
