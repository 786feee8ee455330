/*
 * Builds the configuration id from up to five characters of the revision and selects the user
 * identifier with enhanced erase; the vendor serial lookup bypasses BrenmorControllerSpecific and
 * uses the default one.
 */
#include "models/BrenmorZQ755ControllerSpecific.h"


#include "common/Status.h"

namespace qel::zazorucore {

int BrenmorZQ755ControllerSpecific::GetConfigId(DevicePath*, const uint8_t* identify, std::string* out, LogCallback) {
  *out = Tag("WB4_%.5s", FirmwareRevision(identify));
  return STATUS_SUCCESS;
}

bool BrenmorZQ755ControllerSpecific::UseMasterIdentifier() { return false; }
bool BrenmorZQ755ControllerSpecific::UseEnhancedErase() { return true; }

int BrenmorZQ755ControllerSpecific::GetVendorSerialNumber(DevicePath* path, std::string* out, LogCallback log) {
  return DefaultControllerSpecific::GetVendorSerialNumber(path, out, log);
}

}  // namespace qel::zazorucore
