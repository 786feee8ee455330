#pragma once
// Disks, partitions and volumes of the simulated machine.
//
// A disk is a device node with a "diskNumber". Its size is the node's "sizeBytes" or else
// its drive's capacity; its sector size is the node's or the drive's "sectorSize" (512);
// "removable": true makes it removable media. Its partition table is the node's "layout":
//   {"style": "gpt", "diskId": GUID, "partitions": [{"type": GUID | "efi" | "msr" | "basic" |
//      "recovery", "id": GUID, "start": bytes, "length": bytes, "name": text, "attributes": n}]}
//   {"style": "mbr", "signature": n, "partitions": [{"type": 0..255, "boot": bool, "start", "length"}]}
//   no layout or {"style": "raw"}: not partitioned.
// An MBR table is reported in groups of four entries, as Windows does, unused ones empty.
//
// Volumes are the machine's "volumes" list, in the order Windows enumerates them:
//   {"guid": GUID, "label": text, "serial": n, "fileSystem": "NTFS" (absent: RAW),
//    "mountPoints": ["C:\\", "C:\\Mount\\Data\\"], "folder": where its files live (relative to
//    the machine folder; default "volumes/<guid>"),
//    "extents": [{"disk": n, "partition": m} | {"disk": n, "offset": bytes, "length": bytes}]
//      (disk -1 is a RAM disk), "totalBytes" (default: the extents), "usedBytes" (besides its
//    real files), "clusterBytes" (4096), "driveType": "fixed" | "removable" | "cdrom" | "ramdisk"
//    (default: removable when a disk under it is), "system", "pageFile" (such a volume refuses
//    lock, dismount and offline), "openFiles" (files other processes hold open), "present",
//    "state": "online" | "dismounted" | "offline", "lockedBy" (the handle holding the lock),
//    "ntName", "faults": [{"on": "open" | "lock" | "dismount" | "offline", "error": n, "count": n,
//    "skip": opens to let pass first (for "open")}]}
// A volume is present while it and every disk it lies on are present.
//
// Removable media written raw (DiskClassDriver) carry on their disk node a "media" record
// read from the new first sector, and their volumes "rewritten": true. A first sector that
// begins with the 8 bytes "SIMVOL1\n" and a JSON object ended by a NUL,
//   {"label": text, "fileSystem": text, "folders": ["_support_packages_", ...]},
// describes the file system the media now hold; any other first sector holds none. When a
// rewritten volume mounts again, its files are gone: the disk's first volume takes the
// label, file system and (empty) folders of the media, the disk's other volumes have no
// file system.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DeviceFile.h"
#include "Machine.h"
#include "windef.h"

namespace sim {

struct DiskInfo {
  size_t node = 0;
  int64_t number = -1;
  uint64_t sizeBytes = 0;
  uint32_t sectorSize = 512;
  bool removable = false;
};

struct PartitionEntry {
  uint64_t start = 0, length = 0;
  uint32_t number = 0;  // 0 for an unused MBR entry and an extended container
  // MBR
  uint8_t mbrType = 0;
  bool boot = false, recognized = false;
  uint32_t hiddenSectors = 0;
  // GPT
  GUID gptType{}, gptId{};
  uint64_t attributes = 0;
  std::u16string name;
};

struct DiskLayout {
  int style = 2;  // PARTITION_STYLE_MBR 0, GPT 1, RAW 2
  uint32_t signature = 0;
  GUID diskId{};
  uint64_t usableStart = 0, usableLength = 0;
  uint32_t maxPartitions = 0;
  std::vector<PartitionEntry> entries;
};

struct VolumeExtent {
  int64_t disk = -1;
  uint64_t offset = 0, length = 0;
  uint32_t partition = 0;  // 0 when the extent names no partition
};

// Where a Windows path leads on the machine's volumes.
struct VolumePath {
  size_t volume = 0;
  std::string rest;  // below the volume root, '\' separated, no leading separator
};

namespace Storage {

std::optional<GUID> ParseGuid(const std::string& text);
// "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}", in lower case unless `upper`.
std::string GuidText(const GUID& guid, bool upper = false);

// ---- disks
std::optional<size_t> DiskNodeByNumber(const Json& m, int64_t number);  // present nodes only
DiskInfo DiskOf(const Json& m, size_t node);
DiskLayout LayoutOf(const Json& m, size_t node);
// The same for a disk whose size and sector size the caller learned from its drive.
DiskLayout LayoutOf(const Json& m, size_t node, const DiskInfo& disk);
const PartitionEntry* FindPartition(const DiskLayout& layout, uint32_t number);

// ---- volumes
size_t VolumeCount(const Json& m);
const Json& VolumeAt(const Json& m, size_t index);
bool IsVolumePresent(const Json& m, size_t index);
std::string VolumeGuid(const Json& volume);  // "{...}" in lower case
std::string VolumeName(const Json& volume);  // "\\?\Volume{...}\"
std::optional<size_t> VolumeByGuid(const Json& m, const std::string& guid);
std::vector<VolumeExtent> ExtentsOf(const Json& m, const Json& volume);
uint64_t TotalBytes(const Json& m, const Json& volume);
uint32_t SectorSizeOf(const Json& m, const Json& volume);
uint32_t DriveTypeOf(const Json& m, const Json& volume);  // DRIVE_*
std::string NtNameOf(const Json& m, size_t index);        // "\Device\HarddiskVolumeN"
std::vector<std::string> MountPointsOf(const Json& volume);
std::filesystem::path FolderOf(const std::filesystem::path& machineFolder, const Json& volume);
// Bytes in use: "usedBytes" plus the real files below its folder; free is the rest.
uint64_t UsedBytes(const std::filesystem::path& machineFolder, const Json& volume);
// The volume device interfaces (GUID_DEVINTERFACE_VOLUME) of the present volumes, whose
// arrival and removal Windows announces: "\\?\STORAGE#Volume#{GUID}#{53f5630d-...}".
std::vector<std::string> VolumeInterfacePaths(const Json& m);
inline constexpr const char* kVolumeInterfaceClass = "{53f5630d-b6bf-11d0-94f2-00a0c91efb8b}";
// The volumes whose extents lie on disk `number`.
std::vector<size_t> VolumesOnDisk(const Json& m, int64_t number);

// ---- names and paths
// "\\?\Volume{GUID}" or "\\.\Volume{GUID}", with or without a trailing backslash: its GUID.
std::optional<std::string> VolumeGuidOfName(const std::string& name, bool* trailingBackslash = nullptr);
// A full Windows path the way Windows reads it: "\\?\" paths literally, others with '/' as
// '\', "." and ".." resolved and relative names below `currentDirectory`. Empty when the
// name cannot be a local path (a ".." above the root, a UNC name, a "\\?\" path with "."
// or ".." or empty components).
std::string NormalisePath(const std::string& path, const std::string& currentDirectory);
// The present volume that a normalised path lies on: "\\?\Volume{GUID}\..." by its GUID,
// a drive or folder path by the longest mount point it lies under.
std::optional<VolumePath> ResolveVolumePath(const Json& m, const std::string& normalisedPath);
// The process's current directory ("process" / "currentDirectory", default "C:\").
std::string CurrentDirectory(const Json& m);

// ---- volume states
// Mounted: online, not dismounted, not held by a lock.
bool IsMounted(const Json& volume);
// An erase that cleared a drive's medium took its partition table with it: the disk nodes
// of the drive (of one namespace, when `nsid` is not 0) lose their layout, and the volumes
// on those disks are gone, as Windows drops them when it reads the disk again.
void ForgetMedia(Json& m, const std::string& driveId, uint32_t nsid = 0);
// What a first sector written to removable media describes (see above).
Json MediaOfFirstSector(const uint8_t* bytes, size_t length);
// The Windows error a file access on the volume meets (offline, locked, no file system);
// a dismounted volume mounts again.
uint32_t AdmitFileAccess(Machine& machine, size_t volume);

// Files this process holds open below a host folder; the win32 layer installs the count.
void SetOpenFileCounter(std::function<size_t(const std::filesystem::path&)> counter);
size_t OpenFilesUnder(const std::filesystem::path& folder);

}  // namespace Storage

// The checks of the "volumes" list and of disk layouts; "" when they are sound.
std::string ValidateStorage(const Json& m);

// Opens a volume (\\.\C:, \\?\Volume{GUID}) or partition (\\?\Harddisk0Partition1) device.
// Returns nullopt when the path names neither, else a Windows error code.
std::optional<uint32_t> OpenStorageObject(Machine& machine, const std::string& path, uint32_t access,
                                          std::unique_ptr<DeviceFile>& out);

}  // namespace sim
