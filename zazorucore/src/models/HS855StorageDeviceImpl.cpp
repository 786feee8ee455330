/*
 * Adapts Htzi255 with the extended SMART and identify decoders, its own parser and a fixed tag.
 * The constructor is inherited, so the temperature limits stay at the base's 73 and 83.
 */
#include "models/HS855StorageDeviceImpl.h"

#include "firmware/FirmwareFileParsers.h"
#include "common/Status.h"

namespace qel::zazorucore {

int HS855StorageDeviceImpl::GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) {
  return GetExtendedSmartAttributes(out, log);
}

FirmwareFileParser* HS855StorageDeviceImpl::GetFirmwareFileParser() { return GetQelNVMeFirmwareFileParsers().enhe; }

int HS855StorageDeviceImpl::ParseIdentifyControllerData(const uint8_t* data, uint32_t size, std::list<std::string>* out,
                                                        LogCallback log) {
  return ParseExtendedIdentify("ParseIdentifyControllerData for HS855 device\n", data, size, out, log);
}

// The revision plays no part in the tag; GetProperties hands it to SetConfigId separately.
int HS855StorageDeviceImpl::ChooseTag(const std::string&, std::string* tag, LogCallback) {
  *tag = "HS8_";
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore
