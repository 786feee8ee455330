/*
 * Adapts the Htzi255 behaviour to a family with lower temperature limits, extended SMART output
 * and a parser chosen by the firmware the drive runs. The inherited GetProperties calls ChooseTag
 * to label the drive.
 */
#include "models/HN755StorageDeviceImpl.h"

#include "firmware/FirmwareFileParsers.h"
#include "nvme/NVMeModelTags.h"
#include "common/Status.h"

namespace qel::zazorucore {

HN755StorageDeviceImpl::HN755StorageDeviceImpl(std::shared_ptr<DevicePath> path, const uint8_t* identify,
                                               const DeviceInfo& info, LogCallback log)
    : Htzi255StorageDeviceImpl(std::move(path), identify, info, log) {
  // Replaces the 73 and 83 that the base constructor has already stored.
  deviceInfo.warningTemperature = 72;
  deviceInfo.criticalTemperature = 78;
  deviceInfo.imageVersionMayBeUnknown = 1;
}

int HN755StorageDeviceImpl::GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) {
  return GetExtendedSmartAttributes(out, log);
}

FirmwareFileParser* HN755StorageDeviceImpl::GetFirmwareFileParser() {
  PropertyMap map;
  // The qualified call reads the plain properties only, so picking a parser does not also run
  // ChooseTag and its capacity query.
  const bool known = NVMeStorageDeviceImpl::GetProperties(&map, SilentLog) == STATUS_SUCCESS;
  const auto revision = map.find(PROPERTY_FW_REVISION);
  // Unreadable properties or a missing revision fall through to the TSAE parser, so a failed read
  // still yields a parser.
  if (known && revision != map.end() && revision->second.find("TOAE85") != std::string::npos)
    return GetQelNVMeFirmwareFileParsers().hs755_TOAE;
  return GetQelNVMeFirmwareFileParsers().hs755_TSAE;
}

int HN755StorageDeviceImpl::ParseIdentifyControllerData(const uint8_t* data, uint32_t size, std::list<std::string>* out,
                                                        LogCallback log) {
  return ParseExtendedIdentify("ParseIdentifyControllerData for HN755 device\n", data, size, out, log);
}

// The capacity is handed over as a callback, so it is read only if HN755Family asks for it. A
// failure returned from here leaves the drive untagged but keeps its other properties.
int HN755StorageDeviceImpl::ChooseTag(const std::string& revision, std::string* tag, LogCallback log) {
  return NVMeModelTags::HN755Family(
      revision, false, [&](uint64_t* bytes) { return GetTotalCapacity(bytes, log); }, tag);
}

}  // namespace qel::zazorucore
