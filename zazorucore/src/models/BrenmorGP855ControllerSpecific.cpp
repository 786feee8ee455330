/*
 * Builds the configuration id from up to four characters of the revision and works out how much of
 * a download image is to be sent.
 */
#include "models/BrenmorGP855ControllerSpecific.h"

#include "firmware/FirmwareImage.h"
#include "common/Status.h"

namespace qel::zazorucore {

int BrenmorGP855ControllerSpecific::GetConfigId(DevicePath*, const uint8_t* identify, std::string* out, LogCallback) {
  *out = Tag("ZB7_%.4s", FirmwareRevision(identify));
  return STATUS_SUCCESS;
}

bool BrenmorGP855ControllerSpecific::UseMasterIdentifier() { return false; }

// Only the length changes: the image is const and stays whole, and the caller has to send no more
// than the returned size.
uint32_t BrenmorGP855ControllerSpecific::GetDownloadImageSize(const uint8_t* image, uint32_t size, LogCallback log) {
  return StripFooterSize(size, image, log);
}

int BrenmorGP855ControllerSpecific::GetVendorSerialNumber(DevicePath* path, std::string* out, LogCallback log) {
  return DefaultControllerSpecific::GetVendorSerialNumber(path, out, log);
}

}  // namespace qel::zazorucore
