#pragma once
#include "paths/WindowsDevicePathImpl.h"

namespace qel::zazorucore {

// A drive reached through its controller rather than its disk; `diskPath` is the disk
// file, when there is one, for the commands that go to the disk.
class WindowsDevicePath_TalkToScsiController : public WindowsDevicePathImpl {
 public:
  const std::string& DiskPath() const { return diskPath_; }

 protected:
  WindowsDevicePath_TalkToScsiController(int devInst, std::string interfacePath, std::string osPath,
                                         std::string platformPath, int protocol, int accessType, std::string diskPath)
      : WindowsDevicePathImpl(devInst, std::move(interfacePath), std::move(osPath), std::move(platformPath), protocol,
                              accessType),
        diskPath_(std::move(diskPath)) {}

 private:
  const std::string diskPath_;
};

}  // namespace qel::zazorucore
