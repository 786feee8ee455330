/*
 * Resolves a volume to the disks below it and to its place on a disk. NumberParents and GetParent
 * work from the disk extents that ReadExtents fetches anew on each call, and a parent is built as
 * a WinPhysicalDriveBlockDevice. GetExtent reads the same extents but accepts just one, which it
 * turns from bytes into blocks.
 */
#include "volumes/WinVolBlockDevice.h"

#include <vector>

#include "system/DeviceHandle.h"
#include "system/OpenDeviceHandle.h"
#include "common/Status.h"
#include "volumes/WinPhysicalDriveBlockDevice.h"
#include "discovery/WindowsHelpersDeviceTree.h"
#include "passthrough/WindowsHelpersStorage.h"
#include "winioctl.h"

namespace qel::zazorucore {
namespace {

// A view into the buffer, not a copy: it is valid while the vector lives and keeps its storage.
const VOLUME_DISK_EXTENTS& Extents(const std::vector<uint8_t>& buffer) {
  return *reinterpret_cast<const VOLUME_DISK_EXTENTS*>(buffer.data());
}

}  // namespace

bool WinVolBlockDevice::IsFixed(LogCallback, unsigned* type) {
  // GetDriveTypeA wants a root path, which ends in a backslash.
  const std::string root = openPath_ + "\\";
  const unsigned t = GetDriveTypeA(root.c_str());
  if (type) *type = t;
  return t == DRIVE_FIXED;
}

// The extents of the volume; -24 when it does not open.
int WinVolBlockDevice::ReadExtents(std::vector<uint8_t>& buffer, LogCallback log) {
  HANDLE h = OpenDeviceHandle(openPath_.c_str(), log);
  if (h == INVALID_HANDLE_VALUE) return STATUS_UNSPECIFIED;
  WindowsHandleT guard(nullptr, h);
  buffer.assign(sizeof(VOLUME_DISK_EXTENTS), 0);
  return WindowsHelpers::GetVolumeDiskExtents(h, buffer, log);
}

int WinVolBlockDevice::NumberParents(int& out, LogCallback log) {
  unsigned type = 0;
  if (!IsFixed(log, &type)) {
    log(LOG_LEVEL_DEBUG, "Number of parents of drive type %d - return none\n", type);
    out = 0;
    return STATUS_SUCCESS;
  }
  std::vector<uint8_t> buffer;
  int status = ReadExtents(buffer, log);
  // Extents are counted, not disks: two extents on disk 1 give 2, and GetParent then yields that
  // disk for index 0 and for index 1.
  if (status == STATUS_SUCCESS) out = static_cast<int>(Extents(buffer).NumberOfDiskExtents);
  return status;
}

int WinVolBlockDevice::GetParent(int index, std::shared_ptr<BlockDevice>& out, LogCallback log) {
  if (!IsFixed(log)) return STATUS_UNSPECIFIED;
  std::vector<uint8_t> buffer;
  if (int status = ReadExtents(buffer, log)) return status;
  const VOLUME_DISK_EXTENTS& extents = Extents(buffer);
  // The caller's index is read against the extents Windows gave.
  if (index < 0 || static_cast<DWORD>(index) >= extents.NumberOfDiskExtents) return STATUS_BAD_ARGUMENT;
  const int number = static_cast<int>(extents.Extents[index].DiskNumber);
  std::string path;
  if (int status = WindowsHelpers::FindDiskInterfaceByNumber(number, path)) return status;
  // The interface path is what gets opened, and the PhysicalDrive name serves as the unique id.
  // Each call makes a new object.
  out = std::make_shared<WinPhysicalDriveBlockDevice>(path, "\\\\.\\PhysicalDrive" + std::to_string(number), number);
  return STATUS_SUCCESS;
}

int WinVolBlockDevice::GetExtent(BlockExtent& out, LogCallback log) {
  const int blockSize = UsableBlockSize(log);
  // Sizes and errors share one int, so anything not positive leaves as the status before it can
  // become an unsigned divisor.
  if (blockSize <= 0) return blockSize;
  std::vector<uint8_t> buffer;
  // A volume that does not open has no extent to give (not a block size).
  if (int status = ReadExtents(buffer, log)) return status;
  const VOLUME_DISK_EXTENTS& extents = Extents(buffer);
  if (extents.NumberOfDiskExtents != 1) {
    if (extents.NumberOfDiskExtents > 1)
      log(LOG_LEVEL_DEBUG, "%s has multiple extents, unsupported\n", openPath_.c_str());
    return STATUS_INVALID_DEVICE;
  }
  // With 512-byte blocks, a start of 1048576 becomes block 2048 and a length of 1073741824 becomes
  // 2097152 blocks.
  out.startBlock = static_cast<uint64_t>(extents.Extents[0].StartingOffset.QuadPart) / blockSize;
  out.blockCount = static_cast<uint64_t>(extents.Extents[0].ExtentLength.QuadPart) / blockSize;
  return STATUS_SUCCESS;
}

int WinVolBlockDevice::GetPartitions(std::list<BlockExtent>&, LogCallback) { return STATUS_INVALID_DEVICE; }

}  // namespace qel::zazorucore
