#pragma once
#include "paths/WindowsDiskDevicePathImpl.h"

namespace qel::zazorucore {

// A SATA drive reached through its disk's device file; the subclasses choose how an ATA
// command is wrapped on an open handle.
class WindowsAtaDevicePathImpl : public WindowsDiskDevicePathImpl {
 public:
  std::unique_ptr<DeviceHandle> Open(LogCallback log) override;
  int DoAtaCommand(AtaTaskFile& task, bool dataIn, void* data, uint32_t length, uint32_t timeoutSeconds,
                   LogCallback log) override;
  int DoAtaCommandOnHandle(HANDLE handle, AtaTaskFile& task, bool dataIn, void* data, uint32_t length,
                           uint32_t timeoutSeconds, LogCallback log) override = 0;

 protected:
  using WindowsDiskDevicePathImpl::WindowsDiskDevicePathImpl;
};

}  // namespace qel::zazorucore
