/*
 * Adapts the Htzi255 driver path to the HS755: it replaces the temperature limits, the model tag,
 * the SMART source and the firmware parser. DownloadFirmware is not overridden, so images still go
 * out with the Htzi255 settings.
 */
#include "models/StorNVMeStorageDeviceImpl_HS755.h"

#include "firmware/FirmwareFileParsers.h"
#include "nvme/NVMeModelTags.h"
#include "common/Status.h"

namespace qel::zazorucore {

StorNVMeStorageDeviceImpl_HS755::StorNVMeStorageDeviceImpl_HS755(std::shared_ptr<DevicePath> path,
                                                                 const DeviceInfo& info, LogCallback log)
    : StorNVMeStorageDeviceImpl_Htzi255(std::move(path), info, log) {
  // Assigned after the base constructor has run, so these values win; VB2 replaces both limits in
  // turn.
  deviceInfo.warningTemperature = 72;
  deviceInfo.criticalTemperature = 78;
  deviceInfo.imageVersionMayBeUnknown = 1;
}

int StorNVMeStorageDeviceImpl_HS755::GetProperties(PropertyMap* out, LogCallback log) {
  const int status = GetPlainProperties(out, log);
  if (status != STATUS_SUCCESS) return status;
  // The tag depends on the revision, which is read from the map just filled, so this must follow
  // the status check.
  return ApplyModelTag(out, NVMeModelTags::HS755Family(Revision(*out)));
}

int StorNVMeStorageDeviceImpl_HS755::GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) {
  return GetExtendedSmartAttributes(out, log);
}

FirmwareFileParser* StorNVMeStorageDeviceImpl_HS755::GetFirmwareFileParser() {
  return GetStorNVMeFirmwareFileParsers().hs755_TSAE;
}

}  // namespace qel::zazorucore
