#pragma once
#include "paths/WindowsDevicePathImpl.h"

namespace qel::zazorucore {

// An NVMe drive behind Intel RST: admin commands go to the RST controller's SCSI port
// for the drive's disk (or adapter, for a drive without a namespace).
class WindowsDevicePath_NVMeOverRST : public WindowsDevicePathImpl {
 public:
  static constexpr const char* kTag = "IntelRST";
  WindowsDevicePath_NVMeOverRST(int devInst, const std::string& scsiPortPath, const std::string& osPath,
                                const std::string& drivePath);

  int GetNamespaces(std::list<NamespaceInfo>& out, LogCallback log) override;
  int GetBlockDevices(std::list<BlockDeviceInfo>& out, LogCallback log) override;
  int GetDriverNameAndVersion(std::string& name, std::string& version, LogCallback log) override;
  int DoNvmeAdminCommand(NvmeCommand& command, bool dataIn, void* data, uint32_t length, uint32_t timeoutSeconds,
                         LogCallback log) override;

 private:
  const std::string scsiPortPath_;
  const std::string drivePath_;
};

}  // namespace qel::zazorucore
