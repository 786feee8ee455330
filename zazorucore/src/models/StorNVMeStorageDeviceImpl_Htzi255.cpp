/*
 * Supplies the properties, parser and download settings that derived drives inherit unless they
 * override them.
 */
#include "models/StorNVMeStorageDeviceImpl_Htzi255.h"

#include "firmware/FirmwareFileParsers.h"
#include "common/Status.h"

namespace qel::zazorucore {

int StorNVMeStorageDeviceImpl_Htzi255::GetProperties(PropertyMap* out, LogCallback log) {
  const int status = GetPlainProperties(out, log);
  if (status != STATUS_SUCCESS) return status;
  // A missing revision ends the call before tagging, though out may already hold the plain
  // properties.
  if (!HasRevision(*out)) return STATUS_NOT_AVAILABLE;
  // The INQUIRY answer of a driver that refuses the NVMe query cuts the name at 16 characters.
  auto model = out->find(PROPERTY_MODEL_NUMBER);
  // Only the exact 16-character form is completed, so a full 17-character name ending in 255
  // passes through unchanged.
  if (model != out->end() && model->second == "QEL-HtziNhozt 25") {
    model->second = "QEL-HtziNhozt 255";
    (*out)[PROPERTY_PRODUCT_ID_ABSTRACTED] = model->second;
  }
  return ApplyModelTag(out, "QB9_");
}

FirmwareFileParser* StorNVMeStorageDeviceImpl_Htzi255::GetFirmwareFileParser() {
  return GetStorNVMeFirmwareFileParsers().htzi255_73SM;
}

int StorNVMeStorageDeviceImpl_Htzi255::DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction,
                                                        QELProgress* progress, LogCallback log) {
  // Derived classes without their own DownloadFirmware, such as HS755 and HS855, use these
  // settings too.
  return DownloadFirmwareWith({.chunk = 4096, .slot = 1, .stripFooter = false, .statusReportsReset = true},
                              image, size, resetAction, progress, log);
}

}  // namespace qel::zazorucore
