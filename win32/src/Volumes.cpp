// Volume enumeration, mount points, volume information, free space, drive types and DOS
// device names over the simulated machine's volumes.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <vector>

#include "ApiFaults.h"
#include "DeviceTree.h"
#include "Files.h"
#include "HandleTable.h"
#include "StorageModel.h"
#include "Text.h"
#include "windows.h"

namespace win32impl {
namespace {

namespace St = sim::Storage;

// One enumeration in progress. The names are copied when the search starts, so volumes that come
// or go later don't shift the position of a search already running. `next` is the index of the
// name the next call hands out.
struct VolumeSearch : KernelObject {
  std::vector<std::string> names;
  size_t next = 0;
};

// Lets a failing path set the last error and leave in one return statement. The type of `value`
// decides the type returned, hence the DWORD{0} and UINT{0} at some callers.
template <class T>
T Fail(DWORD error, T value) {
  SetLastError(error);
  return value;
}

// Null and empty text both come back empty. A caller for which null has a meaning of its own has
// to test the original pointer again after the conversion.
std::string Narrow(LPCWSTR text) { return text ? ToUtf8(text) : std::string(); }

// Copies a text with its terminator into a caller's buffer of `room` characters.
template <class C>
bool CopyOut(const std::basic_string<C>& text, C* buffer, DWORD room) {
  // The terminator counts: a text of 3 characters needs a room of 4. When it doesn't fit, the
  // buffer is left untouched.
  if (!buffer || room < text.size() + 1) return false;
  std::copy(text.begin(), text.end(), buffer);
  buffer[text.size()] = 0;
  return true;
}

std::u16string Wide(const std::string& s) { return ToUtf16(s); }

// ---- roots

enum class RootKind { Volume, NotRoot, NoVolume, BadName };
// `volume` has a meaning for Volume and NotRoot alone. A default Root says NoVolume, which is what
// ResolveRoot returns when a path resolves to nothing.
struct Root {
  RootKind kind = RootKind::NoVolume;
  size_t volume = 0;
};

// What a root path names. No path (or an empty one) is the root of the current directory.
Root ResolveRoot(const sim::Json& m, const char* path, bool needTrailingBackslash) {
  std::string p = path ? path : "";
  if (p.empty()) {
    // The current directory may lie deep inside its volume; what is left below the mount point is
    // ignored here, so the answer is still the volume's root.
    auto on = St::ResolveVolumePath(m, St::NormalisePath(St::CurrentDirectory(m), "C:\\"));
    return on ? Root{RootKind::Volume, on->volume} : Root{};
  }
  // A bare drive such as "C:" is let through without its backslash. "C:\mnt" is not, and ends as
  // BadName when the caller asks for the trailing backslash; a forward slash serves as well.
  const bool driveOnly = p.size() == 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':';
  if (needTrailingBackslash && !driveOnly && p.back() != '\\' && p.back() != '/') return Root{RootKind::BadName};
  const std::string full = St::NormalisePath(p, St::CurrentDirectory(m));
  if (full.empty()) return Root{RootKind::BadName};
  auto on = St::ResolveVolumePath(m, full);
  if (!on) return Root{};
  // `rest` is what remains of the path below the mount point. Nothing left means the path is the
  // mount point itself; a folder further down gives NotRoot, with the volume still filled in.
  return Root{on->rest.empty() ? RootKind::Volume : RootKind::NotRoot, on->volume};
}

// Meant for the kinds that are not Volume. The default branch is the one that serves NoVolume.
DWORD RootError(RootKind kind) {
  switch (kind) {
    case RootKind::NotRoot: return ERROR_DIR_NOT_ROOT;
    case RootKind::BadName: return ERROR_INVALID_NAME;
    default: return ERROR_PATH_NOT_FOUND;
  }
}

// The volume's file system, or the error its state gives.
DWORD FileSystemError(const sim::Json& v) {
  // A volume with no state counts as online. This test comes first, so an offline volume without a
  // file system reports that it is not ready rather than unrecognized.
  if (v.value("state", std::string("online")) == "offline") return ERROR_NOT_READY;
  // Success therefore promises that "fileSystem" is there and is not raw, in whatever letter case.
  // ReadVolumeFacts reads the field on the strength of that.
  if (!v.contains("fileSystem") || sim::ToLower(v["fileSystem"].get<std::string>()) == "raw")
    return ERROR_UNRECOGNIZED_VOLUME;
  return ERROR_SUCCESS;
}

// Uses the serial the machine states, else folds one out of the GUID, so that a volume keeps the
// same number from call to call. Data1 0x12345678, Data2 0x9ABC and Data3 0xDEF0 give 0x12345678 ^
// 0x9ABC0000 ^ 0xDEF0 = 0x88888888. With no readable GUID the serial is 0.
DWORD SerialOf(const sim::Json& v) {
  // A serial that is not stored as an integer, a text for instance, is passed over and the GUID
  // decides.
  if (v.contains("serial") && v["serial"].is_number_integer()) return v["serial"].get<uint32_t>();
  auto g = St::ParseGuid(v.value("guid", std::string()));
  return g ? g->Data1 ^ (uint32_t(g->Data2) << 16) ^ g->Data3 : 0;
}

// NTFS is recognised in any letter case and gets the full set; any other file system name gets the
// two basic flags.
DWORD FlagsOf(const std::string& fileSystem) {
  if (sim::ToLower(fileSystem) == "ntfs")
    return FILE_CASE_SENSITIVE_SEARCH | FILE_CASE_PRESERVED_NAMES | FILE_UNICODE_ON_DISK | FILE_PERSISTENT_ACLS |
           FILE_VOLUME_QUOTAS | FILE_SUPPORTS_SPARSE_FILES;
  return FILE_CASE_PRESERVED_NAMES | FILE_UNICODE_ON_DISK;
}

// Holds copies of the values, so text conversion and buffer checks can run after the read of the
// machine has ended.
struct VolumeFacts {
  std::string label, fileSystem;
  DWORD serial = 0, flags = 0;
};

// Returns ERROR_SUCCESS (0) or the error to report. `out` is filled after the checks have passed,
// so on an error it still has its defaults.
DWORD ReadVolumeFacts(const char* root, VolumeFacts& out) {
  return sim::Machine::Current().Read([&](const sim::Json& m) -> DWORD {
    Root r = ResolveRoot(m, root, true);
    if (r.kind != RootKind::Volume) return RootError(r.kind);
    const sim::Json& v = St::VolumeAt(m, r.volume);
    if (DWORD e = FileSystemError(v)) return e;
    out.label = v.value("label", std::string());
    out.fileSystem = v["fileSystem"].get<std::string>();
    out.serial = SerialOf(v);
    out.flags = FlagsOf(out.fileSystem);
    return ERROR_SUCCESS;
  });
}

// The shared body of the A and W calls. `convert` turns the UTF-8 facts into the caller's
// character type, and lengths are measured after that, so a W caller's sizes count UTF-16 units
// and an A caller's count bytes.
template <class C>
BOOL VolumeInformation(const char* root, C* label, DWORD labelSize, LPDWORD serial, LPDWORD maxComponent, LPDWORD flags,
                       C* fileSystem, DWORD fileSystemSize, std::basic_string<C> (*convert)(const std::string&)) {
  VolumeFacts facts;
  if (DWORD e = ReadVolumeFacts(root, facts)) return Fail(e, FALSE);
  const auto l = convert(facts.label), f = convert(facts.fileSystem);
  // Both buffers are checked before anything is written, so a call that fails here leaves all
  // outputs as they were. The label "DATA" needs a size of 5.
  if ((label && labelSize < l.size() + 1) || (fileSystem && fileSystemSize < f.size() + 1))
    return Fail(ERROR_BAD_LENGTH, FALSE);
  if (label) CopyOut(l, label, labelSize);
  if (fileSystem) CopyOut(f, fileSystem, fileSystemSize);
  if (serial) *serial = facts.serial;
  if (maxComponent) *maxComponent = 255;
  if (flags) *flags = facts.flags;
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

// The `convert` of the A calls: the text is already in the form they return.
std::string Same(const std::string& s) { return s; }

// ---- free space

struct Space {
  uint64_t total = 0, free = 0;
  uint32_t bytesPerSector = 512, clusterBytes = 4096;
};

// Accepts a folder anywhere on a volume, not just its root, and so does without ResolveRoot. Both
// the Ex and the plain free space calls get their figures here.
DWORD ReadSpace(const char* directory, Space& out) {
  sim::Machine& machine = sim::Machine::Current();
  return machine.Read([&](const sim::Json& m) -> DWORD {
    std::string p = directory ? directory : "";
    std::optional<sim::VolumePath> on;
    if (p.empty()) {
      // The part below the mount point is kept, so the current directory has to pass the folder
      // check further down like a path that was given.
      on = St::ResolveVolumePath(m, St::NormalisePath(St::CurrentDirectory(m), "C:\\"));
    } else {
      const std::string full = St::NormalisePath(p, St::CurrentDirectory(m));
      if (full.empty()) return ERROR_INVALID_NAME;
      on = St::ResolveVolumePath(m, full);
    }
    if (!on) return ERROR_PATH_NOT_FOUND;
    const sim::Json& v = St::VolumeAt(m, on->volume);
    if (DWORD e = FileSystemError(v)) return e;
    // A path below the root has to exist as a folder in the host directory that backs the volume.
    // Its backslashes become slashes because std::filesystem sees a host path. With the error_code
    // overload a failed lookup counts as no folder instead of throwing.
    if (!on->rest.empty()) {
      std::string rest = on->rest;
      std::replace(rest.begin(), rest.end(), '\\', '/');
      std::error_code ec;
      if (!std::filesystem::is_directory(St::FolderOf(machine.Folder(), v) / rest, ec)) return ERROR_PATH_NOT_FOUND;
    }
    out.total = St::TotalBytes(m, v);
    const uint64_t used = St::UsedBytes(machine.Folder(), v);
    // The numbers are unsigned, so a volume holding more than its size must not be subtracted:
    // total 100 and used 120 give 0 free, not a huge value.
    out.free = out.total > used ? out.total - used : 0;
    out.bytesPerSector = St::SectorSizeOf(m, v);
    // A cluster is kept at least as large as a sector, so that sectors per cluster can't come out
    // as 0. A 512-byte cluster on 4096-byte sectors is raised to 4096.
    out.clusterBytes = std::max<uint32_t>(v.value("clusterBytes", uint32_t{4096}), out.bytesPerSector);
    return ERROR_SUCCESS;
  });
}

// No quotas are modelled: the bytes available to the caller and the free bytes of the volume are
// the same number. Each output pointer may be null.
BOOL FreeSpaceEx(const char* directory, PULARGE_INTEGER available, PULARGE_INTEGER total, PULARGE_INTEGER free) {
  Space s;
  if (DWORD e = ReadSpace(directory, s)) return Fail(e, FALSE);
  if (available) available->QuadPart = s.free;
  if (total) total->QuadPart = s.total;
  if (free) free->QuadPart = s.free;
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

// Despite the parameter's name a folder below the root works too, since the path goes through
// ReadSpace.
BOOL FreeSpace(const char* root, LPDWORD sectorsPerCluster, LPDWORD bytesPerSector, LPDWORD freeClusters,
               LPDWORD totalClusters) {
  Space s;
  if (DWORD e = ReadSpace(root, s)) return Fail(e, FALSE);
  // Rounds down to whole clusters (10000 bytes at 4096 give 2) and stops at the largest DWORD.
  // Without the cap, a volume of 16 TiB or more with 4096-byte clusters would wrap round to a
  // small count.
  auto clusters = [&](uint64_t bytes) { return static_cast<DWORD>(std::min<uint64_t>(bytes / s.clusterBytes, 0xFFFFFFFFu)); };
  // With the default sizes this is 4096 / 512 = 8.
  if (sectorsPerCluster) *sectorsPerCluster = s.clusterBytes / s.bytesPerSector;
  if (bytesPerSector) *bytesPerSector = s.bytesPerSector;
  if (freeClusters) *freeClusters = clusters(s.free);
  if (totalClusters) *totalClusters = clusters(s.total);
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

// ---- mount points

// The drive and folder paths of a volume GUID path, which must end in a backslash.
DWORD MountPointsOf(const char* function, const char* volumeName, std::vector<std::string>& out) {
  // A fault returned for this function ends the call with its code before the arguments are looked
  // at.
  if (auto fault = sim::TakeApiFault(sim::Machine::Current(), function)) return *fault;
  std::string name = volumeName ? volumeName : "";
  bool trailing = false;
  auto guid = St::VolumeGuidOfName(name, &trailing);
  // Of the two prefixes, "\\?\" is accepted and "\\.\" is not. The order of the tests matters:
  // name[2] is read once the name is known to have parsed as a volume name.
  if (!guid || !trailing || name[2] != '?') return ERROR_INVALID_NAME;
  return sim::Machine::Current().Read([&](const sim::Json& m) -> DWORD {
    auto index = St::VolumeByGuid(m, *guid);
    if (!index) return ERROR_FILE_NOT_FOUND;
    // A volume mounted nowhere is no error: the list stays empty and the call succeeds.
    out = St::MountPointsOf(St::VolumeAt(m, *index));
    return ERROR_SUCCESS;
  });
}

// Builds one block in which each path has its terminator and one more ends the list. "C:\" and
// "D:\" take 4 + 4 + 1 = 9 characters; no paths at all take 1.
template <class C>
BOOL PathNames(const std::vector<std::basic_string<C>>& paths, C* buffer, DWORD room, PDWORD needed) {
  std::basic_string<C> list;
  for (const auto& p : paths) {
    list += p;
    list += C(0);
  }
  list += C(0);
  // Set before the size check, so a caller can ask with a null buffer and call again with the room
  // it needs.
  if (needed) *needed = static_cast<DWORD>(list.size());
  // Too small: as much of the list as fits, and ERROR_MORE_DATA.
  if (!buffer || room < list.size()) {
    if (buffer && room > 0) {
      // The last place is kept for a terminator. With room for 5 of the 9 characters above, the
      // buffer gets "C:\", its terminator and a closing one.
      std::copy(list.begin(), list.begin() + (room - 1), buffer);
      buffer[room - 1] = 0;
    }
    return Fail(ERROR_MORE_DATA, FALSE);
  }
  std::copy(list.begin(), list.end(), buffer);
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

// ---- volume search

HANDLE StartSearch(const char* function, std::string& first) {
  if (auto fault = sim::TakeApiFault(sim::Machine::Current(), function)) return Fail(*fault, INVALID_HANDLE_VALUE);
  auto search = std::make_shared<VolumeSearch>();
  sim::Machine::Current().Read([&](const sim::Json& m) {
    // A volume without a GUID has no volume name to return, so it is left out, as is one that is
    // not present.
    for (size_t i = 0; i < St::VolumeCount(m); ++i)
      if (St::IsVolumePresent(m, i) && !St::VolumeGuid(St::VolumeAt(m, i)).empty())
        search->names.push_back(St::VolumeName(St::VolumeAt(m, i)));
  });
  // Leaves before a handle exists, so there is nothing for the caller to close.
  if (search->names.empty()) return Fail(ERROR_NO_MORE_FILES, INVALID_HANDLE_VALUE);
  first = search->names[0];
  // The first name goes out with the handle, so FindNext starts from the second.
  search->next = 1;
  return InsertHandle(search);
}

template <class C>
HANDLE FindFirst(const char* function, C* buffer, DWORD room) {
  std::string first;
  HANDLE h = StartSearch(function, first);
  if (h == INVALID_HANDLE_VALUE) return h;
  // Widens character by character without decoding, which is right as long as the names are ASCII.
  std::basic_string<C> name(first.begin(), first.end());
  if (!CopyOut(name, buffer, room)) {
    // The caller gets INVALID_HANDLE_VALUE and could not close the search itself, so the handle
    // has to go here.
    RemoveHandle(h);
    return Fail(ERROR_FILENAME_EXCED_RANGE, INVALID_HANDLE_VALUE);
  }
  SetLastError(ERROR_SUCCESS);
  return h;
}

template <class C>
BOOL FindNext(const char* function, HANDLE h, C* buffer, DWORD room) {
  auto search = LookupAs<VolumeSearch>(h);
  if (!search) return Fail(ERROR_INVALID_HANDLE, FALSE);
  if (auto fault = sim::TakeApiFault(sim::Machine::Current(), function)) return Fail(*fault, FALSE);
  // The position doesn't move at the end, so further calls keep giving ERROR_NO_MORE_FILES.
  if (search->next >= search->names.size()) return Fail(ERROR_NO_MORE_FILES, FALSE);
  const std::string& n = search->names[search->next];
  std::basic_string<C> name(n.begin(), n.end());
  if (!CopyOut(name, buffer, room)) return Fail(ERROR_FILENAME_EXCED_RANGE, FALSE);
  // Moves on once the name has been delivered. After a buffer that was too small, the next call
  // offers the same name again.
  ++search->next;
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

// ---- DOS device names

// The NT name a DOS device name links to.
std::optional<std::string> DosTarget(const sim::Json& m, const std::string& name) {
  // A drive letter is a DOS name when its root is itself a mount point, hence the demand that
  // nothing of the path remains.
  if (name.size() == 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') {
    auto on = St::ResolveVolumePath(m, name + "\\");
    if (on && on->rest.empty()) return St::NtNameOf(m, on->volume);
    return std::nullopt;
  }
  // The device name comes without a prefix, as "Volume{GUID}", so one is put in front to give the
  // parser a whole volume path.
  if (auto guid = St::VolumeGuidOfName("\\\\?\\" + name)) {
    auto index = St::VolumeByGuid(m, *guid);
    if (index) return St::NtNameOf(m, *index);
    return std::nullopt;
  }
  const std::string lower = sim::ToLower(name);
  const std::string drive = "physicaldrive";
  // Requires one to six digits after the prefix, which keeps std::stoll from throwing on a missing
  // or oversized number. Leading zeros are dropped: "PhysicalDrive007" is disk 7, whose target is
  // "\Device\Harddisk7\DR7".
  if (lower.rfind(drive, 0) == 0 && lower.size() > drive.size() && lower.size() <= drive.size() + 6 &&
      std::all_of(lower.begin() + drive.size(), lower.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
    int64_t n = std::stoll(lower.substr(drive.size()));
    if (!St::DiskNodeByNumber(m, n)) return std::nullopt;
    return "\\Device\\Harddisk" + std::to_string(n) + "\\DR" + std::to_string(n);
  }
  return std::nullopt;
}

// Lists names in the three forms DosTarget takes apart, so a change to a form here has to be
// matched there.
std::vector<std::string> AllDosNames(const sim::Json& m) {
  std::vector<std::string> names;
  for (size_t i = 0; i < St::VolumeCount(m); ++i) {
    if (!St::IsVolumePresent(m, i)) continue;
    const sim::Json& v = St::VolumeAt(m, i);
    names.push_back("Volume" + St::VolumeGuid(v));
    // A mount path of 3 characters is a drive root: "D:\" gives the name "D:". Folder mount points
    // are longer and have no DOS name.
    for (const std::string& p : St::MountPointsOf(v))
      if (p.size() == 3) names.push_back(p.substr(0, 2));
  }
  for (size_t i = 0; i < sim::DeviceTree::Count(m); ++i) {
    const sim::Json& d = m["devices"][i];
    if (d.contains("diskNumber") && sim::DeviceTree::IsPresent(m, i))
      names.push_back("PhysicalDrive" + std::to_string(d["diskNumber"].get<int64_t>()));
  }
  return names;
}

// With a null `name` the result is the list of all names; otherwise it is the single target of
// that name. Both are laid out as terminated strings with one more terminator at the end.
template <class C>
DWORD DosDevice(const std::string* name, C* target, DWORD room) {
  std::vector<std::string> list;
  bool found = sim::Machine::Current().Read([&](const sim::Json& m) {
    if (!name) {
      list = AllDosNames(m);
      return true;
    }
    auto t = DosTarget(m, *name);
    if (t) list.push_back(*t);
    return t.has_value();
  });
  if (!found) return Fail(ERROR_FILE_NOT_FOUND, DWORD{0});
  std::basic_string<C> out;
  for (const std::string& s : list) {
    out.append(s.begin(), s.end());
    out += C(0);
  }
  out += C(0);
  // Returns 0 and writes nothing. The size needed is not reported, so the caller has to retry with
  // a larger buffer of its own choosing.
  if (!target || room < out.size()) return Fail(ERROR_INSUFFICIENT_BUFFER, DWORD{0});
  std::copy(out.begin(), out.end(), target);
  SetLastError(ERROR_SUCCESS);
  // The count includes both closing terminators: "\Device\Harddisk0\DR0" has 21 characters and
  // returns 23.
  return static_cast<DWORD>(out.size());
}

// ---- drive letters

std::vector<char> DriveLetters() {
  std::vector<char> letters;
  sim::Machine::Current().Read([&](const sim::Json& m) {
    for (size_t i = 0; i < St::VolumeCount(m); ++i) {
      if (!St::IsVolumePresent(m, i)) continue;
      // Mount paths of 3 characters are drive roots. The letter is made upper case because
      // GetLogicalDrives computes its bit as the distance from 'A'.
      for (const std::string& p : St::MountPointsOf(St::VolumeAt(m, i)))
        if (p.size() == 3) letters.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(p[0]))));
    }
  });
  // Volumes come in the machine's own order, while the drive strings are to run alphabetically.
  std::sort(letters.begin(), letters.end());
  return letters;
}

// The two results count differently. For C and D a successful call returns 8, without the final
// terminator, and one with too little room returns 9, with it. A result larger than `room` thus
// tells the caller to grow the buffer.
template <class C>
DWORD DriveStrings(DWORD room, C* buffer) {
  std::basic_string<C> out;
  for (char l : DriveLetters()) {
    out += C(l);
    out += C(':');
    out += C('\\');
    out += C(0);
  }
  // Too small: the size needed, terminator included, and nothing written.
  if (!buffer || room < out.size() + 1) return static_cast<DWORD>(out.size() + 1);
  std::copy(out.begin(), out.end(), buffer);
  buffer[out.size()] = 0;
  return static_cast<DWORD>(out.size());
}

// Counts as DriveStrings does: for "C:\Windows\System32" it returns 19 when the text was copied
// and 20 when there was too little room. A result of 0 means a fault, whose code is the last
// error.
template <class C>
UINT SystemDirectory(const char* function, C* buffer, UINT size) {
  if (auto fault = sim::TakeApiFault(sim::Machine::Current(), function)) return Fail(*fault, UINT{0});
  std::string dir = sim::Machine::Current().Read([](const sim::Json& m) { return SystemDirectoryOf(m); });
  std::basic_string<C> d(dir.begin(), dir.end());
  if (!buffer || size < d.size() + 1) return static_cast<UINT>(d.size() + 1);
  CopyOut(d, buffer, size);
  return static_cast<UINT>(d.size());
}

}  // namespace
}  // namespace win32impl

using namespace win32impl;

// Each entry point passes its own name, which is the key for faults, so the A and W forms can be
// made to fail separately.
HANDLE FindFirstVolumeW(LPWSTR name, DWORD room) { return FindFirst("FindFirstVolumeW", name, room); }
HANDLE FindFirstVolumeA(LPSTR name, DWORD room) { return FindFirst("FindFirstVolumeA", name, room); }
BOOL FindNextVolumeW(HANDLE h, LPWSTR name, DWORD room) { return FindNext("FindNextVolumeW", h, name, room); }
BOOL FindNextVolumeA(HANDLE h, LPSTR name, DWORD room) { return FindNext("FindNextVolumeA", h, name, room); }

BOOL FindVolumeClose(HANDLE h) {
  // The type is checked first, so a handle to some other kind of object is refused instead of
  // being removed.
  if (!LookupAs<VolumeSearch>(h)) return Fail(ERROR_INVALID_HANDLE, FALSE);
  RemoveHandle(h);
  return TRUE;
}

BOOL GetVolumePathNamesForVolumeNameW(LPCWSTR volumeName, LPWCH buffer, DWORD room, PDWORD needed) {
  std::vector<std::string> paths;
  const std::string narrow = Narrow(volumeName);
  if (DWORD e = MountPointsOf("GetVolumePathNamesForVolumeNameW", volumeName ? narrow.c_str() : nullptr, paths))
    return Fail(e, FALSE);
  std::vector<std::u16string> wide;
  // Converted before the list is laid out, so `needed` and `room` count UTF-16 units and not UTF-8
  // bytes.
  for (const auto& p : paths) wide.push_back(Wide(p));
  return PathNames(wide, buffer, room, needed);
}

BOOL GetVolumePathNamesForVolumeNameA(LPCSTR volumeName, LPCH buffer, DWORD room, PDWORD needed) {
  std::vector<std::string> paths;
  if (DWORD e = MountPointsOf("GetVolumePathNamesForVolumeNameA", volumeName, paths)) return Fail(e, FALSE);
  return PathNames(paths, buffer, room, needed);
}

BOOL GetVolumeInformationW(LPCWSTR root, LPWSTR label, DWORD labelSize, LPDWORD serial, LPDWORD maxComponent,
                           LPDWORD flags, LPWSTR fileSystem, DWORD fileSystemSize) {
  std::string r = Narrow(root);
  // Null is passed on as null, and `r` lives until the call returns, so the pointer into it stays
  // valid throughout.
  return VolumeInformation<char16_t>(root ? r.c_str() : nullptr, label, labelSize, serial, maxComponent, flags,
                                     fileSystem, fileSystemSize, &Wide);
}

BOOL GetVolumeInformationA(LPCSTR root, LPSTR label, DWORD labelSize, LPDWORD serial, LPDWORD maxComponent,
                           LPDWORD flags, LPSTR fileSystem, DWORD fileSystemSize) {
  return VolumeInformation<char>(root, label, labelSize, serial, maxComponent, flags, fileSystem, fileSystemSize, &Same);
}

BOOL GetDiskFreeSpaceExW(LPCWSTR directory, PULARGE_INTEGER available, PULARGE_INTEGER total, PULARGE_INTEGER free) {
  std::string d = Narrow(directory);
  return FreeSpaceEx(directory ? d.c_str() : nullptr, available, total, free);
}

BOOL GetDiskFreeSpaceExA(LPCSTR directory, PULARGE_INTEGER available, PULARGE_INTEGER total, PULARGE_INTEGER free) {
  return FreeSpaceEx(directory, available, total, free);
}

BOOL GetDiskFreeSpaceW(LPCWSTR root, LPDWORD sectorsPerCluster, LPDWORD bytesPerSector, LPDWORD freeClusters,
                       LPDWORD totalClusters) {
  std::string r = Narrow(root);
  return FreeSpace(root ? r.c_str() : nullptr, sectorsPerCluster, bytesPerSector, freeClusters, totalClusters);
}

BOOL GetDiskFreeSpaceA(LPCSTR root, LPDWORD sectorsPerCluster, LPDWORD bytesPerSector, LPDWORD freeClusters,
                       LPDWORD totalClusters) {
  return FreeSpace(root, sectorsPerCluster, bytesPerSector, freeClusters, totalClusters);
}

namespace win32impl {
namespace {

// A disk's device interface path with a trailing backslash ("\\?\scsi#disk&...#{guid}\")
// names the disk itself, which is removable media or a fixed disk.
std::optional<UINT> DiskInterfaceDriveType(const sim::Json& m, const char* root) {
  std::string p = root ? root : "";
  // The length test asks for at least one character after the 4-character prefix. The trailing
  // backslash is required here and then dropped, because the interface paths are compared without
  // it.
  if (p.size() < 5 || p.compare(0, 4, "\\\\?\\") != 0 || p.back() != '\\') return std::nullopt;
  p.pop_back();
  for (size_t i = 0; i < sim::DeviceTree::Count(m); ++i) {
    const sim::Json& d = m["devices"][i];
    // A node takes part when it is a disk, has interfaces and is present. If none matches, the
    // caller goes on to treat the path as a volume root.
    if (!d.contains("interfaces") || !d.contains("diskNumber") || !sim::DeviceTree::IsPresent(m, i)) continue;
    for (const auto& itf : d["interfaces"])
      if (sim::EqualsNoCase(itf.value("path", std::string()), p))
        return St::DiskOf(m, i).removable ? DRIVE_REMOVABLE : DRIVE_FIXED;
  }
  return std::nullopt;
}

}  // namespace
}  // namespace win32impl

// Tries the disk interface form first, as such a path names a disk and not a volume's root.
// Failures show in the returned type and not in the last error. The volume's state is not
// consulted, so an offline volume still has a type.
UINT GetDriveTypeA(LPCSTR root) {
  return sim::Machine::Current().Read([&](const sim::Json& m) -> UINT {
    if (auto disk = DiskInterfaceDriveType(m, root)) return *disk;
    Root r = ResolveRoot(m, root, true);
    if (r.kind != RootKind::Volume) return DRIVE_NO_ROOT_DIR;
    return St::DriveTypeOf(m, St::VolumeAt(m, r.volume));
  });
}

UINT GetDriveTypeW(LPCWSTR root) {
  std::string r = Narrow(root);
  return GetDriveTypeA(root ? r.c_str() : nullptr);
}

DWORD QueryDosDeviceW(LPCWSTR name, LPWSTR target, DWORD room) {
  std::string n = Narrow(name);
  // The null test keeps two requests apart: null asks for the list of all names, while an empty
  // text is looked up as a name.
  return DosDevice(name ? &n : nullptr, target, room);
}

DWORD QueryDosDeviceA(LPCSTR name, LPSTR target, DWORD room) {
  std::string n = name ? name : "";
  return DosDevice(name ? &n : nullptr, target, room);
}

DWORD GetLogicalDrives() {
  DWORD mask = 0;
  // A is bit 0, so C and D give 4 + 8 = 0xC. A machine without drive letters gives 0.
  for (char l : DriveLetters()) mask |= 1u << (l - 'A');
  return mask;
}

DWORD GetLogicalDriveStringsW(DWORD room, LPWSTR buffer) { return DriveStrings(room, buffer); }
DWORD GetLogicalDriveStringsA(DWORD room, LPSTR buffer) { return DriveStrings(room, buffer); }

UINT GetSystemDirectoryA(LPSTR buffer, UINT size) { return SystemDirectory("GetSystemDirectoryA", buffer, size); }
UINT GetSystemDirectoryW(LPWSTR buffer, UINT size) { return SystemDirectory("GetSystemDirectoryW", buffer, size); }
