#pragma once
// ATA commands inside the SCSI/ATA translation CDBs ATA PASS-THROUGH(16) and (12),
// with the drive's output registers read back from the sense data.
#include <cstdint>

#include "ata/AtaTaskFile.h"
#include "common/LogCallback.h"
#include "windows.h"

namespace qel::zazorucore::WindowsHelpers {

// `checkCondition` sets CK_COND, so the registers come back also on success.
int AtaViaSat16(HANDLE handle, AtaTaskFile& task, uint8_t dataIn, void* data, uint32_t length, bool checkCondition,
                uint32_t timeoutSeconds, LogCallback log);
// The 12-byte CDB has no CK_COND here and no room for the high bytes of a 48-bit command;
// `checkCondition` only asks for a log line when the sense data cannot be read.
int AtaViaSat12(HANDLE handle, AtaTaskFile& task, uint8_t dataIn, void* data, uint32_t length, bool checkCondition,
                uint32_t timeoutSeconds, LogCallback log);
// Copies the ATA output registers from fixed or descriptor sense data into `task`.
void DecodeSatRegisters(const uint8_t* sense, AtaTaskFile& task, bool checkCondition, LogCallback log);

}  // namespace qel::zazorucore::WindowsHelpers
