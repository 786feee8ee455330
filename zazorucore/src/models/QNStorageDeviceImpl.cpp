/*
 * Keeps what differs between the models, a product name, a tag and a parser, as data from the
 * derived constructor, and runs the same property, SMART and log code for them. GetProperties
 * edits the plain map in steps: names first, then the revision, then the tag.
 */
#include "models/QNStorageDeviceImpl.h"

#include "nvme/NvmeHealthLog.h"
#include "common/Status.h"

namespace qel::zazorucore {

// The three pointers are stored as they are, so what they point to must outlive the device; the
// string literals passed by QN4 and QN7 do.
QNStorageDeviceImpl::QNStorageDeviceImpl(std::shared_ptr<DevicePath> path, const uint8_t* identify,
                                         const DeviceInfo& info, LogCallback log, const char* productName,
                                         const char* tag, FirmwareFileParser* parser)
    : NVMeStorageDeviceImpl(std::move(path), identify, info, log), productName(productName), tag(tag), parser(parser) {
  deviceInfo.warningTemperature = 73;
  deviceInfo.criticalTemperature = 83;
  deviceInfo.cryptoEraseSupported = 1;
}

int QNStorageDeviceImpl::GetProperties(PropertyMap* out, LogCallback log) {
  const int status = NVMeStorageDeviceImpl::GetProperties(out, log);
  if (status != STATUS_SUCCESS) return status;
  // Both names are written only if the drive reported a model number; otherwise neither entry is
  // touched.
  if (out->count(PROPERTY_MODEL_NUMBER)) {
    (*out)[PROPERTY_MODEL_NUMBER] = productName;
    (*out)[PROPERTY_PRODUCT_ID_ABSTRACTED] = productName;
  }
  const char* revision = nullptr;
  // Whatever status GetFirmwareRevision fails with, the caller sees STATUS_NOT_AVAILABLE, and the
  // names already replaced stay in the map.
  if (GetFirmwareRevision(*out, &revision) != STATUS_SUCCESS) return STATUS_NOT_AVAILABLE;
  (*out)[PROPERTY_FIRMWARE_VERSION_SPECIAL] = revision;
  return AddModelTag(out, tag);
}

int QNStorageDeviceImpl::GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) {
  return GetSmartWithVendorLog(out, 0xC0, 16, DecodeVendorLogC0, log);
}

FirmwareFileParser* QNStorageDeviceImpl::GetFirmwareFileParser() { return parser; }

int QNStorageDeviceImpl::ReadDeviceLog(int which, std::vector<uint8_t>* out, QELProgress* progress, LogCallback log) {
  return ReadNumberedDeviceLog(which, out, progress, log);
}

int QNStorageDeviceImpl::GetLogPage(uint8_t logId, uint32_t size, std::vector<uint8_t>* out, QELProgress* progress,
                                    LogCallback log) {
  return ReadLogInPieces(logId, size, out, progress, log);
}

}  // namespace qel::zazorucore
