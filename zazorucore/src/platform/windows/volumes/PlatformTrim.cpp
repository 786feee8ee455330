/*
 * Trims the free space of the volumes on a disk. TrimDisk lists the volumes, leaves out the
 * firmware's and calls TrimMountPoint for each; that locates the volume, claims its free space
 * with temporary files, asks the file system which clusters they got and has those sectors trimmed
 * by ATA or NVMe commands. The files stay open until the last command is sent, so no other
 * program's data can land in sectors being trimmed. When Windows trims deleted files itself, no
 * command is sent and deleting the files does the work.
 */
#include "volumes/PlatformTrim.h"

#include <cstring>
#include <list>
#include <string>

#include "passthrough/AtaPassThroughDirect.h"
#include "system/DeviceHandle.h"
#include "nvme/NvmeCommand.h"
#include "system/OpenDeviceHandle.h"
#include "volumes/PlatformVolumes.h"
#include "common/Status.h"
#include "passthrough/WindowsHelpersNvme.h"
#include "passthrough/WindowsHelpersStorage.h"
#include "system/WindowsHelpersSystem.h"
#include "volumes/WindowsHelpersVolumes.h"
#include "diskguid.h"
#include "winioctl.h"

namespace qel::zazorucore {
namespace {

constexpr uint32_t kTrimTimeoutSeconds = 20;
constexpr int kMaxFiles = 8192;
// A multiple of 64 KiB, so a full-sized file ends on a cluster boundary for clusters up to that
// size. With 512-byte sectors it is 4194176 sectors, which need exactly the 64 ranges of one ATA
// block; a larger limit could make PackAtaTrimRanges refuse a file that lies in one piece.
constexpr uint64_t kMaxFileBytes = 0x7FFF0000;
// The largest count that fits the 16 bits a range entry has for it.
constexpr uint64_t kMaxAtaRangeSectors = 65535;
// 512 bytes at 8 bytes per entry.
constexpr size_t kAtaRangesPerBlock = 64;

// Assembled byte by byte, because boot sector fields are little-endian and may sit at odd offsets
// such as 11.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p) { return U16(p) | static_cast<uint32_t>(U16(p + 2)) << 16; }

// The volume name as a root ("\\?\Volume{...}\"): the enumeration gives it with its
// backslash, which must not be doubled.
std::string RootOf(const std::string& volumeName) {
  return !volumeName.empty() && volumeName.back() == '\\' ? volumeName : volumeName + "\\";
}

bool NamesPartition(const std::string& name) {
  return name.find("Harddisk") != std::string::npos && name.find("Partition") != std::string::npos;
}

// An EFI system partition belongs to the firmware: it is never filled with files.
bool IsEfiSystemPartition(HANDLE volume) {
  PARTITION_INFORMATION_EX info{};
  DWORD returned = 0;
  if (!DeviceIoControl(volume, IOCTL_DISK_GET_PARTITION_INFO_EX, nullptr, 0, &info, sizeof info, &returned, nullptr))
    return false;
  // Each partition style has its own marker: a type GUID under GPT, the type byte 0xEF under MBR.
  if (info.PartitionStyle == PARTITION_STYLE_GPT) return info.Gpt.PartitionType == PARTITION_SYSTEM_GUID;
  return info.PartitionStyle == PARTITION_STYLE_MBR && info.Mbr.PartitionType == 0xEF;
}

// The firmware's volumes: an EFI system partition under its partition name or its
// volume name.
bool IsFirmwareVolume(const std::string& volumeName) {
  // A name of this form is taken as the firmware's without opening the volume.
  if (NamesPartition(volumeName)) return true;
  const std::string device = WindowsHelpers::ToDevicePath(volumeName);
  // Access 0 is enough to query the partition and does not need rights to the volume's content.
  HANDLE h = CreateFileA(device.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  WindowsHandleT guard(nullptr, h);
  return IsEfiSystemPartition(h);
}

// LocateVolume fills this in; TrimMountPoint adds startByte and dataOffset and divides by the
// sector size to get the disk sector where cluster numbering begins.
struct VolumePlace {
  uint32_t diskNumber = 0;
  uint64_t startByte = 0;  // of the volume on its disk
  uint64_t dataOffset = 0;  // of the cluster area from the volume start
};

// The cluster area of a FAT volume, from its boot sector, in the boot sector's own sector
// size (a 4 KiB-sector volume must not be read as 512-byte sectors).
bool FatDataOffset(const VolumePlace& place, bool fat32, uint64_t& out) {
  // The boot sector is read through the whole disk, which is why startByte, the volume's place on
  // that disk, must be known first.
  const std::string drive = "\\\\.\\PhysicalDrive" + std::to_string(place.diskNumber);
  HANDLE h = CreateFileA(drive.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                         nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  WindowsHandleT guard(nullptr, h);
  LARGE_INTEGER at{};
  at.QuadPart = static_cast<LONGLONG>(place.startByte);
  // One 4 KiB read covers the boot sector on disks of either sector size.
  std::vector<uint8_t> sector(4096);
  DWORD got = 0;
  if (!SetFilePointerEx(h, at, nullptr, FILE_BEGIN) ||
      !ReadFile(h, sector.data(), static_cast<DWORD>(sector.size()), &got, nullptr) || got < 512)
    return false;
  const uint8_t* b = sector.data();
  const uint32_t bytesPerSector = U16(b + 11);
  // Accepts 512, 1024, 2048 and 4096 only. A power of two has no bit in common with its
  // predecessor, while 520 & 519 leaves 512 and is rejected. Zero is caught too, which protects
  // the division below.
  if (bytesPerSector < 512 || bytesPerSector > 4096 || (bytesPerSector & (bytesPerSector - 1))) return false;
  const uint64_t reserved = U16(b + 14), fats = b[16], rootEntries = U16(b + 17);
  const uint64_t fatSize = fat32 ? U32(b + 36) : U16(b + 22);
  // Root entries take 32 bytes each, rounded up to whole sectors. With 512-byte sectors, 1
  // reserved sector, 2 FATs of 250 sectors and 512 root entries, this is 32 sectors and the data
  // starts at (1 + 32 + 500) * 512 = 272896 bytes. FAT32 has 0 root entries here, which gives 0
  // sectors.
  const uint64_t rootSectors = (rootEntries * 32 + bytesPerSector - 1) / bytesPerSector;
  out = (reserved + rootSectors + fatSize * fats) * bytesPerSector;
  return true;
}

// Step 1: where the volume lies and where its clusters start. -30 for a spanned volume,
// -24 for anything else that fails.
int LocateVolume(const std::string& volumeName, VolumePlace& place, LogCallback log) {
  const std::string device = WindowsHelpers::ToDevicePath(volumeName);
  HANDLE h = CreateFileA(device.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  auto cannot = [&]() {
    log(LOG_LEVEL_ERROR, "TrimMountPoint: Cannot get volume LBA offset error %d\n", GetLastError());
    return static_cast<int>(STATUS_UNSPECIFIED);
  };
  if (h == INVALID_HANDLE_VALUE) return cannot();
  WindowsHandleT guard(nullptr, h);
  std::vector<uint8_t> buffer(sizeof(VOLUME_DISK_EXTENTS));
  if (WindowsHelpers::GetVolumeDiskExtents(h, buffer, log) != STATUS_SUCCESS) return cannot();
  const auto* extents = reinterpret_cast<const VOLUME_DISK_EXTENTS*>(buffer.data());
  // The later arithmetic knows one disk and one start, so cluster numbers of a volume in several
  // pieces could not be converted.
  if (extents->NumberOfDiskExtents > 1) return STATUS_FILESYSTEM_NOT_SUPPORTED;
  if (extents->NumberOfDiskExtents == 0) return cannot();
  place.diskNumber = extents->Extents[0].DiskNumber;
  place.startByte = static_cast<uint64_t>(extents->Extents[0].StartingOffset.QuadPart);
  char fileSystem[260] = {};
  // GetVolumeInformationA demands the trailing backslash that RootOf ensures.
  if (!GetVolumeInformationA(RootOf(volumeName).c_str(), nullptr, 0, nullptr, nullptr, nullptr, fileSystem,
                             sizeof fileSystem))
    return cannot();
  const std::string fs = fileSystem;
  if (fs == "NTFS") {
    // NTFS numbers its clusters from the start of the volume, so there is nothing to add.
    place.dataOffset = 0;
    return STATUS_SUCCESS;
  }
  if ((fs == "FAT" || fs == "FAT32") && FatDataOffset(place, fs == "FAT32", place.dataOffset)) return STATUS_SUCCESS;
  return cannot();
}

// SetFileValidData needs this privilege. Failure is not reported here; it shows when that call is
// refused in Fill.
void EnableManageVolumePrivilege() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) return;
  TOKEN_PRIVILEGES privileges{};
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  if (LookupPrivilegeValueA(nullptr, SE_MANAGE_VOLUME_NAME, &privileges.Privileges[0].Luid))
    AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
  CloseHandle(token);
}

// Set by the free-space query in Fill and used to turn clusters into sectors.
struct Geometry {
  DWORD sectorsPerCluster = 0;
  DWORD bytesPerSector = 0;
};

// The hidden files that hold the free space; closing a handle deletes its file.
class DummyFiles {
 public:
  ~DummyFiles() {
    // Delete-on-close normally removes each file with its handle; DeleteFileA is a second attempt
    // by name.
    for (size_t i = 0; i < handles.size(); ++i) {
      CloseHandle(handles[i]);
      DeleteFileA(names[i].c_str());
    }
  }

  // Step 3: files until the volume has no free space left.
  int Fill(const std::string& volumeName, Geometry& geometry, LogCallback log) {
    const std::string root = RootOf(volumeName);
    // The limit bounds the work: 8192 files of just under 2 GiB cover just under 16 TiB, and space
    // beyond that stays unfilled although the result is STATUS_SUCCESS.
    while (handles.size() < static_cast<size_t>(kMaxFiles)) {
      DWORD freeClusters = 0, totalClusters = 0;
      if (!GetDiskFreeSpaceA(root.c_str(), &geometry.sectorsPerCluster, &geometry.bytesPerSector, &freeClusters,
                             &totalClusters)) {
        log(LOG_LEVEL_ERROR, "GetVolumeInfo: Could not get volume information for volume %s (error %d)\n",
            root.c_str(), GetLastError());
        return STATUS_UNSPECIFIED;
      }
      // Widened before multiplying, since 32 bits overflow early: 10000000 clusters of 8 sectors
      // of 512 bytes are already 40960000000 bytes.
      const uint64_t freeBytes = uint64_t{freeClusters} * geometry.sectorsPerCluster * geometry.bytesPerSector;
      if (freeBytes == 0) return STATUS_SUCCESS;
      const std::string name = root + UniqueName();
      HANDLE h = CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
      if (h == INVALID_HANDLE_VALUE) {
        log(LOG_LEVEL_ERROR, "TrimMountPoint: Cannot create dummy file error %d\n", GetLastError());
        return STATUS_UNSPECIFIED;
      }
      // Recorded before the file is grown, so the destructor also cleans up a file whose growth
      // fails.
      handles.push_back(h);
      names.push_back(name);
      LARGE_INTEGER size{};
      // With 5 GiB free, two files take 2147418112 bytes each and a third takes the roughly 1 GiB
      // that is left.
      size.QuadPart = static_cast<LONGLONG>(std::min(freeBytes, kMaxFileBytes));
      // SetEndOfFile claims the clusters and SetFileValidData marks them as valid without writing
      // zeros over them. If any of these steps fails, filling ends and the files made so far are
      // used.
      if (!SetFilePointerEx(h, size, nullptr, FILE_BEGIN) || !SetEndOfFile(h) || !SetFileValidData(h, size.QuadPart))
        return STATUS_SUCCESS;
    }
    return STATUS_SUCCESS;
  }

  // The handles still belong to this object; callers may use them but must not close them.
  const std::vector<HANDLE>& Handles() const { return handles; }

 private:
  // "trim%u.tmp" from the performance counter, never a name this run already holds.
  std::string UniqueName() const {
    for (;;) {
      LARGE_INTEGER counter{};
      QueryPerformanceCounter(&counter);
      const std::string name = "trim" + std::to_string(static_cast<uint32_t>(counter.QuadPart)) + ".tmp";
      // names holds full paths, so only their endings are compared. A clash repeats the loop until
      // the counter has moved on.
      bool taken = false;
      for (const std::string& n : names)
        taken = taken || (n.size() >= name.size() && n.compare(n.size() - name.size(), name.size(), name) == 0);
      if (!taken) return name;
    }
  }

  // handles[i] and names[i] describe the same file, so both must grow together.
  std::vector<HANDLE> handles;
  std::vector<std::string> names;
};

// Where one file lies, in disk sectors.
int FileExtents(HANDLE file, const Geometry& geometry, uint64_t dataStartSector, std::vector<TrimExtent>& out,
                LogCallback log) {
  std::vector<uint8_t> buffer(512);
  STARTING_VCN_INPUT_BUFFER start{};
  DWORD returned = 0;
  while (!DeviceIoControl(file, FSCTL_GET_RETRIEVAL_POINTERS, &start, sizeof start, buffer.data(),
                          static_cast<DWORD>(buffer.size()), &returned, nullptr)) {
    if (GetLastError() == ERROR_HANDLE_EOF) return STATUS_SUCCESS;  // a file without clusters
    if (GetLastError() != ERROR_MORE_DATA) {
      log(LOG_LEVEL_ERROR, "TrimFileViaPassThrough: error in _get_file_extents %d\n", GetLastError());
      return STATUS_UNSPECIFIED;
    }
    // The buffer doubles and the query starts again from the first cluster, so the last call
    // returns the whole list and no pieces have to be joined.
    buffer.resize(buffer.size() * 2);
  }
  const auto* pointers = reinterpret_cast<const RETRIEVAL_POINTERS_BUFFER*>(buffer.data());
  // Each entry gives only the cluster after its end, so its length is that minus the previous end.
  // With 8 sectors per cluster and data from sector 2048, a first entry ending at 16 and lying at
  // cluster 1000 becomes start 1000 * 8 + 2048 = 10048 and count 16 * 8 = 128.
  int64_t vcn = pointers->StartingVcn.QuadPart;
  for (DWORD i = 0; i < pointers->ExtentCount; ++i) {
    const int64_t next = pointers->Extents[i].NextVcn.QuadPart, lcn = pointers->Extents[i].Lcn.QuadPart;
    // A negative cluster marks a stretch without disk space. It is skipped, but vcn still moves
    // past it to keep the next length right.
    if (lcn >= 0)
      out.push_back({static_cast<uint64_t>(lcn) * geometry.sectorsPerCluster + dataStartSector,
                     static_cast<uint64_t>(next - vcn) * geometry.sectorsPerCluster});
    vcn = next;
  }
  return STATUS_SUCCESS;
}

int SendTrimCommandAta(HANDLE disk, const TrimExtent& extent, LogCallback log) {
  std::vector<uint8_t> block;
  if (int status = PackAtaTrimRanges(extent, block, log)) return status;
  AtaTaskFile task;
  task.command = 0x06;
  task.featuresLow = 0x01;
  // Counts 512-byte blocks; PackAtaTrimRanges produces one, so this is 1.
  task.countLow = static_cast<uint8_t>(block.size() / 512);
  task.device = 0x40;
  task.extended = 1;
  task.protocol = Dma;
  const int status = WindowsHelpers::AtaPassThroughDirect(disk, task, 0, block.data(),
                                                          static_cast<uint32_t>(block.size()), kTrimTimeoutSeconds, log);
  if (status != STATUS_SUCCESS) log(LOG_LEVEL_ERROR, "SendTrimCommand: DoAtaPassThrough failed, status = %d\n", status);
  return status;
}

int SendTrimCommandNvme(HANDLE disk, uint32_t nsid, const TrimExtent& extent, LogCallback log) {
  std::vector<uint8_t> ranges(4096, 0);
  // The entry has 32 bits for the length. A file of at most kMaxFileBytes has 4194176 sectors of
  // 512 bytes, so its extents fit.
  const uint32_t length = static_cast<uint32_t>(extent.sectorCount);
  // One range entry is 16 bytes: attributes in bytes 0 to 3, left zero, then the length, then the
  // 64-bit start from byte 8.
  std::memcpy(ranges.data() + 4, &length, 4);
  std::memcpy(ranges.data() + 8, &extent.startSector, 8);
  std::string portName;
  int32_t lun = 0;
  // The command goes to the SCSI port that serves the disk, not to the disk handle itself.
  if (int status = WindowsHelpers::FindNVMeScsiPort(disk, portName, false, &lun, log)) return status;
  HANDLE port = OpenDeviceHandle(portName.c_str(), log);
  if (port == INVALID_HANDLE_VALUE) return STATUS_OPERATION_NOT_SUPPORTED;
  WindowsHandleT guard(nullptr, port);
  NvmeCommand command;
  command.cdw[0] = 0x09;
  command.cdw[1] = nsid;
  // The count field is zero-based.
  command.cdw[10] = 0;  // one range
  command.cdw[11] = 0x04;  // deallocate
  if (int status = SendNVMeCommand(port, command, 1, ranges.data(), 16, kTrimTimeoutSeconds, log)) return status;
  // The call above can succeed although the drive refused the command, so the drive's own status
  // is checked separately.
  if (command.status != 0) {
    log(LOG_LEVEL_ERROR, "NVMe DSM rejected, nvme status: %d\n", command.status);
    return STATUS_COMMAND_REJECTED;
  }
  return STATUS_SUCCESS;
}

int SendTrim(DevicePath* path, HANDLE disk, uint32_t nsid, const TrimExtent& extent, LogCallback log) {
  switch (path->GetProtocol()) {
    case PROTOCOL_ATA: return SendTrimCommandAta(disk, extent, log);
    case PROTOCOL_NVME: return SendTrimCommandNvme(disk, nsid, extent, log);
    default: return STATUS_OPERATION_NOT_SUPPORTED;
  }
}

// Step 4 for one file: nothing when Windows trims deleted files itself.
int TrimFile(DevicePath* path, HANDLE disk, uint32_t nsid, HANDLE file, const Geometry& geometry,
             uint64_t dataStartSector, LogCallback log) {
  bool disabled = false;
  // An unreadable setting ends the trim with that status, since it is then unknown whether Windows
  // does the work itself.
  if (int status = WindowsHelpers::IsTrimDisabledByOs(&disabled)) return status;
  if (!disabled) return STATUS_SUCCESS;
  // With trimming switched off, Windows 8 and later get an error here; only older versions, or one
  // that cannot be determined, go on to the direct commands.
  if (WindowsHelpers::IsWindows8OrLater(log)) return STATUS_TRIM_DISABLED;
  std::vector<TrimExtent> extents;
  if (int status = FileExtents(file, geometry, dataStartSector, extents, log)) return status;
  // The first failure ends the loop; extents already sent stay trimmed.
  for (const TrimExtent& extent : extents)
    if (int status = SendTrim(path, disk, nsid, extent, log)) {
      log(LOG_LEVEL_ERROR, "TrimFileViaPassThrough: error in platform_send_trim_command %d\n", status);
      return status;
    }
  return STATUS_SUCCESS;
}

}  // namespace

// Splits one extent into ranges of at most 65535 sectors in a single 512-byte block. Start 1000
// with 100000 sectors gives two entries: 65535 sectors at 1000 and 34465 at 66535. An extent that
// needs more than 64 ranges is refused before block is touched.
int PackAtaTrimRanges(const TrimExtent& extent, std::vector<uint8_t>& block, LogCallback log) {
  const uint64_t rangeCount = (extent.sectorCount + kMaxAtaRangeSectors - 1) / kMaxAtaRangeSectors;
  if (rangeCount > kAtaRangesPerBlock) {
    log(LOG_LEVEL_ERROR, "SendTrimCommandAta::length exceeds limit\n");
    return STATUS_UNSPECIFIED;
  }
  // Entries left at zero have a count of 0 and trim nothing.
  block.assign(512, 0);
  uint64_t lba = extent.startSector, left = extent.sectorCount;
  for (size_t i = 0; left > 0; ++i) {
    const uint64_t count = std::min(left, kMaxAtaRangeSectors);
    // The low 48 bits hold the start sector and the high 16 the count; the loop below stores them
    // lowest byte first.
    const uint64_t entry = (lba & 0xFFFFFFFFFFFFULL) | count << 48;
    for (int b = 0; b < 8; ++b) block[i * 8 + b] = static_cast<uint8_t>(entry >> (8 * b));
    lba += count;
    left -= count;
  }
  return STATUS_SUCCESS;
}

int TrimMountPoint(DevicePath* path, const char* diskPath, uint32_t nsid, const char* volumeName,
                   CompoundProgress* progress, LogCallback log) {
  const std::string name = volumeName;
  // TrimDisk filters these volumes too, but this function can be called on its own.
  if (IsFirmwareVolume(name)) {
    log(LOG_LEVEL_INFO, "TrimMountPoint: %s is an EFI system partition, left alone\n", volumeName);
    return STATUS_SUCCESS;
  }
  VolumePlace place;
  // Comes before any file is created, so a volume whose layout cannot be worked out is not filled
  // in vain.
  int status = LocateVolume(name, place, log);
  if (status != STATUS_SUCCESS) return status;
  EnableManageVolumePrivilege();
  // Lives until the function returns, so every exit below deletes the files, and only after the
  // trim commands are done.
  DummyFiles files;
  Geometry geometry;
  if (int fill = files.Fill(name, geometry, log)) return fill;
  HANDLE disk = OpenDeviceHandle(diskPath, log);
  if (disk == INVALID_HANDLE_VALUE) {
    log(LOG_LEVEL_ERROR, "TrimMountPoint: platform_dev_open error %d\n", 0);
    // Free space that was filled is left untrimmed: the caller must not take this for success.
    return files.Handles().empty() ? status : STATUS_COULD_NOT_CONNECT;
  }
  WindowsHandleT diskGuard(nullptr, disk);
  if (files.Handles().empty()) return STATUS_SUCCESS;
  // A volume at byte 1048576 with data offset 0 and 512-byte sectors starts at sector 2048. The
  // divisor is not zero: a file exists, so Fill has seen free space computed from it.
  const uint64_t dataStartSector = (place.startByte + place.dataOffset) / geometry.bytesPerSector;
  float percent = 0.0f;
  // The empty case has returned above, so this does not divide by zero; four files give steps of
  // 25.
  const float step = 100.0f / static_cast<float>(files.Handles().size());
  for (HANDLE file : files.Handles()) {
    if ((status = TrimFile(path, disk, nsid, file, geometry, dataStartSector, log))) return status;
    percent += step;
    if (progress) progress->SetProgress(percent);
  }
  return STATUS_SUCCESS;
}

namespace Platform {

int IsTrimmable(const char* path, bool& out, LogCallback log) {
  // Stays false on every failure, so out is usable even if the status is ignored.
  out = false;
  HANDLE h = OpenDeviceHandle(path, log);
  if (h == INVALID_HANDLE_VALUE) return STATUS_COULD_NOT_CONNECT;
  WindowsHandleT guard(nullptr, h);
  STORAGE_PROPERTY_QUERY query{};
  query.PropertyId = StorageDeviceTrimProperty;
  query.QueryType = PropertyStandardQuery;
  DEVICE_TRIM_DESCRIPTOR answer{};
  DWORD returned = 0;
  if (!DeviceIoControl(h, IOCTL_STORAGE_QUERY_PROPERTY, &query, sizeof query, &answer, sizeof answer, &returned,
                       nullptr)) {
    log(LOG_LEVEL_DEBUG, "Retrieving Trim data for %s failed!!! error code %d !!!\n", path, GetLastError());
    return STATUS_COULD_NOT_CONNECT;
  }
  out = answer.TrimEnabled != 0;
  return STATUS_SUCCESS;
}

int TrimDisk(DevicePath* path, const char* diskPath, uint32_t nsid, QELProgress* progress, LogCallback log) {
  std::list<std::string> volumes;
  if (int status = GetVolumeNamesOnDisk(diskPath, volumes, log)) return status;
  // Done before the progress steps are counted, so volumes that are left alone take no share of
  // the progress.
  volumes.remove_if([&](const std::string& v) {
    if (!IsFirmwareVolume(v)) return false;
    log(LOG_LEVEL_INFO, "TrimMountPoint: %s is an EFI system partition, left alone\n", v.c_str());
    return true;
  });
  CompoundProgress steps(progress, static_cast<int>(volumes.size()));
  bool first = true;
  for (const std::string& volume : volumes) {
    // Called between volumes, not before the first: three volumes make two calls.
    if (!first) steps.NextStep();
    first = false;
    // The first volume that fails ends the run, and the volumes after it are not trimmed.
    if (int status = TrimMountPoint(path, diskPath, nsid, volume.c_str(), progress ? &steps : nullptr, log))
      return status;
  }
  return STATUS_SUCCESS;
}

}  // namespace Platform
}  // namespace qel::zazorucore
