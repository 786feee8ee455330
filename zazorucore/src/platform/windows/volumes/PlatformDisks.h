#pragma once
// The size, number and PCI identity of a disk, property updates and query-remove.
#include <cstdint>

#include "volumes/BlockDevice.h"
#include "paths/DevicePath.h"
#include "common/LogCallback.h"
#include "discovery/PciInfo.h"

namespace qel::zazorucore::Platform {

int GetDiskSize(const char* path, uint64_t& bytes, LogCallback log);
// The storage device number of the path, -1 when it is unknown.
int GetDeviceNumber(const char* path, LogCallback log);
int IsSameDevice(const char* a, const char* b, bool& out);
// Makes Windows read the disk again (IOCTL_DISK_UPDATE_PROPERTIES): 0 or -11.
int UpdateDiskProperties(BlockDevice& device, LogCallback log);
// Removes a whole disk from the device tree: -22 for a partition or volume, -24 when the
// removal is vetoed, 0 when no present disk has its number.
int QueryRemove(BlockDevice& device, LogCallback log);
// The PCI identity and link of the controller that reaches the path's drive.
int GetPciInfo(DevicePath* path, PciInfo& out, LogCallback log);

}  // namespace qel::zazorucore::Platform
