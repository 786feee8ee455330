/*
 * Places a partition on its disk: the parent is looked up by disk number when asked for, while the
 * extent is computed from the layout record stored at construction.
 */
#include "volumes/WinPartitionBlockDevice.h"

#include "common/Status.h"
#include "volumes/WinPhysicalDriveBlockDevice.h"
#include "discovery/WindowsHelpersDeviceTree.h"

namespace qel::zazorucore {

int WinPartitionBlockDevice::NumberParents(int& out, LogCallback) {
  out = 1;
  return STATUS_SUCCESS;
}

int WinPartitionBlockDevice::GetParent(int, std::shared_ptr<BlockDevice>& out, LogCallback) {
  std::string path;
  // On failure out keeps its old value, because the parent is built only once the interface path
  // is known.
  if (int status = WindowsHelpers::FindDiskInterfaceByNumber(diskNumber_, path)) return status;
  out = std::make_shared<WinPhysicalDriveBlockDevice>(path, "\\\\.\\PhysicalDrive" + std::to_string(diskNumber_),
                                                      diskNumber_);
  return STATUS_SUCCESS;
}

int WinPartitionBlockDevice::GetExtent(BlockExtent& out, LogCallback log) {
  const int blockSize = UsableBlockSize(log);
  if (blockSize <= 0) return blockSize;
  // Bytes become whole blocks, rounded down: an offset of 1048576 with 512-byte blocks gives start
  // block 2048.
  out.startBlock = static_cast<uint64_t>(partition_.StartingOffset.QuadPart) / blockSize;
  out.blockCount = static_cast<uint64_t>(partition_.PartitionLength.QuadPart) / blockSize;
  return STATUS_SUCCESS;
}

int WinPartitionBlockDevice::GetPartitions(std::list<BlockExtent>&, LogCallback) { return STATUS_INVALID_DEVICE; }

}  // namespace qel::zazorucore
