#pragma once
// Questions put to Windows about a disk and its controller: storage properties, device
// numbers, SCSI addresses and ports, drive layouts and volume extents. A path form opens
// the path (read/write, shared) and closes it again.
#include <cstdint>
#include <string>
#include <vector>

#include "common/LogCallback.h"
#include "passthrough/WindowsHelpersNvme.h"
#include "ntddscsi.h"
#include "windows.h"

namespace qel::zazorucore {

// The storage device descriptor (STORAGE_DEVICE_DESCRIPTOR and its strings); `out` holds
// at least the 8 bytes of the descriptor header.
int GetStorageDeviceDescriptor(HANDLE h, std::vector<uint8_t>& out, LogCallback log);
int GetStorageDeviceDescriptor(const char* path, std::vector<uint8_t>& out, LogCallback log);
// The NUL-terminated text at a descriptor offset; empty for offset 0 or one outside it.
std::string DescriptorText(const std::vector<uint8_t>& descriptor, uint32_t offset);

namespace WindowsHelpers {

// The adapter's STORAGE_BUS_TYPE, 0 when the query fails.
uint8_t GetAdapterBusType(HANDLE h);
// The storage device number of a disk, -1 when it cannot be read or is not a disk's.
int32_t GetDeviceNumber(HANDLE h);
int32_t GetDeviceNumber(const char* path);
bool IsSameDisk(const char* a, const char* b);
// "\\.\PhysicalDrive" + the device number.
int GetPhysicalDriveAlias(HANDLE h, std::string& alias, int32_t* deviceNumber);
int GetPhysicalDriveAlias(HANDLE h, std::string& alias);
int GetPhysicalDriveAlias(const char* path, std::string& alias, int32_t* deviceNumber);

// "\\.\Scsi" + port number + ":".
std::string ScsiPortName(unsigned portNumber);
// The handle form is with the NVMe pass-through wrappers; this opens the path.
int GetScsiAddress(const char* path, SCSI_ADDRESS& address, std::string& portName, LogCallback log);
// The NVMe controller port of a disk that is an NVMe namespace.
int FindNVMeScsiPort(HANDLE disk, std::string& portName, bool tryRst, int32_t* lun, LogCallback log);
int FindNVMeScsiPort(const char* diskPath, std::string& portName, bool tryRst, int32_t* lun, LogCallback log);
// The SCSI port (0 to 15) whose inquiry data equal the disk's.
int FindScsiPortByInquiry(const char* diskPath, std::string& portName, LogCallback log);

// DRIVE_LAYOUT_INFORMATION_EX, the buffer grown while Windows asks for more room.
int GetDriveLayout(HANDLE h, std::vector<uint8_t>& buffer, LogCallback log);
int GetDriveLayout(const char* path, std::vector<uint8_t>& buffer, LogCallback log);
// VOLUME_DISK_EXTENTS; a single extent on disk -1 (a RAM disk) is reported as none.
int GetVolumeDiskExtents(HANDLE h, std::vector<uint8_t>& buffer, LogCallback log);

}  // namespace WindowsHelpers
}  // namespace qel::zazorucore
