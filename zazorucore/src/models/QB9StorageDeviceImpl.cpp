/*
 * Changes only the parser; tag, temperature limits and download steps are inherited.
 */
#include "models/QB9StorageDeviceImpl.h"

#include "firmware/FirmwareFileParsers.h"

namespace qel::zazorucore {

FirmwareFileParser* QB9StorageDeviceImpl::GetFirmwareFileParser() {
  return GetQelNVMeFirmwareFileParsers().htzi255_73BE;
}

}  // namespace qel::zazorucore
