/*
 * Replaces HN755's choice by running revision with one fixed parser.
 */
#include "models/QB3StorageDeviceImpl.h"

#include "firmware/FirmwareFileParsers.h"

namespace qel::zazorucore {

FirmwareFileParser* QB3StorageDeviceImpl::GetFirmwareFileParser() { return GetQelNVMeFirmwareFileParsers().qb3_EUHE; }

}  // namespace qel::zazorucore
