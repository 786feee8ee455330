/*
 * Swaps in the vb4_TZAEU8 parser from the QelNVMe set; the rest is VB2.
 */
#include "models/VB4StorageDeviceImpl.h"

#include "firmware/FirmwareFileParsers.h"

namespace qel::zazorucore {

FirmwareFileParser* VB4StorageDeviceImpl::GetFirmwareFileParser() { return GetQelNVMeFirmwareFileParsers().vb4_TZAEU8; }

}  // namespace qel::zazorucore
