/*
 * Puts control requests to Windows to identify a disk, find the SCSI port it hangs on and read its
 * partition or volume layout. The path forms open a handle, hand it to the matching handle form
 * and let a guard hold it until they return. Two helpers carry much of the work: one queries a
 * storage property into a fixed buffer, the other repeats a request with a growing buffer. The
 * port search combines the adapter's bus type, the SCSI address and the NVMe probes, while a
 * second search needs only inquiry data.
 */
#include "passthrough/WindowsHelpersStorage.h"

#include <cstddef>
#include <cstring>

#include "system/DeviceHandle.h"
#include "system/OpenDeviceHandle.h"
#include "common/Status.h"
#include "passthrough/WindowsHelpersNvme.h"
#include "winioctl.h"

namespace qel::zazorucore {
namespace {

// Tells only whether the call succeeded, not how many bytes arrived. `length` may be shorter than
// the full property, which the descriptor query uses to read just the header first.
bool QueryProperty(HANDLE h, STORAGE_PROPERTY_ID id, void* out, DWORD length) {
  STORAGE_PROPERTY_QUERY q{};
  q.PropertyId = id;
  q.QueryType = PropertyStandardQuery;
  DWORD returned = 0;
  return DeviceIoControl(h, IOCTL_STORAGE_QUERY_PROPERTY, &q, sizeof q, out, length, &returned, nullptr) != FALSE;
}

// Sends `code` into `buffer`, doubling it while Windows answers `growOn`.
bool GrowingIoctl(HANDLE h, DWORD code, std::vector<uint8_t>& buffer, DWORD growOn, size_t minimum) {
  // A larger buffer from the caller is kept, so passing the same one again can save rounds. From
  // 32 bytes, an answer of 80 bytes takes two doublings, 64 and 128. The buffer is not trimmed
  // afterwards, so its size does not tell how much was filled.
  if (buffer.size() < minimum) buffer.resize(minimum);
  for (;;) {
    DWORD returned = 0;
    if (DeviceIoControl(h, code, nullptr, 0, buffer.data(), static_cast<DWORD>(buffer.size()), &returned, nullptr))
      return true;
    // The error that means "too small" differs between requests, hence the parameter. Any other
    // error ends the loop and is still there for the caller's GetLastError.
    if (GetLastError() != growOn) return false;
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace

// Works in two passes: the first reads the header for the full size, the second fetches the
// descriptor with its strings. On success `out` has exactly the size the driver gave, which
// DescriptorText relies on as its bound.
int GetStorageDeviceDescriptor(HANDLE h, std::vector<uint8_t>& out, LogCallback log) {
  if (out.size() < sizeof(STORAGE_DESCRIPTOR_HEADER)) out.resize(sizeof(STORAGE_DESCRIPTOR_HEADER));
  if (!QueryProperty(h, StorageDeviceProperty, out.data(), sizeof(STORAGE_DESCRIPTOR_HEADER))) return STATUS_UNSPECIFIED;
  STORAGE_DESCRIPTOR_HEADER header;
  std::memcpy(&header, out.data(), sizeof header);
  out.resize(header.Size);
  if (!QueryProperty(h, StorageDeviceProperty, out.data(), static_cast<DWORD>(out.size()))) {
    log(LOG_LEVEL_ERROR, "GetStorageDeviceDescriptor(): IOCTL_STORAGE_QUERY_PROPERTY failed, error code %d\n",
        GetLastError());
    return STATUS_UNSPECIFIED;
  }
  return STATUS_SUCCESS;
}

int GetStorageDeviceDescriptor(const char* path, std::vector<uint8_t>& out, LogCallback log) {
  HANDLE h = OpenDeviceHandle(path, log);
  if (h == INVALID_HANDLE_VALUE) return STATUS_COULD_NOT_CONNECT;
  WindowsHandleT guard(nullptr, h);
  return GetStorageDeviceDescriptor(h, out, log);
}

std::string DescriptorText(const std::vector<uint8_t>& d, uint32_t offset) {
  // The offset comes from the driver: one outside the descriptor names nothing.
  if (offset == 0 || offset >= d.size()) return {};
  const char* text = reinterpret_cast<const char*>(d.data() + offset);
  // Text without a terminator is cut at the descriptor's end: offset 90 in 100 bytes yields at
  // most 10 characters.
  return std::string(text, strnlen(text, d.size() - offset));
}

namespace WindowsHelpers {

uint8_t GetAdapterBusType(HANDLE h) {
  uint8_t descriptor[32] = {};
  // The 0 returned on failure equals BusTypeUnknown, so callers cannot tell a failed query from an
  // unknown bus.
  if (!QueryProperty(h, StorageAdapterProperty, descriptor, sizeof descriptor)) return 0;
  return descriptor[offsetof(STORAGE_ADAPTER_DESCRIPTOR, BusType)];
}

int32_t GetDeviceNumber(HANDLE h) {
  STORAGE_DEVICE_NUMBER n{};
  DWORD returned = 0;
  if (!DeviceIoControl(h, IOCTL_STORAGE_GET_DEVICE_NUMBER, nullptr, 0, &n, sizeof n, &returned, nullptr)) return -1;
  // Windows numbers devices separately for each type, so a CD-ROM drive can have the same number
  // as a disk. Without this test the two would be confused.
  if (n.DeviceType != FILE_DEVICE_DISK) return -1;
  return static_cast<int32_t>(n.DeviceNumber);
}

int32_t GetDeviceNumber(const char* path) {
  HANDLE h = OpenDeviceHandle(path, SilentLog);
  if (h == INVALID_HANDLE_VALUE) return -1;
  WindowsHandleT guard(nullptr, h);
  return GetDeviceNumber(h);
}

bool IsSameDisk(const char* a, const char* b) {
  const int32_t na = GetDeviceNumber(a);
  // The -1 test keeps two paths that both fail from counting as the same disk. Two volumes on one
  // disk do compare equal, as they share its device number.
  return na != -1 && na == GetDeviceNumber(b);
}

// Device number 1 gives "\\.\PhysicalDrive1". On failure neither output is touched, and
// `deviceNumber` may be null.
int GetPhysicalDriveAlias(HANDLE h, std::string& alias, int32_t* deviceNumber) {
  const int32_t n = GetDeviceNumber(h);
  if (n < 0) return STATUS_UNSPECIFIED;
  alias = "\\\\.\\PhysicalDrive" + std::to_string(n);
  if (deviceNumber) *deviceNumber = n;
  return STATUS_SUCCESS;
}

int GetPhysicalDriveAlias(HANDLE h, std::string& alias) { return GetPhysicalDriveAlias(h, alias, nullptr); }

int GetPhysicalDriveAlias(const char* path, std::string& alias, int32_t* deviceNumber) {
  HANDLE h = OpenDeviceHandle(path, SilentLog);
  if (h == INVALID_HANDLE_VALUE) return STATUS_UNSPECIFIED;
  WindowsHandleT guard(nullptr, h);
  return GetPhysicalDriveAlias(h, alias, deviceNumber);
}

std::string ScsiPortName(unsigned portNumber) { return "\\\\.\\Scsi" + std::to_string(portNumber) + ":"; }

int GetScsiAddress(const char* path, SCSI_ADDRESS& address, std::string& portName, LogCallback log) {
  HANDLE h = OpenDeviceHandle(path, log);
  if (h == INVALID_HANDLE_VALUE) {
    log(LOG_LEVEL_ERROR, "Failed to open %s", path);
    return STATUS_COULD_NOT_CONNECT;
  }
  WindowsHandleT guard(nullptr, h);
  return GetScsiAddress(h, address, portName);
}

// Writes `portName` and `lun` only when a test says the disk is NVMe. The port must open in every
// case, so an NVMe bus type alone is not enough.
int FindNVMeScsiPort(HANDLE disk, std::string& portName, bool tryRst, int32_t* lun, LogCallback log) {
  const uint8_t busType = GetAdapterBusType(disk);
  log(LOG_LEVEL_DEBUG, "bus type = %d\n", busType);
  if (busType == BusTypeUsb) return STATUS_UNSPECIFIED;  // a USB bridge, whatever is behind it
  int result = STATUS_UNSPECIFIED;
  SCSI_ADDRESS address{};
  std::string port;
  if (GetScsiAddress(disk, address, port) == STATUS_SUCCESS) {
    log(LOG_LEVEL_DEBUG, "scsiName = %s\n", port.c_str());
    HANDLE ph = OpenDeviceHandle(port.c_str(), log);
    if (ph != INVALID_HANDLE_VALUE) {
      WindowsHandleT guard(nullptr, ph);
      // The tests run in this order and stop at the first yes. IsRSTNVMe takes the disk handle
      // because it looks up and opens the port itself, while the NvmeMini probe needs the port
      // handle opened here. The bus type comes last and settles it when neither driver answers.
      const bool nvme = (tryRst && IsRSTNVMe(disk, log) == STATUS_SUCCESS) ||
                        ProbeNvmeMiniIdentify(ph) == STATUS_SUCCESS || busType == BusTypeNvme;
      if (nvme) {
        portName = port;
        if (lun) *lun = address.Lun;
        result = STATUS_SUCCESS;
      }
    }
  }
  // `*lun` is read here even when nothing was found, so a caller that passes it must have set it
  // beforehand.
  log(LOG_LEVEL_DEBUG, "nvmeDevicePath = %s, lun = %d, status = %d\n", portName.c_str(), lun ? *lun : -1, result);
  return result;
}

int FindNVMeScsiPort(const char* diskPath, std::string& portName, bool tryRst, int32_t* lun, LogCallback log) {
  HANDLE h = OpenDeviceHandle(diskPath, log);
  if (h == INVALID_HANDLE_VALUE) return STATUS_UNSPECIFIED;
  WindowsHandleT guard(nullptr, h);
  return FindNVMeScsiPort(h, portName, tryRst, lun, log);
}

// Needs no SCSI address: it compares the raw inquiry answer of the disk handle with that of each
// port. The first match wins, so the lowest port number is taken if two answer alike.
int FindScsiPortByInquiry(const char* diskPath, std::string& portName, LogCallback log) {
  constexpr DWORD kInquiryBytes = 836;
  HANDLE h = OpenDeviceHandle(diskPath, log);
  if (h == INVALID_HANDLE_VALUE) return STATUS_PATH_QUERY_FAILED;
  std::vector<uint8_t> mine(kInquiryBytes, 0);
  DWORD mineLength = 0;
  const bool ok = DeviceIoControl(h, IOCTL_SCSI_GET_INQUIRY_DATA, nullptr, 0, mine.data(), kInquiryBytes, &mineLength,
                                  nullptr) != FALSE;
  CloseHandle(h);
  if (!ok) return STATUS_PATH_QUERY_FAILED;
  for (unsigned port = 0; port <= 15; ++port) {
    const std::string name = ScsiPortName(port);
    HANDLE ph = OpenDeviceHandle(name.c_str(), SilentLog);
    // Port numbers may have gaps, so one that does not open is passed over and the search goes on.
    if (ph == INVALID_HANDLE_VALUE) continue;
    std::vector<uint8_t> theirs(kInquiryBytes, 0);
    DWORD length = 0;
    const bool answered =
        DeviceIoControl(ph, IOCTL_SCSI_GET_INQUIRY_DATA, nullptr, 0, theirs.data(), kInquiryBytes, &length, nullptr) != FALSE;
    CloseHandle(ph);
    // Equal lengths are required first, so a shorter answer that merely begins the same way does
    // not match.
    if (answered && length == mineLength && std::memcmp(theirs.data(), mine.data(), length) == 0) {
      portName = name;
      return STATUS_SUCCESS;
    }
  }
  return STATUS_PATH_QUERY_FAILED;
}

int GetDriveLayout(HANDLE h, std::vector<uint8_t>& buffer, LogCallback log) {
  // An empty buffer would never grow.
  if (!GrowingIoctl(h, IOCTL_DISK_GET_DRIVE_LAYOUT_EX, buffer, ERROR_INSUFFICIENT_BUFFER,
                    offsetof(DRIVE_LAYOUT_INFORMATION_EX, PartitionEntry))) {
    log(LOG_LEVEL_ERROR, "IOCTL_DISK_GET_DRIVE_LAYOUT_EX failed, error code %d\n", GetLastError());
    return STATUS_UNSPECIFIED;
  }
  return STATUS_SUCCESS;
}

int GetDriveLayout(const char* path, std::vector<uint8_t>& buffer, LogCallback log) {
  HANDLE h = OpenDeviceHandle(path, log);
  if (h == INVALID_HANDLE_VALUE) return STATUS_COULD_NOT_CONNECT;
  WindowsHandleT guard(nullptr, h);
  return GetDriveLayout(h, buffer, log);
}

int GetVolumeDiskExtents(HANDLE h, std::vector<uint8_t>& buffer, LogCallback log) {
  if (!GrowingIoctl(h, IOCTL_VOLUME_GET_VOLUME_DISK_EXTENTS, buffer, ERROR_MORE_DATA, sizeof(VOLUME_DISK_EXTENTS))) {
    log(LOG_LEVEL_ERROR, "IOCTL_VOLUME_GET_VOLUME_DISK_EXTENTS failed, ntError 0x%x\n", GetLastError());
    return STATUS_UNSPECIFIED;
  }
  auto* extents = reinterpret_cast<VOLUME_DISK_EXTENTS*>(buffer.data());
  // The disk number is unsigned, so -1 appears as 0xFFFFFFFF. Only the count is cleared and the
  // entry stays in the buffer, so callers must go by NumberOfDiskExtents. A volume with several
  // extents is left as it is.
  if (extents->NumberOfDiskExtents == 1 && extents->Extents[0].DiskNumber == 0xFFFFFFFFu) {
    log(LOG_LEVEL_ERROR, "IOCTL_VOLUME_GET_VOLUME_DISK_EXTENTS reports disk#-1\n");
    extents->NumberOfDiskExtents = 0;
  }
  return STATUS_SUCCESS;
}

}  // namespace WindowsHelpers
}  // namespace qel::zazorucore
