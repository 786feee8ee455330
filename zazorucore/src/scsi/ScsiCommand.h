#pragma once
// The library's small SCSI command routines and the initial forms of a command block.
#include <cstdint>
#include <vector>

#include "common/LogCallback.h"
#include "scsi/ScsiCommandBlock.h"

namespace qel::zazorucore {
class DevicePath;
}

namespace qel::zazorucore::ScsiCommand {

// CDB byte 0 = the operation code, the rest 0; status 0xFF until the device answers.
ScsiCommandBlock GeneralBlock(uint8_t operationCode, uint32_t cdbLength);
// The header every command to the USB bridge carries; the transport completes the CDB.
ScsiCommandBlock BridgeHeader();

// Standard INQUIRY data, or the vital product data page `pageCode` when `evpd`. The
// vector ends up as long as the device says its data is, read again in full when the
// first 96 bytes did not hold it.
int Inquiry(DevicePath* path, std::vector<uint8_t>& out, LogCallback log, bool evpd, uint8_t pageCode);
// READ CAPACITY (10): the last logical block and the block length in bytes.
int ReadCapacity10(DevicePath* path, uint32_t* lastBlock, uint32_t* blockLength, LogCallback log);

}  // namespace qel::zazorucore::ScsiCommand
