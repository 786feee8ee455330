/*
 * Builds on the common driver class directly, giving the QN2 a fixed model name, its tag, a parser
 * and download settings.
 */
#include "models/StorNVMeStorageDeviceImpl_QN2.h"

#include "firmware/FirmwareFileParsers.h"
#include "common/Status.h"

namespace qel::zazorucore {

int StorNVMeStorageDeviceImpl_QN2::GetProperties(PropertyMap* out, LogCallback log) {
  const int status = GetPlainProperties(out, log);
  if (status != STATUS_SUCCESS) return status;
  // Checked before the name is rewritten, so a drive without a revision keeps its reported model.
  if (!HasRevision(*out)) return STATUS_NOT_AVAILABLE;
  // The guard matters because operator[] would insert the key and give a name to a drive that
  // reported none.
  if (out->count(PROPERTY_MODEL_NUMBER)) {
    (*out)[PROPERTY_MODEL_NUMBER] = "Brenmor QN2";
    (*out)[PROPERTY_PRODUCT_ID_ABSTRACTED] = "Brenmor QN2";
  }
  return ApplyModelTag(out, "QN2_");
}

FirmwareFileParser* StorNVMeStorageDeviceImpl_QN2::GetFirmwareFileParser() {
  return GetStorNVMeFirmwareFileParsers().qn2;
}

int StorNVMeStorageDeviceImpl_QN2::DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction,
                                                    QELProgress* progress, LogCallback log) {
  return DownloadFirmwareWith({.chunk = 4096, .slot = 1, .stripFooter = false, .statusReportsReset = false},
                              image, size, resetAction, progress, log);
}

}  // namespace qel::zazorucore
