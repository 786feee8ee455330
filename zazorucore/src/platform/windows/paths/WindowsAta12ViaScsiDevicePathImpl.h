#pragma once
#include "paths/WindowsAtaDevicePathImpl.h"

namespace qel::zazorucore {

// A SATA drive behind a bridge that takes only the 12-byte SAT ATA PASS-THROUGH.
class WindowsAta12ViaScsiDevicePathImpl : public WindowsAtaDevicePathImpl {
 public:
  static constexpr const char* kTag = "ATA12_SCSI";
  WindowsAta12ViaScsiDevicePathImpl(int devInst, const std::string& interfacePath, const std::string& osPath);
  int DoAtaCommandOnHandle(HANDLE handle, AtaTaskFile& task, bool dataIn, void* data, uint32_t length,
                           uint32_t timeoutSeconds, LogCallback log) override;
  int DoScsiCommand(ScsiCommandBlock& command, bool dataIn, void* data, uint32_t length, uint32_t timeoutSeconds,
                    LogCallback log) override;

 private:
  const std::string scsiPath_;
};

}  // namespace qel::zazorucore
