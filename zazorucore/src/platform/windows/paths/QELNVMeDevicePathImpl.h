#pragma once
#include "paths/NVMeDevicePathImpl.h"

namespace qel::zazorucore {

// An NVMe drive on the maker's own NVMe driver, which takes NVMe commands through its
// miniport interface on the adapter.
class QELNVMeDevicePathImpl : public NVMeDevicePathImpl {
 public:
  static constexpr const char* kTag = "QELNVMe";
  QELNVMeDevicePathImpl(int devInst, const std::string& interfacePath, const std::string& osPath);

  int DoScsiCommand(ScsiCommandBlock& command, bool dataIn, void* data, uint32_t length, uint32_t timeoutSeconds,
                    LogCallback log) override;
  int DoNvmeAdminCommand(NvmeCommand& command, bool dataIn, void* data, uint32_t length, uint32_t timeoutSeconds,
                         LogCallback log) override;
};

}  // namespace qel::zazorucore
