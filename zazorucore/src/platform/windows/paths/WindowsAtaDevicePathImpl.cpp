/*
 * Opens the disk for ATA commands, either once per command in DoAtaCommand or for a series through
 * Open; the wrapping is left to the subclass's DoAtaCommandOnHandle.
 */
#include "paths/WindowsAtaDevicePathImpl.h"

#include "system/OpenDeviceHandle.h"
#include "system/ScopedHandle.h"
#include "common/Status.h"

namespace qel::zazorucore {

std::unique_ptr<DeviceHandle> WindowsAtaDevicePathImpl::Open(LogCallback log) {
  HANDLE h = OpenDeviceHandle(GetInterfacePath(), log);
  if (h == INVALID_HANDLE_VALUE) return nullptr;
  // `this` goes in as a bare pointer, which does not keep the path alive for the handle.
  return std::make_unique<WindowsHandleT>(this, h);
}

int WindowsAtaDevicePathImpl::DoAtaCommand(AtaTaskFile& task, bool dataIn, void* data, uint32_t length,
                                           uint32_t timeoutSeconds, LogCallback log) {
  ScopedHandle disk(OpenDeviceHandle(GetInterfacePath(), log));
  if (!disk.IsValid()) return STATUS_COULD_NOT_CONNECT;
  return DoAtaCommandOnHandle(disk.Get(), task, dataIn, data, length, timeoutSeconds, log);
}

}  // namespace qel::zazorucore
