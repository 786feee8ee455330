#pragma once
#include <cstdint>
#include <vector>

#include "volumes/WindowsBlockDeviceImpl.h"

namespace qel::zazorucore {

// A mounted volume: opened by the device path of its GUID name, named by its mount point;
// its parents are the disks of its extents.
class WinVolBlockDevice : public WindowsBlockDeviceImpl {
 public:
  WinVolBlockDevice(std::string openPath, std::string uniqueId, int diskNumber, std::string volumePath)
      : WindowsBlockDeviceImpl(std::move(openPath), std::move(uniqueId), diskNumber), volumePath_(std::move(volumePath)) {}
  // The number of disk extents of a fixed volume; 0 for any other drive type.
  int NumberParents(int& out, LogCallback log) override;
  // The disk of extent `index`; an index outside the extents gives -26.
  int GetParent(int index, std::shared_ptr<BlockDevice>& out, LogCallback log) override;
  // The one extent of a volume on one disk; -22 for a volume on several.
  int GetExtent(BlockExtent& out, LogCallback log) override;
  int GetPartitions(std::list<BlockExtent>& out, LogCallback log) override;
  const std::string& VolumePath() const { return volumePath_; }

 private:
  bool IsFixed(LogCallback log, unsigned* type = nullptr);
  int ReadExtents(std::vector<uint8_t>& buffer, LogCallback log);

  const std::string volumePath_;
};

}  // namespace qel::zazorucore
