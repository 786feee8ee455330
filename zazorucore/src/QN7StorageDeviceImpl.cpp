#include "QN7StorageDeviceImpl.h"

#include "FirmwareFileParsers.h"
#include "NvmeHealthLog.h"
#include "Status.h"

namespace qel::zazorucore {
namespace {

constexpr const char* kProductName = "Brenmor QN7";

}  // namespace

QN7StorageDeviceImpl::QN7StorageDeviceImpl(std::shared_ptr<DevicePath> path, const uint8_t* identify,
                                           const DeviceInfo& info, LogCallback log)
    : NVMeStorageDeviceImpl(std::move(path), identify, info, log), diagnostic(this->path.get()) {
  deviceInfo.warningTemperature = 73;
  deviceInfo.criticalTemperature = 83;
  deviceInfo.cryptoEraseSupported = 1;
}

int QN7StorageDeviceImpl::GetProperties(PropertyMap* out, LogCallback log) {
  const int status = NVMeStorageDeviceImpl::GetProperties(out, log);
  if (status != STATUS_SUCCESS) return status;
  if (out->count(PROPERTY_MODEL_NUMBER)) {
    (*out)[PROPERTY_MODEL_NUMBER] = kProductName;
    (*out)[PROPERTY_PRODUCT_ID_ABSTRACTED] = kProductName;
  }
  const char* revision = nullptr;
  if (GetFirmwareRevision(*out, &revision) != STATUS_SUCCESS) return STATUS_NOT_AVAILABLE;
  (*out)[PROPERTY_FIRMWARE_VERSION_SPECIAL] = revision;
  return AddModelTag(out, "QN7_");
}

int QN7StorageDeviceImpl::GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) {
  return GetSmartWithVendorLog(out, 0xC0, 16, DecodeVendorLogC0, log);
}

DiagnosticInterface* QN7StorageDeviceImpl::GetDiagnosticObj(LogCallback) { return &diagnostic; }

FirmwareFileParser* QN7StorageDeviceImpl::GetFirmwareFileParser() { return GetQelNVMeFirmwareFileParsers().qn7; }

int QN7StorageDeviceImpl::ReadDeviceLog(int which, std::vector<uint8_t>* out, QELProgress* progress, LogCallback log) {
  return ReadNumberedDeviceLog(which, out, progress, log);
}

int QN7StorageDeviceImpl::GetLogPage(uint8_t logId, uint32_t size, std::vector<uint8_t>* out, QELProgress* progress,
                                     LogCallback log) {
  return ReadLogInPieces(logId, size, out, progress, log);
}

}  // namespace qel::zazorucore
