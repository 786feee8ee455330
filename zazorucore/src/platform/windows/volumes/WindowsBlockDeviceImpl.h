#pragma once
#include <string>

#include "volumes/BlockDevice.h"

namespace qel::zazorucore {

// What every Windows block device has: the file it opens, its name and its disk number.
class WindowsBlockDeviceImpl : public BlockDevice {
 public:
  WindowsBlockDeviceImpl(std::string openPath, std::string uniqueId, int diskNumber)
      : openPath_(std::move(openPath)), uniqueId_(std::move(uniqueId)), diskNumber_(diskNumber) {}
  std::string GetOpenPath() override { return openPath_; }
  std::string GetUniqueId() override { return uniqueId_; }
  int GetDiskNumber() override { return diskNumber_; }
  // The geometry's bytes per sector, asked anew each time.
  int GetBlockSize(LogCallback log) override;

 protected:
  const std::string openPath_;
  const std::string uniqueId_;
  const int diskNumber_;
};

}  // namespace qel::zazorucore
