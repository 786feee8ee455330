/*
 * Returns one fixed parser, whatever firmware revision the drive runs.
 */
#include "models/QB85hStorageDeviceImpl.h"

#include "firmware/FirmwareFileParsers.h"

namespace qel::zazorucore {

FirmwareFileParser* QB85hStorageDeviceImpl::GetFirmwareFileParser() {
  return GetQelNVMeFirmwareFileParsers().qb85h_EMHE;
}

}  // namespace qel::zazorucore
