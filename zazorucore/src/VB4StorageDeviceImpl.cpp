#include "VB4StorageDeviceImpl.h"

#include "FirmwareFileParsers.h"

namespace qel::zazorucore {

FirmwareFileParser* VB4StorageDeviceImpl::GetFirmwareFileParser() { return GetQelNVMeFirmwareFileParsers().vb4_TZAEU8; }

}  // namespace qel::zazorucore
