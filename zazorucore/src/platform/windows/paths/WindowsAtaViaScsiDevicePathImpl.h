#pragma once
#include "paths/WindowsAtaDevicePathImpl.h"

namespace qel::zazorucore {

// A SATA drive behind a driver that takes only SCSI pass-through: ATA commands travel in
// SAT ATA PASS-THROUGH(16) CDBs.
class WindowsAtaViaScsiDevicePathImpl : public WindowsAtaDevicePathImpl {
 public:
  static constexpr const char* kTag = "ATA_SCSI";
  WindowsAtaViaScsiDevicePathImpl(int devInst, const std::string& interfacePath, const std::string& osPath);
  int DoAtaCommandOnHandle(HANDLE handle, AtaTaskFile& task, bool dataIn, void* data, uint32_t length,
                           uint32_t timeoutSeconds, LogCallback log) override;
};

}  // namespace qel::zazorucore
