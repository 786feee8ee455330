/*
 * Builds the description of a fixed volume and holds the text helpers that this takes.
 * QueryVolumeInfo turns the GUID name into a device path to open the volume and rule out RAM
 * disks, then lists the mount paths and reads label, file system and serial from a root path.
 * Failure to open the volume, to find its NT name or to read its file system leaves gaps in the
 * result but does not fail the call.
 */
#include "volumes/WindowsHelpersVolumes.h"

#include <cstdio>
#include <stdexcept>

#include "common/Status.h"
#include "passthrough/WindowsHelpersStorage.h"
#include "windows.h"
#include "winioctl.h"

namespace qel::zazorucore::WindowsHelpers {
namespace {

// Without the trailing backslash the name opens the volume itself; with it, CreateFile would open
// the root directory.
template <class C>
std::basic_string<C> DevicePathOf(std::basic_string<C> name) {
  for (C& c : name)
    if (c == C('?')) c = C('.');
  if (!name.empty() && name.back() == C('\\')) name.pop_back();
  return name;
}

// Buffers that grow to the size Windows asks for while it answers ERROR_MORE_DATA.
template <class C, class F>
int PathNames(std::vector<C>& names, F call) {
  names.assign(5, 0);
  for (;;) {
    DWORD needed = 0;
    if (call(names.data(), static_cast<DWORD>(names.size()), &needed)) return STATUS_SUCCESS;
    // Another round needs a larger size than the last, so the loop cannot spin on the same buffer.
    if (GetLastError() != ERROR_MORE_DATA || needed <= names.size()) return STATUS_UNSPECIFIED;
    names.assign(needed, 0);
  }
}

// The drive paths of a multi-string, in order.
std::vector<std::u16string> Split(const std::vector<char16_t>& names) {
  std::vector<std::u16string> out;
  for (size_t i = 0; i < names.size() && names[i]; ) {
    std::u16string p(names.data() + i);
    out.push_back(p);
    i += p.size() + 1;
  }
  return out;
}

std::string SerialText(DWORD serial) {
  char text[16];
  // Zero padding keeps the split after four digits valid: 0x2B3C4D becomes 002B-3C4D.
  std::snprintf(text, sizeof text, "%08X", serial);
  std::string s(text);
  return s.substr(0, 4) + "-" + s.substr(4);
}

}  // namespace

std::u16string Utf8ToWide(const char* text) {
  if (!text) return {};
  // The -1 makes the count include the terminator, so abc gives 4. MB_ERR_INVALID_CHARS makes
  // malformed UTF-8 fail here, which returns an empty text.
  const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
  if (n <= 0) return {};
  std::u16string out(static_cast<size_t>(n), 0);
  if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, out.data(), n) == 0)
    throw std::runtime_error("Failed in MultiByteToWchar");
  out.resize(static_cast<size_t>(n - 1));  // the terminator
  return out;
}

std::string WideToUtf8(const char16_t* text) {
  if (!text) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return {};
  std::string out(static_cast<size_t>(n), 0);
  if (WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), n, nullptr, nullptr) == 0)
    throw std::runtime_error("Failed in WcharToMultiByte");
  out.resize(static_cast<size_t>(n - 1));
  return out;
}

std::string ToDevicePath(const std::string& name) { return DevicePathOf(name); }
std::u16string ToDevicePath(const std::u16string& name) { return DevicePathOf(name); }

int GetVolumePathNames(const char16_t* volumeName, std::vector<char16_t>& names) {
  return PathNames(names, [&](char16_t* b, DWORD n, DWORD* needed) {
    return GetVolumePathNamesForVolumeNameW(volumeName, b, n, needed);
  });
}

int GetVolumePathNames(const char* volumeName, std::vector<char>& names) {
  return PathNames(names, [&](char* b, DWORD n, DWORD* needed) {
    return GetVolumePathNamesForVolumeNameA(volumeName, b, n, needed);
  });
}

// Mount points are added to info without clearing it first, so pass a fresh one.
int QueryVolumeInfo(const char16_t* volumeName, VolumeInfo& info, LogCallback log) {
  if (GetDriveTypeW(volumeName) != DRIVE_FIXED) return STATUS_DEVICE_NOT_SUPPORTED;
  const std::u16string devicePath = ToDevicePath(std::u16string(volumeName));

  char16_t target[40] = {};
  const std::u16string dosName = devicePath.size() > 4 ? devicePath.substr(4) : std::u16string();
  if (QueryDosDeviceW(dosName.c_str(), target, 40) == 0) {
    log(LOG_LEVEL_ERROR, "QDD failed, %d\n", GetLastError());
    target[0] = 0;
  }
  info.volumeName = WideToUtf8(volumeName);

  HANDLE h = CreateFileW(devicePath.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    // Room for the header and one extent. A successful query that counts 0 extents is taken for a
    // RAM disk; a failed query is not.
    std::vector<uint8_t> extents(32, 0);
    const bool ramDisk = GetVolumeDiskExtents(h, extents, log) == STATUS_SUCCESS &&
                         reinterpret_cast<VOLUME_DISK_EXTENTS*>(extents.data())->NumberOfDiskExtents == 0;
    CloseHandle(h);
    if (ramDisk) {
      log(LOG_LEVEL_ERROR, "Ignoring %s: RAM disk?\n", info.volumeName.c_str());
      return STATUS_DEVICE_NOT_SUPPORTED;
    }
  } else {
    log(LOG_LEVEL_WARNING, "Failed to open %s, nterr:0x%x\n", WideToUtf8(devicePath.c_str()).c_str(), GetLastError());
  }
  info.properties["NT_NAME"] = WideToUtf8(target);

  std::vector<char16_t> names;
  if (int status = GetVolumePathNames(volumeName, names)) return status;
  const std::vector<std::u16string> paths = Split(names);
  for (const std::u16string& p : paths) {
    // Three characters make a drive root like C:\; other paths are folder mounts.
    if (p.size() == 3)
      info.mountPoint = WideToUtf8(p.c_str());  // a later drive root replaces an earlier one
    else
      info.otherMountPoints.push_back(WideToUtf8(p.c_str()));
  }
  // With no drive root the first folder mount is promoted, and removed from the others so that it
  // is not listed twice.
  if (info.mountPoint.empty() && !info.otherMountPoints.empty()) {
    info.mountPoint = info.otherMountPoints.front();
    info.otherMountPoints.pop_front();
  }

  // A volume with no mount path is asked by its own GUID root: an empty root would be
  // the current directory's volume.
  const std::u16string root = paths.empty() ? std::u16string(volumeName) : paths.front();
  char16_t label[261] = {}, fileSystem[261] = {};
  DWORD serial = 0, maxComponent = 0, flags = 0;
  if (GetVolumeInformationW(root.c_str(), label, 261, &serial, &maxComponent, &flags, fileSystem, 261)) {
    info.fileSystem = WideToUtf8(fileSystem);
    info.properties["LABEL"] = WideToUtf8(label);
    info.serial = SerialText(serial);
  } else {
    info.fileSystem = "Unknown";
  }
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore::WindowsHelpers
