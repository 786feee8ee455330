#pragma once
#include "volumes/WindowsBlockDeviceImpl.h"

namespace qel::zazorucore {

// A whole disk: opened by its device-interface path, named by its PhysicalDrive name.
class WinPhysicalDriveBlockDevice : public WindowsBlockDeviceImpl {
 public:
  using WindowsBlockDeviceImpl::WindowsBlockDeviceImpl;
  int NumberParents(int& out, LogCallback log) override;
  int GetParent(int index, std::shared_ptr<BlockDevice>& out, LogCallback log) override;
  int GetExtent(BlockExtent& out, LogCallback log) override;
  // Every entry of the drive layout, unused MBR entries included.
  int GetPartitions(std::list<BlockExtent>& out, LogCallback log) override;
};

}  // namespace qel::zazorucore
