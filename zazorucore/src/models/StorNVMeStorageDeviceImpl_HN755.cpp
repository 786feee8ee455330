#include "models/StorNVMeStorageDeviceImpl_HN755.h"

#include "firmware/FirmwareFileParsers.h"
#include "nvme/NVMeModelTags.h"
#include "common/Status.h"

namespace qel::zazorucore {

StorNVMeStorageDeviceImpl_HN755::StorNVMeStorageDeviceImpl_HN755(std::shared_ptr<DevicePath> path,
                                                                 const DeviceInfo& info, LogCallback log)
    : StorNVMeStorageDeviceImpl_Htzi255(std::move(path), info, log) {
  deviceInfo.warningTemperature = 72;
  deviceInfo.criticalTemperature = 78;
  deviceInfo.imageVersionMayBeUnknown = 1;
}

int StorNVMeStorageDeviceImpl_HN755::GetProperties(PropertyMap* out, LogCallback log) {
  int status = GetPlainProperties(out, log);
  if (status != STATUS_SUCCESS) return status;
  std::string tag;
  // Without the capacity the two ELHE2 models cannot be told apart: no tag is guessed, and
  // the drive keeps the rest of its properties.
  if (NVMeModelTags::HN755Family(
          Revision(*out), true, [&](uint64_t* bytes) { return GetTotalCapacity(bytes, log); }, &tag) != STATUS_SUCCESS)
    return STATUS_SUCCESS;
  return ApplyModelTag(out, tag);
}

int StorNVMeStorageDeviceImpl_HN755::GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) {
  return GetExtendedSmartAttributes(out, log);
}

// The image layout follows the firmware line the drive runs, not its model id.
FirmwareFileParser* StorNVMeStorageDeviceImpl_HN755::GetFirmwareFileParser() {
  const NVMeFirmwareFileParserSet& parsers = GetStorNVMeFirmwareFileParsers();
  PropertyMap map;
  StorNVMeStorageDeviceImpl::GetProperties(&map, SilentLog);
  const std::string revision = map.count(PROPERTY_FW_REVISION) ? map[PROPERTY_FW_REVISION] : std::string();
  const struct {
    const char* marker;
    FirmwareFileParser* parser;
  } lines[] = {{"TOAE85", parsers.hs755_TOAE},
               {"TZAEU8", parsers.vb4_TZAEU8},
               {"TZAEGH", parsers.rb8_TZAE},
               {"TZAEVH", parsers.rb8_TZAE}};
  for (const auto& line : lines)
    if (revision.find(line.marker) != std::string::npos) return line.parser;
  return parsers.hs755_TSAE;
}

}  // namespace qel::zazorucore
