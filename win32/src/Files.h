#pragma once
// Open files and devices behind handles, for the parts of the layer that act on them.
#include <memory>
#include <string>

#include "DeviceFile.h"
#include "HandleTable.h"
#include "Machine.h"

namespace win32impl {

struct FileObject : KernelObject {
  FileObject() : KernelObject(kFileKind) {}
  int fd = -1;
  DWORD access = 0;
  DWORD flags = 0;
  std::string hostPath;
  bool deleteOnClose = false;
  bool onVolume = false;  // counted among the files held open on a volume
  int ringSlot = -1;      // the file's registration with the I/O ring (IoRing.h)
  ~FileObject() override;
};

template <>
inline constexpr unsigned kKindOf<FileObject> = kFileKind;

struct DeviceObject : KernelObject {
  DeviceObject() : KernelObject(kDeviceKind) {}
  std::unique_ptr<sim::DeviceFile> device;
  DWORD access = 0;
  DWORD flags = 0;
  std::string path;
  uint64_t position = 0;
};

template <>
inline constexpr unsigned kKindOf<DeviceObject> = kDeviceKind;

// Where a Windows file name lives on this machine: a path on a volume ("C:\dir\f",
// "C:\Mount\Data\f", "\\?\Volume{GUID}\f") maps into that volume's folder, a drive
// letter of the machine's "driveLetters" into its folder; other names are host paths.
// Empty when the drive is unknown or the name cannot be mapped.
std::string HostPathOf(const std::string& windowsPath);
bool IsDevicePath(const std::string& path);
// The machine's system folder ("os"/"systemDirectory", else "C:\\Windows\\system32"),
// where Windows keeps its own programs: here the machine's stand-in programs.
std::string SystemDirectoryOf(const sim::Json& machine);

}  // namespace win32impl
