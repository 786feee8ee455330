/*
 * Links volumes to the physical drives beneath them, in both directions, and lets go of the
 * volumes on one disk. GetVolumesMountedOnDisk lists the volumes of the machine,
 * GetVolumeNamesOnDisk narrows that list to one disk by asking for the drives under each volume,
 * and Unmount works through the names that remain. System disk checks take the same
 * volume-to-drives lookup, starting from the drive letter of the system directory. A VolumeScan
 * open on the thread puts a cached list in front of the enumeration, so what it kept is returned
 * until that scan ends.
 */
#include "volumes/PlatformVolumes.h"

#include <cstddef>
#include <vector>

#include "system/DeviceHandle.h"
#include "discovery/DeviceInfoSetGuard.h"
#include "system/OpenDeviceHandle.h"
#include "common/Status.h"
#include "volumes/WinPhysicalDriveBlockDevice.h"
#include "discovery/WindowsHelpersDeviceTree.h"
#include "passthrough/WindowsHelpersStorage.h"
#include "volumes/WindowsHelpersVolumes.h"
#include "diskguid.h"
#include "winioctl.h"

namespace qel::zazorucore {
namespace {

// Both words must occur, as in "\\?\Harddisk0Partition1". A volume GUID path holds neither, which
// is how the records made by AddEfiSystemPartitions are told from enumerated volumes.
bool NamesPartition(const std::string& name) {
  return name.find("Harddisk") != std::string::npos && name.find("Partition") != std::string::npos;
}

// The EFI system partitions of the present GPT disks, as volume records.
void AddEfiSystemPartitions(std::list<VolumeInfo>& out, LogCallback log) {
  // A disk that fails a step below is skipped without changing the caller's status, so the list
  // can lack its EFI partition although ReadVolumes reports success.
  DeviceInfoSetGuard disks(&GUID_DEVINTERFACE_DISK, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE, nullptr);
  disks.EnumerateDevices(true, &GUID_DEVINTERFACE_DISK);
  for (DeviceInfoEntry& disk : disks.Devices()) {
    std::string path;
    if (WindowsHelpers::GetDiskInterfacePath(disk, path) != STATUS_SUCCESS) continue;
    const int32_t number = WindowsHelpers::GetDeviceNumber(path.c_str());
    if (number < 0) continue;
    // The starting size has room for the layout header and one partition entry.
    std::vector<uint8_t> buffer(offsetof(DRIVE_LAYOUT_INFORMATION_EX, PartitionEntry) + sizeof(PARTITION_INFORMATION_EX));
    if (WindowsHelpers::GetDriveLayout(path.c_str(), buffer, log) != STATUS_SUCCESS) continue;
    const auto* layout = reinterpret_cast<const DRIVE_LAYOUT_INFORMATION_EX*>(buffer.data());
    if (layout->PartitionStyle != PARTITION_STYLE_GPT) continue;
    // GetDriveLayout has succeeded by now, and the loop goes by the count in the layout, not by
    // the starting size of the buffer.
    for (DWORD i = 0; i < layout->PartitionCount; ++i) {
      const PARTITION_INFORMATION_EX& p = layout->PartitionEntry[i];
      if (!(p.Gpt.PartitionType == PARTITION_SYSTEM_GUID)) continue;
      OLECHAR id[128] = {};
      if (StringFromGUID2(p.Gpt.PartitionId, id, 128) == 0) continue;
      // Disk 1, partition 2 gives "Harddisk1Partition2", hence the volume name
      // "\\?\Harddisk1Partition2". NamesPartition and the number parsing in VolumeInfo.cpp depend
      // on this spelling.
      const std::string name = "Harddisk" + std::to_string(number) + "Partition" + std::to_string(p.PartitionNumber);
      VolumeInfo info;
      info.volumeName = "\\\\?\\" + name;
      info.fileSystem = "EFI system partition";
      // The serial of such a record is the partition's GUID in braces, not the short hexadecimal
      // form used for file systems.
      info.serial = WindowsHelpers::WideToUtf8(id);
      info.properties["NT_NAME"] = "\\\\.\\Device\\" + name;
      out.push_back(info);
    }
  }
}

// The three requests that let a volume go, on one open handle of it.
int LetGo(HANDLE h, const std::string& name, LogCallback log) {
  struct Step {
    DWORD code;
    const char* failure;
    int status;
  };
  // The order matters: the lock fails while others hold files open on the volume, so nothing is
  // dismounted under them, and the lock keeps new opens out until the later steps are done. Each
  // step has its own status, which tells the caller how far the volume got.
  static const Step kSteps[] = {
      {FSCTL_LOCK_VOLUME, "FSCTL_LOCK_VOLUME of %s failed, nterr:0x%x\n", STATUS_UNMOUNT_LOCK_FAILED},
      {FSCTL_DISMOUNT_VOLUME, "FSCTL_DISMOUNT_VOLUME of %s failed, nterr:0x%x\n", STATUS_UNMOUNT_DISMOUNT_FAILED},
      {IOCTL_VOLUME_OFFLINE, "IOCTL_VOLUME_OFFLINE of %s failed, nterr:0x%x\n", STATUS_UNMOUNT_OFFLINE_FAILED},
  };
  // The lock belongs to the handle, so all three requests must go through the same one; closing it
  // in between would drop the lock.
  for (const Step& s : kSteps) {
    DWORD returned = 0;
    if (!DeviceIoControl(h, s.code, nullptr, 0, nullptr, 0, &returned, nullptr)) {
      log(LOG_LEVEL_ERROR, s.failure, name.c_str(), GetLastError());
      return s.status;
    }
  }
  return STATUS_SUCCESS;
}

// An EFI system partition enumerated as a volume of its own (it has no mount point).
bool IsEfiSystemPartition(const std::string& volumeName) {
  const std::string device = WindowsHelpers::ToDevicePath(volumeName);
  // Opened with SilentLog because a failure here is just the answer false: Unmount then treats the
  // volume as an ordinary one, and UnmountVolume reports the problem if it persists.
  HANDLE h = OpenDeviceHandle(device.c_str(), SilentLog);
  if (h == INVALID_HANDLE_VALUE) return false;
  WindowsHandleT guard(nullptr, h);
  PARTITION_INFORMATION_EX info{};
  DWORD returned = 0;
  return DeviceIoControl(h, IOCTL_DISK_GET_PARTITION_INFO_EX, nullptr, 0, &info, sizeof info, &returned, nullptr) &&
         info.PartitionStyle == PARTITION_STYLE_GPT && info.Gpt.PartitionType == PARTITION_SYSTEM_GUID;
}

int UnmountVolume(const std::string& volumeName, LogCallback log) {
  log(LOG_LEVEL_DEBUG, "UnmountVolume: finding mount points of %s\n", volumeName.c_str());
  // 260 characters is only a first guess; a volume with many mount paths takes a second pass with
  // the size Windows asked for.
  std::vector<char> names(260, 0);
  for (;;) {
    DWORD needed = 0;
    if (GetVolumePathNamesForVolumeNameA(volumeName.c_str(), names.data(), static_cast<DWORD>(names.size()), &needed))
      break;
    // Retrying makes sense only if the buffer will grow. Without the size check, an
    // ERROR_MORE_DATA that asks for no more than is already there would loop forever.
    if (GetLastError() != ERROR_MORE_DATA || needed <= names.size()) {
      log(LOG_LEVEL_ERROR, "UnmountVolume: Could not find system drive. (%d)\n", GetLastError());
      return STATUS_UNSPECIFIED;
    }
    names.assign(needed, 0);
  }
  bool handled = false;
  // The names are zero-terminated strings in a row, closed by an empty one. With "C:\" first, i
  // moves from 0 to 4, the start of the next name, and the walk ends where a name would begin with
  // a zero.
  for (size_t i = 0; i < names.size() && names[i];) {
    std::string mount(names.data() + i);
    i += mount.size() + 1;
    // The trailing backslash has to go: "\\.\C:" opens the volume itself, while "\\.\C:\" would
    // name its root directory.
    if (mount.size() > 1) mount.pop_back();
    const std::string path = "\\\\.\\" + mount;
    HANDLE h = OpenDeviceHandle(path.c_str(), log);
    if (h == INVALID_HANDLE_VALUE) continue;  // a folder mount point is no volume handle
    WindowsHandleT guard(nullptr, h);
    // The first refusal ends the whole unmount of this volume, even if other mount paths are left
    // to try.
    if (int status = LetGo(h, mount, log)) return status;
    handled = true;
  }
  if (handled) return STATUS_SUCCESS;
  // No mount path reached the volume (mounted only in folders, or not at all): it is let
  // go through its own GUID name, and one that cannot be opened cannot be locked.
  const std::string device = WindowsHelpers::ToDevicePath(volumeName);
  // Here a failed open is final and is reported as a lock failure, unlike in the loop above, where
  // the next mount path is tried.
  HANDLE h = OpenDeviceHandle(device.c_str(), log);
  if (h == INVALID_HANDLE_VALUE) {
    log(LOG_LEVEL_ERROR, "FSCTL_LOCK_VOLUME of %s failed, nterr:0x%x\n", device.c_str(), GetLastError());
    return STATUS_UNMOUNT_LOCK_FAILED;
  }
  WindowsHandleT guard(nullptr, h);
  return LetGo(h, device, log);
}

// Every fixed volume, then the EFI system partitions of the GPT disks.
int ReadVolumes(std::list<VolumeInfo>& out, LogCallback log) {
  char16_t name[260] = {};
  HANDLE search = FindFirstVolumeW(name, 260);
  if (search == INVALID_HANDLE_VALUE) {
    log(LOG_LEVEL_ERROR, "GetVolumesMountedOnDisk: Could not find first volume. (%d)\n", GetLastError());
    return STATUS_UNSPECIFIED;
  }
  int status = STATUS_SUCCESS;
  for (;;) {
    VolumeInfo info;
    // A volume that cannot be described is left out, and the enumeration goes on with its status
    // unchanged.
    if (WindowsHelpers::QueryVolumeInfo(name, info, log) == STATUS_SUCCESS) out.push_back(info);
    if (!FindNextVolumeW(search, name, 260)) {
      const DWORD error = GetLastError();
      // ERROR_NO_MORE_FILES is the normal end of the enumeration. Any other error leaves the
      // volumes found so far in the list but fails the call, and then no EFI partitions are added.
      if (error != ERROR_NO_MORE_FILES) {
        log(LOG_LEVEL_ERROR, "GetVolumesMountedOnDisk: Could not find next volume. (%d)\n", error);
        status = STATUS_UNSPECIFIED;
      }
      break;
    }
  }
  FindVolumeClose(search);
  if (status == STATUS_SUCCESS) AddEfiSystemPartitions(out, log);
  return status;
}

}  // namespace

int GetPhysicalDriveNamesUsedByVolume(const char* volumePath, std::list<std::string>& out, LogCallback log) {
  HANDLE h = OpenDeviceHandle(volumePath, log);
  if (h == INVALID_HANDLE_VALUE) {
    log(LOG_LEVEL_ERROR, "GetPhysicalDriveNamesUsedByVolume: Could not open %s. (NT error %d)\n", volumePath,
        GetLastError());
    return STATUS_COULD_NOT_CONNECT;
  }
  WindowsHandleT guard(nullptr, h);
  // 32 bytes hold exactly one extent: 8 for the count with its padding and 24 for the extent. A
  // volume spread over several extents answers ERROR_MORE_DATA and the buffer doubles, so 64 bytes
  // take two extents and 128 take five.
  std::vector<uint8_t> buffer(32, 0);
  for (;;) {
    DWORD returned = 0;
    if (DeviceIoControl(h, IOCTL_VOLUME_GET_VOLUME_DISK_EXTENTS, nullptr, 0, buffer.data(),
                        static_cast<DWORD>(buffer.size()), &returned, nullptr))
      break;
    if (GetLastError() != ERROR_MORE_DATA) {
      log(LOG_LEVEL_ERROR, "GetPhysicalDriveNamesUsedByVolume: Could not obtain volume extents. (%d)\n", GetLastError());
      return STATUS_UNSPECIFIED;
    }
    buffer.resize(buffer.size() * 2);
  }
  const auto* extents = reinterpret_cast<const VOLUME_DISK_EXTENTS*>(buffer.data());
  for (DWORD i = 0; i < extents->NumberOfDiskExtents; ++i)
    out.push_back("\\\\.\\PhysicalDrive" + std::to_string(extents->Extents[i].DiskNumber));
  return STATUS_SUCCESS;
}

int GetPhysicalDrivesUsedBySystemDisk(std::list<std::string>& out, LogCallback log) {
  out.clear();
  char directory[260] = {};
  const UINT n = GetSystemDirectoryA(directory, sizeof directory);
  // Zero means failure; a result not below the buffer size is the length that would have been
  // needed, with no usable path in the buffer.
  if (n == 0 || n >= sizeof directory) {
    log(LOG_LEVEL_ERROR, "GetPhysicalDrivesUsedBySystemDisk: Could not find system drive. (%d)\n", GetLastError());
    return STATUS_UNSPECIFIED;
  }
  // "C:\Windows\system32" gives "\\.\C:", the volume whose extents are then looked up.
  const std::string volume = std::string("\\\\.\\") + directory[0] + ":";
  return GetPhysicalDriveNamesUsedByVolume(volume.c_str(), out, log);
}

int GetVolumesMountedOnDisk(std::list<VolumeInfo>& out, LogCallback log) {
  Platform::VolumeScan* scan = Platform::VolumeScan::Current();
  int kept = 0;
  // A kept failure is replayed too: later requests in the scan get the same partial list and
  // status without a new enumeration.
  if (scan && scan->Recall(out, kept)) return kept;
  std::list<VolumeInfo> found;
  const int status = ReadVolumes(found, log);
  // Keep has to copy the list before the splice below, which moves the nodes into the caller's
  // list and leaves this one empty.
  if (scan) scan->Keep(found, status);
  out.splice(out.end(), found);
  return status;
}

namespace Platform {

namespace {
thread_local VolumeScan* t_scan = nullptr;
}  // namespace

VolumeScan::VolumeScan() {
  // A nested scan leaves outer_ false, so its destructor does not clear the pointer while the
  // outer scan is still alive.
  if (t_scan) return;
  t_scan = this;
  outer_ = true;
}

VolumeScan::~VolumeScan() {
  if (outer_) t_scan = nullptr;
}

VolumeScan* VolumeScan::Current() { return t_scan; }

bool VolumeScan::Recall(std::list<VolumeInfo>& out, int& status) const {
  if (!read_) return false;
  out.insert(out.end(), volumes_.begin(), volumes_.end());
  status = status_;
  return true;
}

void VolumeScan::Keep(const std::list<VolumeInfo>& volumes, int status) {
  volumes_ = volumes;
  status_ = status;
  read_ = true;
}

}  // namespace Platform

namespace Platform {

int GetSystemDiskDrives(std::list<std::string>& out, LogCallback log) {
  // The lookup clears the list it is given, so a local one is used to keep what the caller already
  // has in out.
  std::list<std::string> drives;
  int status = GetPhysicalDrivesUsedBySystemDisk(drives, log);
  out.insert(out.end(), drives.begin(), drives.end());
  return status;
}

int IsSystemDisk(const char* path, bool& out, LogCallback log) {
  std::list<std::string> drives;
  if (int status = GetPhysicalDrivesUsedBySystemDisk(drives, log)) return status;
  out = false;
  // A system volume can span several disks, and a match with one of them is enough.
  for (const std::string& d : drives) out = out || WindowsHelpers::IsSameDisk(d.c_str(), path);
  return STATUS_SUCCESS;
}

int IsSafeToErase(BlockDevice& device, bool assumeSafe, bool& out, LogCallback log) {
  bool system = false;
  // The lookup runs even when assumeSafe is set, so its failure is returned and out stays
  // untouched in both cases.
  if (int status = IsSystemDisk(device.GetOpenPath().c_str(), system, log)) return status;
  out = assumeSafe || !system;
  return STATUS_SUCCESS;
}

int GetVolumes(std::list<VolumeInfo>& out, LogCallback log) { return GetVolumesMountedOnDisk(out, log); }

int GetVolumeNamesOnDisk(const char* diskPath, std::list<std::string>& out, LogCallback log) {
  std::list<VolumeInfo> volumes;
  if (GetVolumesMountedOnDisk(volumes, log) != STATUS_SUCCESS) return STATUS_UNSPECIFIED;
  int status = STATUS_SUCCESS;
  for (const VolumeInfo& v : volumes) {
    const std::string device = WindowsHelpers::ToDevicePath(v.volumeName);
    std::list<std::string> drives;
    const int lookup = GetPhysicalDriveNamesUsedByVolume(device.c_str(), drives, log);
    if (lookup != STATUS_SUCCESS) {
      // The first failure is remembered while the loop goes on, so the caller gets both the names
      // found and the sign that the list may be incomplete.
      if (status == STATUS_SUCCESS) status = lookup;
      continue;
    }
    for (const std::string& d : drives)
      if (WindowsHelpers::IsSameDisk(d.c_str(), diskPath)) {
        out.push_back(v.volumeName);
        // A volume with two extents on this disk yields the drive name twice; leaving the loop
        // lists the volume once.
        break;
      }
  }
  return status;
}

int Unmount(BlockDevice& device, LogCallback log) {
  std::list<std::string> names;
  // Even a partly failed lookup stops here, before the first volume is touched, since an unknown
  // volume might lie on the disk.
  if (int status = GetVolumeNamesOnDisk(device.GetOpenPath().c_str(), names, log)) {
    log(LOG_LEVEL_ERROR, "Platform::Unmount: Failed to get mount points (%d)\n", status);
    return status;
  }
  for (const std::string& name : names) {
    // The EFI system partitions stay mounted, under either of their names.
    if (NamesPartition(name) || IsEfiSystemPartition(name)) continue;
    // Volumes already let go are not brought back when a later one refuses.
    if (int status = UnmountVolume(name, log)) {
      log(LOG_LEVEL_ERROR, "Platform::Unmount: Failed to unmount volume. (%d)\n", status);
      return status;
    }
  }
  return STATUS_SUCCESS;
}

int MakePhysicalDriveBlockDevice(const BlockDeviceInfo& info, std::shared_ptr<BlockDevice>& out) {
  out = std::make_shared<WinPhysicalDriveBlockDevice>(info.path, info.osDeviceName, info.diskNumber);
  return STATUS_SUCCESS;
}

}  // namespace Platform
}  // namespace qel::zazorucore
