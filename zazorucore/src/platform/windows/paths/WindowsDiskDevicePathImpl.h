#pragma once
#include "paths/WindowsDevicePathImpl.h"

namespace qel::zazorucore {

// A drive the operating system shows as a disk and that is reached through the disk's
// own device file: (devInst, disk interface path, PhysicalDrive name) under a tag.
class WindowsDiskDevicePathImpl : public WindowsDevicePathImpl {
 protected:
  WindowsDiskDevicePathImpl(const char* tag, int devInst, const std::string& interfacePath, const std::string& osPath,
                            int protocol, int accessType);
};

}  // namespace qel::zazorucore
