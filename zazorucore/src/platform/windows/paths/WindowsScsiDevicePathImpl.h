#pragma once
#include "paths/WindowsDiskDevicePathImpl.h"

namespace qel::zazorucore {

// A disk that answers only plain SCSI commands through SCSI pass-through.
class WindowsScsiDevicePathImpl : public WindowsDiskDevicePathImpl {
 public:
  static constexpr const char* kTag = "SCSI";
  WindowsScsiDevicePathImpl(int devInst, const std::string& interfacePath, const std::string& osPath);
};

}  // namespace qel::zazorucore
