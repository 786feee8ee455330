/*
 * Takes the parser from the QelNVMe set, not the StorNVMe one.
 */
#include "models/TB3hStorageDeviceImpl.h"

#include "firmware/FirmwareFileParsers.h"

namespace qel::zazorucore {

FirmwareFileParser* TB3hStorageDeviceImpl::GetFirmwareFileParser() { return GetQelNVMeFirmwareFileParsers().tb3h_E8HE; }

}  // namespace qel::zazorucore
