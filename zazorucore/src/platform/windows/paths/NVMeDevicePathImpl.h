#pragma once
#include "paths/WindowsDevicePath_TalkToScsiController.h"

namespace qel::zazorucore {

// An NVMe drive on Microsoft's stornvme driver, named by its storage adapter: the
// adapter's interface path and SCSI port, and the disk of the namespace it was found on
// ("variable" for a drive without a namespace).
class NVMeDevicePathImpl : public WindowsDevicePath_TalkToScsiController {
 public:
  static constexpr const char* kTag = "MSNVMe";
  static constexpr const char* kNoDisk = "variable";

  // The "MSNVMe" platform path is built when `platformPath` is empty.
  NVMeDevicePathImpl(int devInst, const std::string& interfacePath, const std::string& osPath,
                     const std::string& diskPath, int accessType, const std::string& platformPath = {});

  int GetNamespaces(std::list<NamespaceInfo>& out, LogCallback log) override;
  int GetBlockDevices(std::list<BlockDeviceInfo>& out, LogCallback log) override;
  int GetDriverNameAndVersion(std::string& name, std::string& version, LogCallback log) override;
  int DoScsiCommand(ScsiCommandBlock& command, bool dataIn, void* data, uint32_t length, uint32_t timeoutSeconds,
                    LogCallback log) override;
};

}  // namespace qel::zazorucore
