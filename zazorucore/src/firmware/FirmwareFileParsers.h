#pragma once
// Who hands out which firmware file parser.
#include <memory>

#include "firmware/AtaFirmwareFileParser.h"
#include "firmware/NVMeFirmwareFileParserSet.h"

namespace qel::zazorucore {

// A new parser for a SATA drive of the given controller type, owned by the device.
std::shared_ptr<AtaFirmwareFileParser> CreateAtaFirmwareFileParser(int controllerType);

// The one parser of SCSI drives, which have no known image layout.
FirmwareFileParser* GetNullFirmwareFileParser();
// The plain NVMe parser of drives outside the maker's families.
FirmwareFileParser* GetNVMeFirmwareFileParser();
// The parser of the portable drive behind the USB bridge.
FirmwareFileParser* GetUsbBridgeFirmwareFileParser();
// The set for the drive classes on the operating system's NVMe driver.
const NVMeFirmwareFileParserSet& GetStorNVMeFirmwareFileParsers();
// The set for the drive classes on the maker's NVMe driver.
const NVMeFirmwareFileParserSet& GetQelNVMeFirmwareFileParsers();

}  // namespace qel::zazorucore
