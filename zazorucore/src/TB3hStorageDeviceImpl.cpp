#include "TB3hStorageDeviceImpl.h"

#include "FirmwareFileParsers.h"

namespace qel::zazorucore {

FirmwareFileParser* TB3hStorageDeviceImpl::GetFirmwareFileParser() { return GetQelNVMeFirmwareFileParsers().tb3h_E8HE; }

}  // namespace qel::zazorucore
