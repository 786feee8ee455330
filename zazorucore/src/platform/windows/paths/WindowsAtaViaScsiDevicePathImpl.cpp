/*
 * Sends ATA commands to a disk wrapped in SCSI requests. Each call works on the handle it is
 * given, keeps no state and returns the helper's status without retrying.
 */
#include "paths/WindowsAtaViaScsiDevicePathImpl.h"

#include "passthrough/AtaViaSat.h"
#include "discovery/SatDriverCheck.h"
#include "common/Status.h"

namespace qel::zazorucore {

WindowsAtaViaScsiDevicePathImpl::WindowsAtaViaScsiDevicePathImpl(int devInst, const std::string& interfacePath,
                                                                 const std::string& osPath)
    : WindowsAtaDevicePathImpl(kTag, devInst, interfacePath, osPath, PROTOCOL_ATA, ACCESS_SCSI_PASS_THROUGH) {}

int WindowsAtaViaScsiDevicePathImpl::DoAtaCommandOnHandle(HANDLE handle, AtaTaskFile& task, bool dataIn, void* data,
                                                          uint32_t length, uint32_t timeoutSeconds, LogCallback log) {
  // Asked again for every command, so the answer is not cached; it decides how AtaViaSat16 is told
  // to use check condition.
  const bool checkCondition = SatCheckConditionAvailable(*this, log);
  return WindowsHelpers::AtaViaSat16(handle, task, dataIn ? 1 : 0, data, length, checkCondition, timeoutSeconds, log);
}

}  // namespace qel::zazorucore
