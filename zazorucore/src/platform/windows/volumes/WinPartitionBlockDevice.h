#pragma once
#include "volumes/WindowsBlockDeviceImpl.h"
#include "winioctl.h"

namespace qel::zazorucore {

// One partition of a disk, with the layout record it was made from (not followed later).
class WinPartitionBlockDevice : public WindowsBlockDeviceImpl {
 public:
  WinPartitionBlockDevice(std::string openPath, std::string uniqueId, int diskNumber,
                          const PARTITION_INFORMATION_EX& partition)
      : WindowsBlockDeviceImpl(std::move(openPath), std::move(uniqueId), diskNumber), partition_(partition) {}
  int NumberParents(int& out, LogCallback log) override;
  // Its disk, whatever the index.
  int GetParent(int index, std::shared_ptr<BlockDevice>& out, LogCallback log) override;
  int GetExtent(BlockExtent& out, LogCallback log) override;
  int GetPartitions(std::list<BlockExtent>& out, LogCallback log) override;
  const PARTITION_INFORMATION_EX& Partition() const { return partition_; }

 private:
  const PARTITION_INFORMATION_EX partition_;
};

}  // namespace qel::zazorucore
