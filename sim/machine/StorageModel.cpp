/*
 * Answers questions about disks, partitions, volumes and paths from the machine's JSON
 * description, working each answer out afresh instead of keeping a parsed copy. A disk number
 * leads to a device node, the node to its size and partition layout, and a volume's extents tie it
 * to those disks and partitions. Paths are first normalised, then matched against mount points or
 * volume GUIDs, which gives a volume index and the rest of the path. ValidateStorage is meant to
 * pass before the readers run, because many of them read fields without checking their kind.
 * Access to a volume goes through AdmitFileAccess, which may change the description by mounting
 * the volume. The open file counter is the one piece of process-wide state and has its own mutex.
 */
#include "StorageModel.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>

#include "DeviceTree.h"
#include "MachineDrives.h"
#include "MachinePart.h"
#include "MachineSchema.h"
#include "NvmeState.h"
#include "winerror.h"
#include "windows.h"

namespace sim {
namespace {

// The lambda takes unsigned char because toupper is undefined for negative values. The length
// never changes, and ResolveVolumePath relies on that when it cuts the original path at a length
// measured on upper-cased text.
std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
  return s;
}

// Returns -1 for a character that is no hex digit, which ParseGuid tests before it combines digits
// into bytes.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Widens byte by byte without decoding, so the text is expected to be ASCII.
std::u16string Ascii16(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// Well-known GPT partition types by the short names a machine description may use.
struct TypeAlias {
  const char* name;
  const char* guid;
  const char* defaultName;
};
const TypeAlias kGptTypes[] = {
    {"efi", "{c12a7328-f81f-11d2-ba4b-00a0c93ec93b}", "EFI system partition"},
    {"msr", "{e3c9e316-0b5c-4db8-817d-f92df00215ae}", "Microsoft reserved partition"},
    {"basic", "{ebd0a0a2-b9e5-4433-87c0-68b6b72699c7}", "Basic data partition"},
    {"recovery", "{de94bba4-06d1-4d40-a16a-bfd50179d6ac}", "Basic data partition"},
};

// Accepts the short name, the GUID with braces or the GUID without them, in either case. The
// result points into the static table and stays valid; null means a type the table does not hold.
const TypeAlias* AliasOf(const std::string& type) {
  for (const auto& a : kGptTypes)
    if (EqualsNoCase(type, a.name) || EqualsNoCase(type, a.guid) || EqualsNoCase("{" + type + "}", a.guid)) return &a;
  return nullptr;
}

// Partition ids the description leaves out: stable, and different per disk and entry.
GUID SynthesisedId(int64_t disk, size_t index, uint32_t salt) {
  // The salt keeps disk ids and partition ids apart, and the index fills the last six bytes, most
  // significant first. Disk 2, index 1, salt 0x9A27 gives {5ea79a27-0002-4000-8000-000000000001}.
  // The fixed 0x4000 and 0x80 are the version 4 and variant bits of a GUID.
  GUID g{};
  g.Data1 = 0x5ea70000u | salt;
  g.Data2 = static_cast<uint16_t>(disk & 0xFFFF);
  g.Data3 = 0x4000;
  g.Data4[0] = 0x80;
  for (int i = 0; i < 6; ++i) g.Data4[2 + i] = static_cast<uint8_t>((index >> (8 * (5 - i))) & 0xFF);
  return g;
}

// A whole number may be held as signed or unsigned in the JSON value, depending on how it was put
// there, so both forms are accepted. Negative numbers and fractions are refused.
bool IsCount(const Json& j) { return j.is_number_unsigned() || (j.is_number_integer() && j.get<int64_t>() >= 0); }

// A value of the wrong kind reads like a missing one: a negative number, a fraction or a string
// gives the fallback and does not throw.
uint64_t Number(const Json& j, const char* key, uint64_t fallback = 0) {
  return j.contains(key) && IsCount(j[key]) ? j[key].get<uint64_t>() : fallback;
}

// Such an entry holds further partitions instead of a file system, so MbrLayout lists it but gives
// it no partition number.
bool IsExtendedContainer(uint8_t type) { return type == 0x05 || type == 0x0F; }

DiskLayout GptLayout(const Json& d, const DiskInfo& disk) {
  const Json& layout = d["layout"];
  DiskLayout out;
  out.style = 1;
  // The salt differs from the one used for partitions below, so a made-up disk id cannot equal a
  // made-up partition id. A readable "diskId" replaces it.
  out.diskId = SynthesisedId(disk.number, 0xFFFF, 0xD15C);
  if (layout.contains("diskId") && layout["diskId"].is_string())
    if (auto g = Storage::ParseGuid(layout["diskId"].get<std::string>())) out.diskId = *g;
  // The protective MBR, the header and 128 entries before the first usable sector; the
  // backup entries and header after the last.
  const uint64_t head = disk.sectorSize >= 4096 ? 6ull * disk.sectorSize : 34ull * disk.sectorSize;
  // With 512-byte sectors the 128 entries fill 32 sectors, so the head is 34 sectors (17408 bytes)
  // and the tail 33 (16896 bytes). With 4096-byte sectors the entries need only 4, hence 6 and 5.
  const uint64_t tail = disk.sectorSize >= 4096 ? 5ull * disk.sectorSize : 33ull * disk.sectorSize;
  out.usableStart = head;
  // A disk too small for both tables gets a usable length of 0, as the unsigned subtraction would
  // otherwise wrap to a huge value. A disk of 1048576 bytes with 512-byte sectors keeps 1014272.
  out.usableLength = disk.sizeBytes > head + tail ? disk.sizeBytes - head - tail : 0;
  out.maxPartitions = 128;
  if (!layout.contains("partitions")) return out;
  uint32_t number = 0;
  size_t index = 0;
  for (const Json& p : layout["partitions"]) {
    PartitionEntry e;
    e.start = Number(p, "start");
    e.length = Number(p, "length");
    // Partition numbers follow the order of the list and start at 1, whatever the start offsets
    // are. Volume extents refer to these numbers, so reordering the list changes which partition
    // an extent means.
    e.number = ++number;
    std::string type = p.value("type", std::string("basic"));
    const TypeAlias* alias = AliasOf(type);
    // The type is either an alias from the table or a GUID written out. Text that is neither
    // leaves the entry's default type, and CheckLayout refuses such a description.
    if (auto g = Storage::ParseGuid(alias ? alias->guid : type)) e.gptType = *g;
    e.gptId = SynthesisedId(disk.number, index, 0x9A27);
    if (p.contains("id") && p["id"].is_string())
      if (auto g = Storage::ParseGuid(p["id"].get<std::string>())) e.gptId = *g;
    e.attributes = Number(p, "attributes");
    // Without a "name" the entry gets the usual name of its type, or an empty one when the type is
    // not in the table.
    e.name = Ascii16(p.value("name", std::string(alias ? alias->defaultName : "")));
    out.entries.push_back(e);
    ++index;
  }
  return out;
}

// Entries keep their listed position, empty ones included, and the list is then filled up to a
// multiple of four: five listed partitions come out as eight entries, and none at all as four.
DiskLayout MbrLayout(const Json& d, const DiskInfo& disk) {
  const Json& layout = d["layout"];
  DiskLayout out;
  out.style = 0;
  // The default signature differs per disk, for example 0x5EA70003 for disk 3, so that disks
  // without a described signature can still be told apart.
  out.signature = static_cast<uint32_t>(Number(layout, "signature", 0x5EA70000u + uint64_t(disk.number & 0xFFFF)));
  uint32_t number = 0;
  if (layout.contains("partitions"))
    for (const Json& p : layout["partitions"]) {
      PartitionEntry e;
      e.mbrType = static_cast<uint8_t>(Number(p, "type"));
      // Type 0 marks an unused slot. It stays in the list with default values and does not use up
      // a partition number.
      if (e.mbrType != 0) {
        e.start = Number(p, "start");
        e.length = Number(p, "length");
        e.boot = p.value("boot", false);
        e.recognized = !IsExtendedContainer(e.mbrType);
        // The number of sectors before the partition: a start of 1048576 with 512-byte sectors
        // gives 2048. DiskOf makes sure the sector size is not 0, so this division is defined.
        e.hiddenSectors = static_cast<uint32_t>(e.start / disk.sectorSize);
        // Containers are passed over in the numbering. Types 7, 5, 7 give the numbers 1 and 2 to
        // the outer entries and leave the middle one unnumbered.
        if (e.recognized) e.number = ++number;
      }
      out.entries.push_back(e);
    }
  // Windows lists every entry of every partition table: four per table.
  while (out.entries.size() % 4 != 0 || out.entries.empty()) out.entries.push_back(PartitionEntry{});
  return out;
}

// Guards the counter below both when it is replaced and while it runs. The mutex is not recursive,
// so a counter must not call SetOpenFileCounter or OpenFilesUnder itself.
std::mutex g_counterMutex;
std::function<size_t(const std::filesystem::path&)> g_openFileCounter;

// Tests just the letter and the colon. "C:dir" passes as well, so callers look at the character
// after the colon themselves.
bool IsDriveLetterRoot(const std::string& s, size_t at) {
  return s.size() >= at + 2 && std::isalpha(static_cast<unsigned char>(s[at])) && s[at + 1] == ':';
}

// Empty parts are kept: "a\b\" gives "a", "b" and "", and an empty string gives one empty part.
// Callers use this to notice doubled and trailing separators.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t next = s.find(sep, start);
    parts.push_back(s.substr(start, next == std::string::npos ? std::string::npos : next - start));
    if (next == std::string::npos) break;
    start = next + 1;
  }
  return parts;
}

// "C:" + the components, resolving "." and ".."; empty when ".." climbs above the root.
std::string Collapse(const std::string& drive, const std::string& rest, bool trailing) {
  std::vector<std::string> kept;
  for (const std::string& c : Split(rest, '\\')) {
    if (c.empty() || c == ".") continue;
    if (c == "..") {
      // The empty string is the failure value. It cannot be confused with a result, since a
      // successful one holds at least the drive and a backslash.
      if (kept.empty()) return {};
      kept.pop_back();
      continue;
    }
    kept.push_back(c);
  }
  std::string out = drive + "\\";
  // The root already ends in its backslash, so with nothing kept the result is "C:\" whatever
  // trailing says. Otherwise "\a\.\b\..\c" becomes "C:\a\c", with a final backslash only when
  // asked for.
  for (size_t i = 0; i < kept.size(); ++i) out += kept[i] + (i + 1 < kept.size() || trailing ? "\\" : "");
  return out;
}

}  // namespace

namespace Storage {

std::optional<GUID> ParseGuid(const std::string& text) {
  std::string t = text;
  // Braces are removed only as a pair. Text with a single brace has 37 characters and fails the
  // length test on the next line.
  if (t.size() == 38 && t.front() == '{' && t.back() == '}') t = t.substr(1, 36);
  // The length is tested first, which keeps the fixed dash positions inside the string.
  if (t.size() != 36 || t[8] != '-' || t[13] != '-' || t[18] != '-' || t[23] != '-') return std::nullopt;
  std::string hex;
  for (char c : t)
    if (c != '-') {
      if (HexDigit(c) < 0) return std::nullopt;
      hex += c;
    }
  auto byte = [&](size_t i) { return static_cast<uint8_t>(HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1])); };
  GUID g{};
  // The text gives the first three fields with their most significant digits first, so they are
  // put together by shifting and come out the same on a host of either byte order. "c12a7328"
  // becomes 0xC12A7328. The last eight bytes are taken in text order.
  g.Data1 = (uint32_t(byte(0)) << 24) | (uint32_t(byte(1)) << 16) | (uint32_t(byte(2)) << 8) | byte(3);
  g.Data2 = static_cast<uint16_t>((byte(4) << 8) | byte(5));
  g.Data3 = static_cast<uint16_t>((byte(6) << 8) | byte(7));
  for (int i = 0; i < 8; ++i) g.Data4[i] = byte(8 + i);
  return g;
}

// Parsing a GUID and printing it again brings all accepted spellings to one form, which
// CheckVolume uses to find duplicates.
std::string GuidText(const GUID& g, bool upper) {
  // The text takes 38 characters and the terminator one more.
  char buffer[40];
  std::snprintf(buffer, sizeof buffer,
                upper ? "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}"
                      : "{%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x}",
                g.Data1, g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5],
                g.Data4[6], g.Data4[7]);
  return buffer;
}

// Finds the present device node that carries this disk number. The result is a position in
// "devices", valid only while that list is unchanged. A disk that is not present is not found, and
// this is what makes its volumes disappear in IsVolumePresent.
std::optional<size_t> DiskNodeByNumber(const Json& m, int64_t number) {
  // Extents use -1 for "on no disk", which must not match a node.
  if (number < 0) return std::nullopt;
  for (size_t i = 0; i < DeviceTree::Count(m); ++i) {
    const Json& d = m["devices"][i];
    if (d.contains("diskNumber") && d["diskNumber"].is_number_integer() && d["diskNumber"].get<int64_t>() == number &&
        DeviceTree::IsPresent(m, i))
      return i;
  }
  return std::nullopt;
}

namespace {

// What a disk of the drive holds: the whole drive, or for an NVMe drive that lists its
// namespaces, the namespace the disk stands for (its "nsid", 1 unless named): its size in
// blocks times the data size of its LBA format. A drive with several namespaces shows each
// as a disk of its own size, not of the drive's.
uint64_t DiskBytesOfDrive(const Json& drive, const Json& disk) {
  if (drive.value("type", std::string()) != "nvme" || !drive.contains("namespaces") ||
      !drive["namespaces"].is_array())
    return DriveCapacityBytes(drive);
  // A disk without "nsid" stands for namespace 1, while a namespace without one counts as 0 below
  // and so does not match it.
  const uint64_t nsid = Number(disk, "nsid", 1);
  for (const Json& ns : drive["namespaces"]) {
    if (!ns.is_object() || Number(ns, "nsid") != nsid) continue;
    const uint64_t dataSize = nvme::NvmeState::DataSize(drive, ns);
    uint64_t bytes = 0;
    // A product that does not fit 64 bits is reported as size 0, not as a wrapped number. In the
    // normal case 1000 blocks of 4096 bytes give 4096000.
    if (__builtin_mul_overflow(Number(ns, "blocks"), dataSize, &bytes)) return 0;
    return bytes;
  }
  return 0;  // the namespace is gone: the disk has no media
}

}  // namespace

// The node must be a valid index into "devices". Facts on the node itself win over those of the
// drive behind it.
DiskInfo DiskOf(const Json& m, size_t node) {
  const Json& d = m["devices"][node];
  DiskInfo info;
  info.node = node;
  info.number = d.value("diskNumber", int64_t{-1});
  const Json* drive = nullptr;
  // An unknown drive id leaves a null pointer, and the lines below then treat the disk like one
  // without a drive: size 0 unless the node states it, and 512-byte sectors.
  if (d.contains("drive")) drive = FindDrive(m, d["drive"].get<std::string>());
  info.sizeBytes = Number(d, "sizeBytes", drive ? DiskBytesOfDrive(*drive, d) : 0);
  info.sectorSize = static_cast<uint32_t>(Number(d, "sectorSize", drive ? Number(*drive, "sectorSize", 512) : 512));
  // MbrLayout divides by the sector size, so a described 0 is replaced here, before any layout is
  // worked out.
  if (info.sectorSize == 0) info.sectorSize = 512;
  info.removable = d.value("removable", false);
  return info;
}

DiskLayout LayoutOf(const Json& m, size_t node) { return LayoutOf(m, node, DiskOf(m, node)); }

// For callers that already hold the DiskInfo. A node without a layout object gives the same empty
// layout as style "raw" or a style not known here.
DiskLayout LayoutOf(const Json& m, size_t node, const DiskInfo& disk) {
  const Json& d = m["devices"][node];
  if (!d.contains("layout") || !d["layout"].is_object()) return DiskLayout{};
  std::string style = ToLower(d["layout"].value("style", std::string("raw")));
  if (style == "gpt") return GptLayout(d, disk);
  if (style == "mbr") return MbrLayout(d, disk);
  return DiskLayout{};
}

// The pointer leads into layout.entries, so the layout must outlive it and must not be a
// temporary.
const PartitionEntry* FindPartition(const DiskLayout& layout, uint32_t number) {
  // In an extent 0 means "no partition", and unnumbered entries must not be found by it.
  if (number == 0) return nullptr;
  for (const auto& e : layout.entries)
    if (e.number == number) return &e;
  return nullptr;
}

// A missing or malformed list counts as empty, which keeps loops over the volumes from touching
// it.
size_t VolumeCount(const Json& m) { return m.contains("volumes") && m["volumes"].is_array() ? m["volumes"].size() : 0; }

// The index is not checked here: it must be below VolumeCount.
const Json& VolumeAt(const Json& m, size_t index) { return m["volumes"][index]; }

// One missing disk is enough to hide the whole volume: with extents on disks 0 and 1, removing
// disk 1 makes it absent. Extents with disk -1 are not tested, so a volume on no disk depends on
// "present" alone.
bool IsVolumePresent(const Json& m, size_t index) {
  const Json& v = VolumeAt(m, index);
  if (!v.value("present", true)) return false;
  if (v.contains("extents"))
    for (const Json& e : v["extents"]) {
      int64_t disk = e.value("disk", int64_t{-1});
      if (disk >= 0 && !DiskNodeByNumber(m, disk)) return false;
    }
  return true;
}

// Returns the GUID in one fixed spelling, however the description writes it, or an empty string
// when it cannot be read.
std::string VolumeGuid(const Json& volume) {
  auto g = ParseGuid(volume.value("guid", std::string()));
  return g ? GuidText(*g) : std::string();
}

std::string VolumeName(const Json& volume) { return "\\\\?\\Volume" + VolumeGuid(volume) + "\\"; }

// Compares parsed values, so case and braces do not matter. Volumes that are not present are
// passed over.
std::optional<size_t> VolumeByGuid(const Json& m, const std::string& guid) {
  auto wanted = ParseGuid(guid);
  if (!wanted) return std::nullopt;
  for (size_t i = 0; i < VolumeCount(m); ++i) {
    auto g = ParseGuid(VolumeAt(m, i).value("guid", std::string()));
    if (g && *g == *wanted && IsVolumePresent(m, i)) return i;
  }
  return std::nullopt;
}

// An extent may name a partition or give its own offset and length.
std::vector<VolumeExtent> ExtentsOf(const Json& m, const Json& volume) {
  std::vector<VolumeExtent> out;
  if (!volume.contains("extents")) return out;
  for (const Json& e : volume["extents"]) {
    VolumeExtent x;
    x.disk = e.value("disk", int64_t{-1});
    x.partition = static_cast<uint32_t>(Number(e, "partition"));
    x.offset = Number(e, "offset");
    x.length = Number(e, "length");
    if (x.partition != 0)
      if (auto node = DiskNodeByNumber(m, x.disk)) {
        // The layout is held in a local variable because the pointer found next leads into it.
        const DiskLayout layout = LayoutOf(m, *node);
        if (const PartitionEntry* p = FindPartition(layout, x.partition)) {
          // The partition's place on the disk replaces the numbers written in the extent, so the
          // volume follows when the partition is moved or resized. If the disk or partition is not
          // found, the extent's own numbers stay.
          x.offset = p->start;
          x.length = p->length;
        }
      }
    out.push_back(x);
  }
  return out;
}

// A described total wins; otherwise the extents are added up, so a volume spanning two partitions
// has the size of both.
uint64_t TotalBytes(const Json& m, const Json& volume) {
  if (volume.contains("totalBytes") && IsCount(volume["totalBytes"]))
    return volume["totalBytes"].get<uint64_t>();
  uint64_t total = 0;
  for (const auto& e : ExtentsOf(m, volume)) total += e.length;
  return total;
}

// The first extent whose disk is present decides. The volume's own "sectorSize" counts only when
// no such disk exists.
uint32_t SectorSizeOf(const Json& m, const Json& volume) {
  for (const auto& e : ExtentsOf(m, volume))
    if (auto node = DiskNodeByNumber(m, e.disk)) return DiskOf(m, *node).sectorSize;
  return static_cast<uint32_t>(Number(volume, "sectorSize", 512));
}

uint32_t DriveTypeOf(const Json& m, const Json& volume) {
  const std::string type = ToLower(volume.value("driveType", std::string()));
  if (type == "fixed") return DRIVE_FIXED;
  if (type == "removable") return DRIVE_REMOVABLE;
  if (type == "cdrom") return DRIVE_CDROM;
  if (type == "ramdisk") return DRIVE_RAMDISK;
  // Without a known "driveType" the disks decide, and a single removable one makes the volume
  // removable.
  for (const auto& e : ExtentsOf(m, volume))
    if (auto node = DiskNodeByNumber(m, e.disk))
      if (DiskOf(m, *node).removable) return DRIVE_REMOVABLE;
  return DRIVE_FIXED;
}

// The default name comes from the position in the list, index 0 giving \Device\HarddiskVolume1.
// When an earlier volume is erased the default names of later ones shift; a volume with "ntName"
// keeps its name.
std::string NtNameOf(const Json& m, size_t index) {
  const Json& v = VolumeAt(m, index);
  if (v.contains("ntName") && v["ntName"].is_string()) return v["ntName"].get<std::string>();
  return "\\Device\\HarddiskVolume" + std::to_string(index + 1);
}

std::vector<std::string> MountPointsOf(const Json& volume) {
  std::vector<std::string> out;
  if (volume.contains("mountPoints"))
    for (const Json& p : volume["mountPoints"])
      if (p.is_string()) out.push_back(p.get<std::string>());
  return out;
}

// The folder on the host that holds the volume's files. ValidateStorage requires a GUID per
// volume, and the default folder depends on it: an empty GUID would name the "volumes" folder that
// all of them share.
std::filesystem::path FolderOf(const std::filesystem::path& machineFolder, const Json& volume) {
  if (volume.contains("folder") && volume["folder"].is_string()) return machineFolder / volume["folder"].get<std::string>();
  std::string guid = VolumeGuid(volume);
  // Removes the braces, so the folder is named by the bare GUID.
  if (guid.size() > 2) guid = guid.substr(1, guid.size() - 2);
  return machineFolder / "volumes" / guid;
}

uint64_t UsedBytes(const std::filesystem::path& machineFolder, const Json& volume) {
  // The described figure is a base to which the real files are added: 100 described bytes and
  // files of 10 and 20 give 130. Without a folder the base is the answer.
  uint64_t used = Number(volume, "usedBytes");
  std::error_code ec;
  std::filesystem::path folder = FolderOf(machineFolder, volume);
  if (!std::filesystem::is_directory(folder, ec)) return used;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec)) used += it->file_size(ec);
  return used;
}

std::vector<std::string> VolumeInterfacePaths(const Json& m) {
  std::vector<std::string> out;
  for (size_t i = 0; i < VolumeCount(m); ++i) {
    const std::string guid = VolumeGuid(VolumeAt(m, i));
    if (!guid.empty() && IsVolumePresent(m, i))
      out.push_back("\\\\?\\STORAGE#Volume#" + guid + "#" + kVolumeInterfaceClass);
  }
  return out;
}

// Gives positions in ascending order, which MountRewritten needs to tell the first volume on a
// disk. Volumes that are not present are listed too.
std::vector<size_t> VolumesOnDisk(const Json& m, int64_t number) {
  std::vector<size_t> out;
  for (size_t i = 0; i < VolumeCount(m); ++i)
    for (const auto& e : ExtentsOf(m, VolumeAt(m, i)))
      if (e.disk == number) {
        out.push_back(i);
        // A volume with two extents on this disk must be listed once.
        break;
      }
  return out;
}

// Accepts just the volume name, with or without one closing backslash. A longer path is refused,
// so callers cut it to 48 characters first: 4 for the prefix, 6 for "Volume" and 38 for the GUID.
// The trailing pointer may be null and is written only on success.
std::optional<std::string> VolumeGuidOfName(const std::string& name, bool* trailing) {
  if (name.size() < 4 || name[0] != '\\' || name[1] != '\\' || (name[2] != '?' && name[2] != '.') || name[3] != '\\')
    return std::nullopt;
  std::string rest = name.substr(4);
  if (rest.size() < 6 + 38 || !EqualsNoCase(rest.substr(0, 6), "volume")) return std::nullopt;
  std::string guid = rest.substr(6, 38);
  std::string after = rest.substr(44);
  if (!ParseGuid(guid) || guid.front() != '{' || (after != "" && after != "\\")) return std::nullopt;
  if (trailing) *trailing = after == "\\";
  return guid;
}

std::string NormalisePath(const std::string& path, const std::string& currentDirectory) {
  if (path.rfind("\\\\?\\", 0) == 0) {
    // Taken as it stands; a component this layer cannot map faithfully is refused.
    std::string rest = path.substr(4);
    std::vector<std::string> parts = Split(rest, '\\');
    for (size_t i = 0; i < parts.size(); ++i) {
      const std::string& c = parts[i];
      if (c == "." || c == ".." || (c.empty() && i + 1 < parts.size()) || c.find('/') != std::string::npos) return {};
    }
    return path;
  }
  std::string p = path;
  std::replace(p.begin(), p.end(), '/', '\\');
  std::string prefix;
  if (p.rfind("\\\\.\\", 0) == 0) {
    // A volume GUID name has no "." or ".." to resolve.
    if (Storage::VolumeGuidOfName(p.substr(0, 4 + 6 + 38))) return p;
    // The prefix is set aside and put back at the end, so \\.\c:\a\..\b becomes \\.\C:\b by the
    // same steps as a plain path.
    prefix = "\\\\.\\";
    p = p.substr(4);
  } else if (p.rfind("\\\\", 0) == 0) {
    return {};  // UNC
  }
  // Noted now because Collapse drops empty components and could no longer tell.
  const bool trailing = !p.empty() && p.back() == '\\';
  if (IsDriveLetterRoot(p, 0)) {
    std::string drive = Upper(p.substr(0, 2));
    std::string rest = p.substr(2);
    if (!rest.empty() && rest[0] != '\\') {
      // "C:dir" is relative to the current directory when that is on the same drive.
      std::string cur = NormalisePath(currentDirectory, "C:\\");
      // With C:\work as current directory, "C:dir\f" becomes C:\work\dir\f. On another drive
      // nothing is put in front, so "D:f" becomes D:\f.
      if (EqualsNoCase(cur.substr(0, 2), drive)) rest = cur.substr(2) + "\\" + rest;
    }
    std::string out = Collapse(drive, rest, trailing);
    return out.empty() ? out : prefix + out;
  }
  if (!prefix.empty()) return {};
  // The current directory may itself need normalising. This recursion ends because its own base,
  // "C:\", is already absolute.
  std::string cur = NormalisePath(currentDirectory, "C:\\");
  if (cur.empty()) return {};
  // A path that starts with a backslash takes only the drive from the current directory. Others
  // are joined to all of it: "..\b" in C:\work gives C:\b.
  if (!p.empty() && p[0] == '\\') return Collapse(cur.substr(0, 2), p, trailing);
  return Collapse(cur.substr(0, 2), cur.substr(2) + "\\" + p, trailing);
}

// Expects a path as NormalisePath returns it and gives the volume's index with the path inside the
// volume, without a leading backslash. An empty rest means the root of the volume.
std::optional<VolumePath> ResolveVolumePath(const Json& m, const std::string& path) {
  if (path.empty()) return std::nullopt;
  bool trailing = false;
  // \\?\Volume{GUID}\rest
  if (path.size() >= 4 + 6 + 38) {
    std::string head = path.substr(0, 4 + 6 + 38);
    if (auto guid = VolumeGuidOfName(head, &trailing)) {
      std::string after = path.substr(head.size());
      // Without the backslash the name means the volume itself and not a directory on it, so it is
      // no path to resolve.
      if (after.empty() || after[0] != '\\') return std::nullopt;
      auto index = VolumeByGuid(m, *guid);
      if (!index) return std::nullopt;
      return VolumePath{*index, after.substr(1)};
    }
  }
  std::string p = path;
  if (p.rfind("\\\\?\\", 0) == 0 || p.rfind("\\\\.\\", 0) == 0) p = p.substr(4);
  if (!IsDriveLetterRoot(p, 0)) return std::nullopt;
  std::string upper = Upper(p);
  // Mount points end in a backslash. Adding one here lets C:\mnt match the mount point C:\mnt\,
  // while C:\mntx still does not.
  if (upper.back() != '\\') upper += '\\';
  std::optional<VolumePath> best;
  size_t bestLength = 0;
  for (size_t i = 0; i < VolumeCount(m); ++i) {
    if (!IsVolumePresent(m, i)) continue;
    for (const std::string& mount : MountPointsOf(VolumeAt(m, i))) {
      std::string u = Upper(mount);
      if (u.size() > bestLength && upper.rfind(u, 0) == 0) {
        bestLength = u.size();
        // Cut from the original text to keep its case. The path can be one character shorter than
        // the mount point, as C:\mnt is than C:\mnt\, and substr would throw for a start beyond
        // the end.
        std::string rest = p.size() > u.size() ? p.substr(u.size()) : std::string();
        if (!rest.empty() && rest.back() == '\\') rest.pop_back();
        best = VolumePath{i, rest};
      }
    }
  }
  return best;
}

std::string CurrentDirectory(const Json& m) {
  if (m.contains("process") && m["process"].contains("currentDirectory") && m["process"]["currentDirectory"].is_string())
    return m["process"]["currentDirectory"].get<std::string>();
  return "C:\\";
}

namespace {
// The order decides which error a volume with several obstacles reports: offline first, then
// locked, then lacking a known file system. A dismounted state is no error here, because
// AdmitFileAccess mounts such a volume again.
uint32_t FileAccessError(const Json& v) {
  const std::string state = v.value("state", std::string("online"));
  if (state == "offline") return ERROR_NOT_READY;
  if (v.contains("lockedBy") && !v["lockedBy"].is_null()) return ERROR_ACCESS_DENIED;
  if (!v.contains("fileSystem") || ToLower(v["fileSystem"].get<std::string>()) == "raw") return ERROR_UNRECOGNIZED_VOLUME;
  return ERROR_SUCCESS;
}
}  // namespace

namespace {
// These names become folders on the host, so separators, "." and ".." are refused to keep them
// directly inside the volume's folder. The cast keeps bytes from 0x80 up from looking like
// negative control characters.
bool IsPlainName(const std::string& n) {
  if (n.empty() || n == "." || n == ".." || n.size() > 255) return false;
  for (char c : n)
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}
}  // namespace

// Reports the present state without changing it: a dismounted volume gives false here, even if the
// next access would mount it.
bool IsMounted(const Json& v) {
  if (v.value("state", std::string("online")) != "online") return false;
  if (v.contains("lockedBy") && !v["lockedBy"].is_null()) return false;
  return v.contains("fileSystem") && ToLower(v["fileSystem"].get<std::string>()) != "raw";
}

// Removes the layouts of the drive's disks and the volumes that lie on them. An nsid of 0 means
// all namespaces of the drive; a disk that names none belongs to namespace 1.
void ForgetMedia(Json& m, const std::string& driveId, uint32_t nsid) {
  // The disks and volumes are not the drive's own state.
  WidenChange();
  if (!m.contains("devices") || !m["devices"].is_array()) return;
  std::vector<int64_t> disks;
  for (Json& node : m["devices"]) {
    if (!node.is_object() || node.value("drive", std::string()) != driveId || !node.contains("diskNumber")) continue;
    if (nsid != 0 && node.value("nsid", uint32_t{1}) != nsid) continue;
    node.erase("layout");
    if (node["diskNumber"].is_number_integer()) disks.push_back(node["diskNumber"].get<int64_t>());
  }
  if (disks.empty() || !m.contains("volumes") || !m["volumes"].is_array()) return;
  // All positions are collected before anything is erased, since VolumesOnDisk gives positions in
  // the unchanged list.
  std::vector<size_t> gone;
  for (int64_t disk : disks)
    for (size_t index : VolumesOnDisk(m, disk)) gone.push_back(index);
  // A volume that spans two of these disks is found twice and must be erased once.
  std::sort(gone.begin(), gone.end());
  gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
  // Erases from the back so that the remaining positions stay right: for 1 and 3, erasing 1 first
  // would move volume 3 to position 2.
  for (auto it = gone.rbegin(); it != gone.rend(); ++it) m["volumes"].erase(*it);
}

// Reads a volume header from raw bytes: an 8-byte mark, then JSON text closed by a zero byte, all
// within the first 4096 bytes. Anything else gives a null "fileSystem", which MountRewritten takes
// as nothing to mount.
Json MediaOfFirstSector(const uint8_t* bytes, size_t length) {
  static const char kMagic[] = "SIMVOL1\n";
  const size_t limit = std::min<size_t>(length, 4096);
  Json none = Json{{"fileSystem", nullptr}};
  // The length test comes first: it keeps memcmp inside the buffer and the subtraction on the next
  // line from wrapping.
  if (limit < 8 || std::memcmp(bytes, kMagic, 8) != 0) return none;
  const auto* end = static_cast<const uint8_t*>(std::memchr(bytes + 8, 0, limit - 8));
  if (!end) return none;
  // With exceptions turned off, broken JSON gives a discarded value, which the is_object test then
  // refuses.
  Json parsed = Json::parse(bytes + 8, end, nullptr, false);
  if (!parsed.is_object() || !parsed.contains("fileSystem") || !parsed["fileSystem"].is_string()) return none;
  Json media{{"fileSystem", parsed["fileSystem"]}, {"label", parsed.value("label", std::string())}};
  Json folders = Json::array();
  // Unsuitable folder names are left out one by one and do not make the whole header invalid.
  if (parsed.contains("folders") && parsed["folders"].is_array())
    for (const Json& f : parsed["folders"])
      if (f.is_string() && IsPlainName(f.get<std::string>())) folders.push_back(f);
  media["folders"] = folders;
  return media;
}

namespace {

// A rewritten volume mounts what its media now hold.
void MountRewritten(const std::filesystem::path& machineFolder, Json& m, size_t index) {
  Json& v = m["volumes"][index];
  // Clearing the mark makes this happen once per rewrite; the next access must not delete files
  // created since.
  v.erase("rewritten");
  std::error_code ec;
  const std::filesystem::path folder = FolderOf(machineFolder, v);
  // The old files belonged to the former file system, so they go together with the described
  // "usedBytes".
  std::filesystem::remove_all(folder, ec);
  v.erase("usedBytes");
  Json media = Json{{"fileSystem", nullptr}};
  bool first = false;
  const auto extents = ExtentsOf(m, v);
  if (!extents.empty())
    if (auto node = DiskNodeByNumber(m, extents[0].disk)) {
      if (m["devices"][*node].contains("media")) media = m["devices"][*node]["media"];
      const auto onDisk = VolumesOnDisk(m, extents[0].disk);
      // The media describe what the start of the disk holds, so just the first volume on the disk
      // takes them over. Others on the same disk end up without a file system.
      first = !onDisk.empty() && onDisk.front() == index;
    }
  if (!first || media["fileSystem"].is_null()) {
    // Without "fileSystem" the volume answers later accesses with ERROR_UNRECOGNIZED_VOLUME.
    v.erase("fileSystem");
    v.erase("label");
    return;
  }
  v["fileSystem"] = media["fileSystem"];
  v["label"] = media.value("label", std::string());
  std::filesystem::create_directories(folder, ec);
  for (const Json& f : media["folders"]) std::filesystem::create_directories(folder / f.get<std::string>(), ec);
}

}  // namespace

// To be called before files on a volume are used; returns 0 or a Windows error code. It first
// mounts a rewritten volume, then checks for obstacles, then brings a dismounted volume back
// online. The description is opened for change only when there is something to change.
uint32_t AdmitFileAccess(Machine& machine, size_t volume) {
  // An offline or locked volume keeps its "rewritten" mark, so the new media are mounted at the
  // first access after that state has ended.
  bool rewritten = machine.Read([&](const Json& m) {
    return volume < VolumeCount(m) && VolumeAt(m, volume).value("rewritten", false) &&
           VolumeAt(m, volume).value("state", std::string("online")) != "offline" &&
           !(VolumeAt(m, volume).contains("lockedBy") && !VolumeAt(m, volume)["lockedBy"].is_null());
  });
  if (rewritten)
    machine.Modify([&](Json& m) {
      MountRewritten(machine.Folder(), m, volume);
      m["volumes"][volume]["state"] = "online";
    });
  // Set inside the read below and acted on after it, and only when there is no error: a dismounted
  // volume without a file system stays dismounted.
  bool remount = false;
  uint32_t error = machine.Read([&](const Json& m) {
    if (volume >= VolumeCount(m)) return uint32_t{ERROR_PATH_NOT_FOUND};
    remount = VolumeAt(m, volume).value("state", std::string("online")) == "dismounted";
    return FileAccessError(VolumeAt(m, volume));
  });
  // A dismounted volume mounts again on the next access.
  if (!error && remount) machine.Modify([&](Json& m) { m["volumes"][volume]["state"] = "online"; });
  return error;
}

// An empty function takes the counter away, after which OpenFilesUnder reports 0.
void SetOpenFileCounter(std::function<size_t(const std::filesystem::path&)> counter) {
  std::lock_guard<std::mutex> g(g_counterMutex);
  g_openFileCounter = std::move(counter);
}

// The counter runs under the lock, so once SetOpenFileCounter has returned, the former counter is
// no longer running.
size_t OpenFilesUnder(const std::filesystem::path& folder) {
  std::lock_guard<std::mutex> g(g_counterMutex);
  return g_openFileCounter ? g_openFileCounter(folder) : 0;
}

}  // namespace Storage

namespace {

bool IsMountPointText(const std::string& s) {
  if (s.size() < 3 || !IsDriveLetterRoot(s, 0) || s[2] != '\\' || s.back() != '\\') return false;
  // Cuts off the drive root and the closing backslash: "C:\mnt\a\" has 9 characters and leaves the
  // 5 of "mnt\a".
  std::vector<std::string> parts = Split(s.substr(3, s.size() - 4), '\\');
  // A bare root splits into one empty part, which the loop would refuse, so it is accepted before
  // that.
  if (s.size() == 3) return true;
  for (const std::string& c : parts)
    if (c.empty() || c == "." || c == ".." || c.find('/') != std::string::npos) return false;
  return true;
}

// FolderOf appends this text to the machine folder. An absolute path would replace that folder and
// ".." would climb out of it, and MountRewritten deletes whatever folder results.
bool IsSafeFolder(const std::string& f) {
  if (f.empty() || f.front() == '/' || f.find('\\') != std::string::npos) return false;
  for (const std::string& c : Split(f, '/'))
    if (c == "..") return false;
  return true;
}

// Count refuses negative numbers, Integer allows them. CountOrString is for fields such as
// "busType" that may be given either way.
enum class Kind { Count, Integer, Bool, String, Object, Array, CountOrString };

bool IsKind(const Json& j, Kind k) {
  switch (k) {
    case Kind::Count: return IsCount(j);
    case Kind::Integer: return j.is_number_integer();
    case Kind::Bool: return j.is_boolean();
    case Kind::String: return j.is_string();
    case Kind::Object: return j.is_object();
    case Kind::Array: return j.is_array();
    case Kind::CountOrString: return IsCount(j) || j.is_string();
  }
  return false;
}

// The words complete the sentence built in CheckFields, as in: "label" is not a string.
const char* KindName(Kind k) {
  switch (k) {
    case Kind::Count: return "a whole number";
    case Kind::Integer: return "an integer";
    case Kind::Bool: return "true or false";
    case Kind::String: return "a string";
    case Kind::Object: return "an object";
    case Kind::Array: return "a list";
    case Kind::CountOrString: return "a number or a name";
  }
  return "";
}

// The fields of an object that the storage model reads, each of its kind when present.
std::string CheckFields(const Json& obj, const std::string& where, std::initializer_list<std::pair<const char*, Kind>> fields) {
  // Reports the first fault, or an empty string for none; absent fields pass. A value that is not
  // an object has no keys and passes too, so where an object is required, as for "os", the caller
  // tests that itself.
  for (const auto& [key, kind] : fields)
    if (obj.contains(key) && !IsKind(obj[key], kind))
      return where + ": \"" + key + "\" is not " + KindName(kind);
  return {};
}

// Injected faults: {"on": text, "error": n, "count": n, "skip": n}.
std::string CheckFaults(const Json& faults, const std::string& where) {
  if (!faults.is_array()) return where + ": \"faults\" is not a list";
  for (const Json& f : faults) {
    if (!f.is_object()) return where + ": a fault is not an object";
    std::string fault = CheckFields(f, where + " fault", {{"on", Kind::String}, {"error", Kind::Count},
                                                           {"count", Kind::Integer}, {"skip", Kind::Count}});
    if (!fault.empty()) return fault;
  }
  return {};
}

std::string CheckDisk(const Json& d) {
  // Needs a string "id"; ValidateStorage passes over devices without one before it calls this.
  const std::string where = "device \"" + d["id"].get<std::string>() + "\"";
  std::string fault = CheckFields(d, where, {{"diskNumber", Kind::Count}, {"sizeBytes", Kind::Count},
                                             {"sectorSize", Kind::Count}, {"physicalSectorSize", Kind::Count},
                                             {"removable", Kind::Bool}, {"busType", Kind::CountOrString},
                                             {"trimEnabled", Kind::Bool}, {"seekPenalty", Kind::Bool},
                                             {"deviceType", Kind::Count}, {"scsiDeviceType", Kind::Count},
                                             {"scsiPort", Kind::Count}, {"propertiesUpdated", Kind::Count},
                                             {"scsiAddress", Kind::Object}, {"storage", Kind::Object},
                                             {"removeVeto", Kind::Object}});
  if (!fault.empty()) return fault;
  // Each nested object is checked only while no fault has been found, so the first message is the
  // one returned.
  if (d.contains("scsiAddress"))
    fault = CheckFields(d["scsiAddress"], where + " scsiAddress",
                        {{"path", Kind::Count}, {"target", Kind::Count}, {"lun", Kind::Count}});
  if (fault.empty() && d.contains("storage"))
    fault = CheckFields(d["storage"], where + " storage",
                        {{"vendorId", Kind::String}, {"productId", Kind::String}, {"productRevision", Kind::String},
                         {"serialNumber", Kind::String}});
  if (fault.empty() && d.contains("removeVeto"))
    fault = CheckFields(d["removeVeto"], where + " removeVeto", {{"type", Kind::Count}, {"name", Kind::String}});
  return fault;
}

// The process, Windows and injected-call facts the layer above reads.
std::string CheckSystem(const Json& m) {
  if (m.contains("process")) {
    std::string fault = CheckFields(m["process"], "\"process\"", {{"administrator", Kind::Bool},
                                                                    {"currentDirectory", Kind::String},
                                                                    {"privileges", Kind::Array}});
    if (!fault.empty()) return fault;
  }
  if (m.contains("os")) {
    if (!m["os"].is_object()) return "\"os\" is not an object";
    std::string fault = CheckFields(m["os"], "\"os\"", {{"major", Kind::Count}, {"minor", Kind::Count},
                                                          {"build", Kind::Count}, {"servicePack", Kind::String},
                                                          {"systemDirectory", Kind::String},
                                                          {"exitWindowsEx", Kind::Array}});
    if (!fault.empty()) return fault;
  }
  if (m.contains("apiFaults")) {
    if (!m["apiFaults"].is_object()) return "\"apiFaults\" is not an object";
    for (auto& [name, f] : m["apiFaults"].items()) {
      // A fault may be written as a bare error number or as an object that adds a count.
      if (IsCount(f)) continue;
      if (!f.is_object()) return "apiFaults \"" + name + "\" is not an error number or an object";
      std::string fault = CheckFields(f, "apiFaults \"" + name + "\"", {{"error", Kind::Count}, {"count", Kind::Integer}});
      if (!fault.empty()) return fault;
    }
  }
  return {};
}

std::string CheckLayout(const Json& d) {
  const std::string id = d["id"].get<std::string>();
  const Json& l = d["layout"];
  if (!l.is_object()) return "device \"" + id + "\": \"layout\" is not an object";
  if (std::string fault = CheckFields(l, "device \"" + id + "\" layout",
                                      {{"style", Kind::String}, {"diskId", Kind::String}, {"signature", Kind::Count}});
      !fault.empty())
    return fault;
  // A missing style means raw, as in LayoutOf, so the check and the reader agree on it.
  const std::string style = ToLower(l.value("style", std::string("raw")));
  if (style != "gpt" && style != "mbr" && style != "raw")
    return "device \"" + id + "\": layout style \"" + style + "\" is not gpt, mbr or raw";
  if (!l.contains("partitions")) return {};
  if (!l["partitions"].is_array()) return "device \"" + id + "\": layout \"partitions\" is not a list";
  for (const Json& p : l["partitions"]) {
    if (!p.is_object()) return "device \"" + id + "\": a partition is not an object";
    if (std::string fault = CheckFields(p, "device \"" + id + "\" partition",
                                        {{"name", Kind::String}, {"boot", Kind::Bool}, {"id", Kind::String}});
        !fault.empty())
      return fault;
    // Must come before the type is read as a string below, because value() throws when the stored
    // kind differs.
    if (style == "gpt" && p.contains("type") && !p["type"].is_string())
      return "device \"" + id + "\": partition type is not a GUID";
    for (const char* key : {"start", "length", "attributes"})
      if (p.contains(key) && !IsCount(p[key]))
        return "device \"" + id + "\": partition \"" + key + "\" is not a whole number";
    if (style == "gpt") {
      std::string type = p.value("type", std::string("basic"));
      if (!AliasOf(type) && !Storage::ParseGuid(type))
        return "device \"" + id + "\": partition type \"" + type + "\" is not a GUID";
      if (p.contains("id") && (!p["id"].is_string() || !Storage::ParseGuid(p["id"].get<std::string>())))
        return "device \"" + id + "\": partition \"id\" is not a GUID";
    } else if (style == "mbr") {
      // MbrLayout narrows the type to one byte, where 263 would turn into 7, so larger numbers are
      // refused here.
      if (p.contains("type") && (!IsCount(p["type"]) || p["type"].get<uint64_t>() > 255))
        return "device \"" + id + "\": an MBR partition type is not a byte";
    }
  }
  return {};
}

// The two sets are carried from volume to volume by ValidateStorage; through them a GUID or mount
// point used by an earlier volume is noticed.
std::string CheckVolume(const Json& v, size_t i, std::set<std::string>& guids, std::set<std::string>& mounts) {
  const std::string where = "volumes[" + std::to_string(i) + "]";
  if (!v.is_object()) return where + " is not an object";
  auto guid = v.contains("guid") && v["guid"].is_string() ? Storage::ParseGuid(v["guid"].get<std::string>()) : std::nullopt;
  if (!guid) return where + " has no valid \"guid\"";
  // The printed form is compared, so the same GUID in other case or without braces still counts as
  // used twice.
  if (!guids.insert(Storage::GuidText(*guid)).second) return where + ": guid is used twice";
  if (v.contains("mountPoints")) {
    if (!v["mountPoints"].is_array()) return where + ": \"mountPoints\" is not a list";
    for (const Json& p : v["mountPoints"]) {
      if (!p.is_string() || !IsMountPointText(p.get<std::string>()))
        return where + ": a mount point is not a drive root or folder path ending in a backslash";
      std::string key = ToLower(p.get<std::string>());
      if (!mounts.insert(key).second) return where + ": mount point " + p.get<std::string>() + " is used twice";
    }
  }
  if (v.contains("folder") && (!v["folder"].is_string() || !IsSafeFolder(v["folder"].get<std::string>())))
    return where + ": \"folder\" must be a relative path inside the machine folder";
  if (v.contains("extents")) {
    if (!v["extents"].is_array()) return where + ": \"extents\" is not a list";
    for (const Json& e : v["extents"]) {
      // Here -1 is valid and means an extent on no disk; lower numbers are refused.
      if (!e.is_object() || !e.contains("disk") || !e["disk"].is_number_integer() || e["disk"].get<int64_t>() < -1)
        return where + ": an extent has no \"disk\" number";
      for (const char* key : {"partition", "offset", "length"})
        if (e.contains(key) && !IsCount(e[key]))
          return where + ": extent \"" + key + "\" is not a whole number";
    }
  }
  for (const char* key : {"totalBytes", "usedBytes", "clusterBytes", "openFiles", "serial"})
    if (v.contains(key) && !IsCount(v[key])) return where + ": \"" + key + "\" is not a whole number";
  // The loop above has already shown this to be a whole number, so reading it cannot throw.
  if (v.contains("clusterBytes") && v["clusterBytes"].get<uint64_t>() == 0) return where + ": \"clusterBytes\" is 0";
  static const std::set<std::string> kStates{"online", "dismounted", "offline"};
  if (v.contains("state") && (!v["state"].is_string() || !kStates.count(v["state"].get<std::string>())))
    return where + ": \"state\" is not online, dismounted or offline";
  static const std::set<std::string> kTypes{"fixed", "removable", "cdrom", "ramdisk"};
  if (v.contains("driveType") && (!v["driveType"].is_string() || !kTypes.count(v["driveType"].get<std::string>())))
    return where + ": \"driveType\" is not fixed, removable, cdrom or ramdisk";
  // FileAccessError and IsMounted read "fileSystem" as a string without a test and would throw on
  // another kind.
  for (const char* key : {"label", "fileSystem", "ntName", "lockedBy"})
    if (v.contains(key) && !v[key].is_string()) return where + ": \"" + key + "\" is not a string";
  if (std::string fault = CheckFields(v, where, {{"present", Kind::Bool}, {"system", Kind::Bool}, {"pageFile", Kind::Bool},
                                                 {"sectorSize", Kind::Count}});
      !fault.empty())
    return fault;
  if (v.contains("faults")) return CheckFaults(v["faults"], where);
  return {};
}

}  // namespace

// Returns the text of the first fault found, or an empty string when the description can be used.
std::string ValidateStorage(const Json& m) {
  if (std::string fault = CheckSystem(m); !fault.empty()) return fault;
  if (m.contains("devices") && m["devices"].is_array())
    for (const Json& d : m["devices"]) {
      // Devices without a string "id" are passed over without a message, since the checks below
      // put the id into theirs.
      if (!d.is_object() || !d.contains("id") || !d["id"].is_string()) continue;
      std::string fault = CheckDisk(d);
      if (fault.empty() && d.contains("layout")) fault = CheckLayout(d);
      if (!fault.empty()) return fault;
    }
  if (!m.contains("volumes")) return {};
  if (!m["volumes"].is_array()) return "\"volumes\" is not a list";
  // Declared outside the loop so that duplicates are found across all volumes.
  std::set<std::string> guids, mounts;
  size_t i = 0;
  for (const Json& v : m["volumes"]) {
    std::string fault = CheckVolume(v, i++, guids, mounts);
    if (!fault.empty()) return fault;
  }
  return {};
}

}  // namespace sim
