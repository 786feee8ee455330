#pragma once
// An operating-system object that holds blocks of a drive: a whole disk, one partition of
// it, or a mounted volume.
#include <list>
#include <memory>
#include <string>

#include "volumes/BlockExtent.h"
#include "common/LogCallback.h"
#include "common/Status.h"

namespace qel::zazorucore {

class BlockDevice {
 public:
  virtual ~BlockDevice() = default;
  // The device file to open.
  virtual std::string GetOpenPath() = 0;
  // The name that identifies the object to other parts.
  virtual std::string GetUniqueId() = 0;
  // The disk number, -1 for a volume.
  virtual int GetDiskNumber() = 0;
  // Bytes per sector (> 0) or a negative status.
  virtual int GetBlockSize(LogCallback log) = 0;
  // How many disks lie under this object.
  virtual int NumberParents(int& out, LogCallback log) = 0;
  // The index-th disk under it, as a physical-drive block device.
  virtual int GetParent(int index, std::shared_ptr<BlockDevice>& out, LogCallback log) = 0;
  // Where the object lies on its disk.
  virtual int GetExtent(BlockExtent& out, LogCallback log) = 0;
  // The partitions of a whole disk.
  virtual int GetPartitions(std::list<BlockExtent>& out, LogCallback log) = 0;

  // The block size to divide by: a device that reports none (0) fails as one that does not
  // answer, rather than leaving its results unset under a success.
  int UsableBlockSize(LogCallback log) {
    const int size = GetBlockSize(log);
    return size == 0 ? STATUS_UNSPECIFIED : size;
  }

  // The names the application's code uses for the same facts.
  std::string GetPath() { return GetOpenPath(); }
  std::string GetName() { return GetUniqueId(); }
  int GetNumber() { return GetDiskNumber(); }
  int GetNumberOfParents(int& out, LogCallback log) { return NumberParents(out, log); }
};

}  // namespace qel::zazorucore
