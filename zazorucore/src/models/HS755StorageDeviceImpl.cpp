/*
 * Sets the temperature limits, SMART decoding, parser and tag for a family built on Htzi255. The
 * tag depends on the revision alone and reaches the property map through the inherited
 * GetProperties, which calls ChooseTag.
 */
#include "models/HS755StorageDeviceImpl.h"

#include "firmware/FirmwareFileParsers.h"
#include "nvme/NVMeModelTags.h"
#include "common/Status.h"

namespace qel::zazorucore {

HS755StorageDeviceImpl::HS755StorageDeviceImpl(std::shared_ptr<DevicePath> path, const uint8_t* identify,
                                               const DeviceInfo& info, LogCallback log)
    : Htzi255StorageDeviceImpl(std::move(path), identify, info, log) {
  // Takes the place of the 73 and 83 stored by the base constructor.
  deviceInfo.warningTemperature = 72;
  deviceInfo.criticalTemperature = 78;
  deviceInfo.imageVersionMayBeUnknown = 1;
}

int HS755StorageDeviceImpl::GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) {
  return GetExtendedSmartAttributes(out, log);
}

FirmwareFileParser* HS755StorageDeviceImpl::GetFirmwareFileParser() {
  return GetQelNVMeFirmwareFileParsers().hs755_TSAE;
}

int HS755StorageDeviceImpl::ParseIdentifyControllerData(const uint8_t* data, uint32_t size, std::list<std::string>* out,
                                                        LogCallback log) {
  return ParseExtendedIdentify("ParseIdentifyControllerData for HS755 device\n", data, size, out, log);
}

// Reports success for every revision, so GetProperties passes on whatever HS755Family returns;
// unlike HN755, no capacity is involved.
int HS755StorageDeviceImpl::ChooseTag(const std::string& revision, std::string* tag, LogCallback) {
  *tag = NVMeModelTags::HS755Family(revision);
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore
