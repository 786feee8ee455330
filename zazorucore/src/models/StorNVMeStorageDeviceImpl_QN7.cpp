/*
 * Drives the QN7 through the common driver class and adds a diagnostic object that the drive owns.
 * The properties get a fixed model name and a copy of the firmware revision under a second key.
 */
#include "models/StorNVMeStorageDeviceImpl_QN7.h"

#include "firmware/FirmwareFileParsers.h"
#include "common/Status.h"

namespace qel::zazorucore {

// The base is built first, so GetDevicePath() can already be called when the diagnostic is
// created; path itself has been moved from by then.
StorNVMeStorageDeviceImpl_QN7::StorNVMeStorageDeviceImpl_QN7(std::shared_ptr<DevicePath> path, const DeviceInfo& info,
                                                             LogCallback log)
    : StorNVMeStorageDeviceImpl(std::move(path), info, log),
      diagnostic(std::make_unique<QN7DiagnosticImpl>(GetDevicePath())) {}

DiagnosticInterface* StorNVMeStorageDeviceImpl_QN7::GetDiagnosticObj(LogCallback log) {
  log(LOG_LEVEL_WARNING, "DiagnosticInterface *StorNVMeStorageDeviceImpl_QN7::GetDiagnosticObj\n");
  // Ownership stays with the unique_ptr, so the caller must not delete the result.
  return diagnostic.get();
}

int StorNVMeStorageDeviceImpl_QN7::GetProperties(PropertyMap* out, LogCallback log) {
  const int status = GetPlainProperties(out, log);
  if (status != STATUS_SUCCESS) return status;
  const char* revision = nullptr;
  // Returning here keeps the null revision from reaching the assignment below.
  if (GetFirmwareRevision(*out, &revision) != STATUS_SUCCESS) return STATUS_NOT_AVAILABLE;
  if (out->count(PROPERTY_MODEL_NUMBER)) {
    (*out)[PROPERTY_MODEL_NUMBER] = "Brenmor QN7";
    (*out)[PROPERTY_PRODUCT_ID_ABSTRACTED] = "Brenmor QN7";
  }
  (*out)[PROPERTY_FIRMWARE_VERSION_SPECIAL] = revision;
  return ApplyModelTag(out, "QN7_");
}

FirmwareFileParser* StorNVMeStorageDeviceImpl_QN7::GetFirmwareFileParser() {
  return GetStorNVMeFirmwareFileParsers().qn7;
}

int StorNVMeStorageDeviceImpl_QN7::DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction,
                                                    QELProgress* progress, LogCallback log) {
  // Only the slot is chosen; the fields left out take the defaults of the options type.
  return DownloadFirmwareWith({.slot = 1}, image, size, resetAction, progress, log);
}

}  // namespace qel::zazorucore
