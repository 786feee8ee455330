/*
 * Supplies this model's own parser; the remaining behaviour comes through VB2StorageDeviceImpl.
 */
#include "models/RB8StorageDeviceImpl.h"

#include "firmware/FirmwareFileParsers.h"

namespace qel::zazorucore {

FirmwareFileParser* RB8StorageDeviceImpl::GetFirmwareFileParser() { return GetQelNVMeFirmwareFileParsers().rb8_TZAE; }

}  // namespace qel::zazorucore
