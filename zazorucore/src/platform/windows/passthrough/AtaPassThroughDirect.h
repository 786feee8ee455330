#pragma once
// ATA commands through IOCTL_ATA_PASS_THROUGH_DIRECT.
#include <cstdint>

#include "ata/AtaTaskFile.h"
#include "common/LogCallback.h"
#include "windows.h"

namespace qel::zazorucore::WindowsHelpers {

// Sends `task` with `length` bytes of `data` (in when `dataIn`) and writes the drive's
// output registers back into it. The data passes through a buffer aligned to 16 KiB.
int AtaPassThroughDirect(HANDLE handle, AtaTaskFile& task, uint8_t dataIn, void* data, uint32_t length,
                         uint32_t timeoutSeconds, LogCallback log);

}  // namespace qel::zazorucore::WindowsHelpers
