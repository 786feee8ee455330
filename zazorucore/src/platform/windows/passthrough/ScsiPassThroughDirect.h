#pragma once
// SCSI commands through IOCTL_SCSI_PASS_THROUGH_DIRECT, and the reading of what came back.
#include <cstdint>

#include "common/LogCallback.h"
#include "scsi/ScsiCommandBlock.h"
#include "windows.h"

namespace qel::zazorucore::WindowsHelpers {

// Sends `block` with `length` bytes of `data` (in when `dataIn`); fills its status and
// sense data and returns the library status.
int ScsiPassThroughDirect(HANDLE handle, ScsiCommandBlock& block, uint8_t dataIn, void* data, uint32_t length,
                          uint32_t timeoutSeconds, LogCallback log);
// The status of a command that reached the device: GOOD, or a CHECK CONDITION whose sense
// data says the command in fact succeeded (as an ATA PASS-THROUGH with CK_COND does).
int ClassifyScsiOutcome(const ScsiCommandBlock& block, LogCallback log);

}  // namespace qel::zazorucore::WindowsHelpers
