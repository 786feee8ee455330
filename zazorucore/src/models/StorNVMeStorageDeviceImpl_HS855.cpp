/*
 * Adapts the Htzi255 driver path to the HS855, with its own limits, model tag, SMART source,
 * firmware parser and Identify formatting. Firmware download is inherited from Htzi255 unchanged.
 */
#include "models/StorNVMeStorageDeviceImpl_HS855.h"

#include "firmware/FirmwareFileParsers.h"
#include "nvme/NvmeFormatter.h"
#include "common/Status.h"

namespace qel::zazorucore {

StorNVMeStorageDeviceImpl_HS855::StorNVMeStorageDeviceImpl_HS855(std::shared_ptr<DevicePath> path,
                                                                 const DeviceInfo& info, LogCallback log)
    : StorNVMeStorageDeviceImpl_Htzi255(std::move(path), info, log) {
  deviceInfo.warningTemperature = 75;
  deviceInfo.criticalTemperature = 79;
  deviceInfo.imageVersionMayBeUnknown = 1;
  deviceInfo.hmbSupported = 1;
}

int StorNVMeStorageDeviceImpl_HS855::GetProperties(PropertyMap* out, LogCallback log) {
  // Starts from the plain properties and not from the Htzi255 override, which would apply the QB9_
  // tag and its model name repair.
  const int status = GetPlainProperties(out, log);
  if (status != STATUS_SUCCESS) return status;
  return ApplyModelTag(out, "HS8_");
}

int StorNVMeStorageDeviceImpl_HS855::GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) {
  return GetExtendedSmartAttributes(out, log);
}

FirmwareFileParser* StorNVMeStorageDeviceImpl_HS855::GetFirmwareFileParser() {
  return GetStorNVMeFirmwareFileParsers().enhe;
}

int StorNVMeStorageDeviceImpl_HS855::ParseIdentifyControllerData(const uint8_t* data, uint32_t size,
                                                                 std::list<std::string>* out, LogCallback log) {
  log(LOG_LEVEL_DEBUG, "ParseIdentifyControllerData for HS855 StorNVMe storage device\n");
  // Rejects a null or short buffer before the formatter sees it; a larger buffer is accepted. The
  // log call above runs even for rejected input, and out must point to a list.
  if (!data || size < NVME_IDENTIFY_SIZE) return STATUS_BAD_ARGUMENT;
  return FormatIdentifyController(data, *out, log, NVME_FORMAT_EXTENDED_1_2);
}

}  // namespace qel::zazorucore
