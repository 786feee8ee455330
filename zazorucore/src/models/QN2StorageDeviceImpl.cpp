/*
 * Supports a model directly on NVMeStorageDeviceImpl: it sets the temperature limits, adds a fixed
 * tag to the properties and extends the SMART records with a vendor log.
 */
#include "models/QN2StorageDeviceImpl.h"

#include "firmware/FirmwareFileParsers.h"
#include "nvme/NvmeHealthLog.h"
#include "common/Status.h"

namespace qel::zazorucore {

QN2StorageDeviceImpl::QN2StorageDeviceImpl(std::shared_ptr<DevicePath> path, const uint8_t* identify,
                                           const DeviceInfo& info, LogCallback log)
    : NVMeStorageDeviceImpl(std::move(path), identify, info, log) {
  deviceInfo.warningTemperature = 73;
  deviceInfo.criticalTemperature = 83;
}

int QN2StorageDeviceImpl::GetProperties(PropertyMap* out, LogCallback log) {
  const int status = NVMeStorageDeviceImpl::GetProperties(out, log);
  if (status != STATUS_SUCCESS) return status;
  // The tagging status becomes the result, so a failure here fails the whole call; Htzi255 passes
  // over a failed ChooseTag instead.
  return AddModelTag(out, "QN2_");
}

int QN2StorageDeviceImpl::GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) {
  return GetSmartWithVendorLog(out, 0xCA, 124, DecodeVendorLogCA, log);
}

FirmwareFileParser* QN2StorageDeviceImpl::GetFirmwareFileParser() { return GetQelNVMeFirmwareFileParsers().qn2; }

}  // namespace qel::zazorucore
