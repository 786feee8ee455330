/*
 * Wraps ATA commands in the 12-byte SAT pass-through for a disk. The base class opens the
 * interface path and calls DoAtaCommandOnHandle, which adds the wrapping; SCSI commands skip that
 * and go out by path.
 */
#include "paths/WindowsAta12ViaScsiDevicePathImpl.h"

#include "passthrough/AtaViaSat.h"
#include "discovery/SatDriverCheck.h"
#include "common/Status.h"

namespace qel::zazorucore {

WindowsAta12ViaScsiDevicePathImpl::WindowsAta12ViaScsiDevicePathImpl(int devInst, const std::string& interfacePath,
                                                                     const std::string& osPath)
    : WindowsAtaDevicePathImpl(kTag, devInst, interfacePath, osPath, PROTOCOL_ATA, ACCESS_ATA_PASS_THROUGH),
      scsiPath_(interfacePath) {}

// Uses the stored interface path and not a handle the caller may already have open.
int WindowsAta12ViaScsiDevicePathImpl::DoScsiCommand(ScsiCommandBlock& command, bool dataIn, void* data,
                                                     uint32_t length, uint32_t timeoutSeconds, LogCallback log) {
  return ScsiCommandThrough(scsiPath_, command, dataIn, data, length, timeoutSeconds, log);
}

int WindowsAta12ViaScsiDevicePathImpl::DoAtaCommandOnHandle(HANDLE handle, AtaTaskFile& task, bool dataIn, void* data,
                                                          uint32_t length, uint32_t timeoutSeconds, LogCallback log) {
  // Asked again for each command, since the answer is not kept; AtaViaSat12 receives it as its
  // check-condition argument.
  const bool checkCondition = SatCheckConditionAvailable(*this, log);
  return WindowsHelpers::AtaViaSat12(handle, task, dataIn ? 1 : 0, data, length, checkCondition, timeoutSeconds, log);
}

}  // namespace qel::zazorucore
