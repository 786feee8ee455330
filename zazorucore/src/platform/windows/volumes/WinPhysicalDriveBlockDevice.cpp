/*
 * Answers size and partition questions for a whole disk by opening its path and querying the disk
 * driver. GetExtent takes the disk size and the sector size from one geometry reply, while
 * GetPartitions gets its divisor from UsableBlockSize and its offsets from the drive layout. A
 * disk is the top of the device tree, so it reports no parents.
 */
#include "volumes/WinPhysicalDriveBlockDevice.h"

#include <cstddef>
#include <vector>

#include "system/DeviceHandle.h"
#include "system/OpenDeviceHandle.h"
#include "common/Status.h"
#include "passthrough/WindowsHelpersStorage.h"
#include "winioctl.h"

namespace qel::zazorucore {

int WinPhysicalDriveBlockDevice::NumberParents(int& out, LogCallback) {
  out = 0;
  return STATUS_SUCCESS;
}

int WinPhysicalDriveBlockDevice::GetParent(int, std::shared_ptr<BlockDevice>&, LogCallback) {
  return STATUS_INVALID_DEVICE;
}

int WinPhysicalDriveBlockDevice::GetExtent(BlockExtent& out, LogCallback log) {
  HANDLE h = OpenDeviceHandle(openPath_.c_str(), log);
  if (h == INVALID_HANDLE_VALUE) return STATUS_UNSPECIFIED;
  WindowsHandleT guard(nullptr, h);
  DISK_GEOMETRY_EX geometry{};
  DWORD returned = 0;
  // A geometry without a sector size cannot be divided by.
  if (!DeviceIoControl(h, IOCTL_DISK_GET_DRIVE_GEOMETRY_EX, nullptr, 0, &geometry, sizeof geometry, &returned, nullptr) ||
      geometry.Geometry.BytesPerSector == 0) {
    log(LOG_LEVEL_ERROR, "Failed to query extent info of %s\n", openPath_.c_str());
    return STATUS_UNSPECIFIED;
  }
  out.startBlock = 0;
  // Whole sectors only: 500107862016 bytes at 512 per sector give 976773168 blocks.
  out.blockCount = static_cast<uint64_t>(geometry.DiskSize.QuadPart) / geometry.Geometry.BytesPerSector;
  return STATUS_SUCCESS;
}

int WinPhysicalDriveBlockDevice::GetPartitions(std::list<BlockExtent>& out, LogCallback log) {
  const int blockSize = UsableBlockSize(log);
  // A value below 1 is handed back as the status, so the divisions below get a positive divisor.
  if (blockSize < 1) return blockSize;
  std::vector<uint8_t> buffer(offsetof(DRIVE_LAYOUT_INFORMATION_EX, PartitionEntry) + sizeof(PARTITION_INFORMATION_EX));
  if (int status = WindowsHelpers::GetDriveLayout(openPath_.c_str(), buffer, log)) {
    log(LOG_LEVEL_ERROR, "Failed to query layout of %s\n", openPath_.c_str());
    return status;
  }
  const auto* layout = reinterpret_cast<const DRIVE_LAYOUT_INFORMATION_EX*>(buffer.data());
  // Entries are appended to what the caller's list already holds. An offset of 1048576 bytes at
  // 512 bytes per block becomes block 2048.
  for (DWORD i = 0; i < layout->PartitionCount; ++i) {
    const PARTITION_INFORMATION_EX& p = layout->PartitionEntry[i];
    out.push_back(BlockExtent{static_cast<uint64_t>(p.StartingOffset.QuadPart) / blockSize,
                              static_cast<uint64_t>(p.PartitionLength.QuadPart) / blockSize});
  }
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore
