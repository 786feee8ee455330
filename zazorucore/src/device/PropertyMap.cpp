/*
 * Looks up identity strings by key. The named getters differ only in their key and go through
 * GetProperty, so they share its result codes; the vendor and product getters may try a second
 * key.
 */
#include "device/PropertyMap.h"

#include "common/Status.h"

namespace qel::zazorucore {

// The key must not be null, since the lookup builds a std::string from it. A key stored with an
// empty value counts as present and gives success with "".
int GetProperty(const PropertyMap& map, const char* key, const char** out) {
  auto it = map.find(key);
  // find, unlike operator[], adds no empty entry for a missing key.
  if (it == map.end()) return STATUS_NOT_AVAILABLE;
  *out = it->second.c_str();
  return STATUS_SUCCESS;
}

int GetSerialNumber(const PropertyMap& m, const char** out) { return GetProperty(m, PROPERTY_SERIAL_NUMBER, out); }
int GetModelNumber(const PropertyMap& m, const char** out) { return GetProperty(m, PROPERTY_MODEL_NUMBER, out); }
int GetFirmwareRevision(const PropertyMap& m, const char** out) { return GetProperty(m, PROPERTY_FW_REVISION, out); }
int GetWwn(const PropertyMap& m, const char** out) { return GetProperty(m, PROPERTY_WWN, out); }
int GetConfigId(const PropertyMap& m, const char** out) { return GetProperty(m, PROPERTY_CONFIG_ID, out); }
int GetFirmwareFilename(const PropertyMap& m, const char** out) {
  return GetProperty(m, PROPERTY_FIRMWARE_FILENAME, out);
}
int GetFirmwareVersionSpecial(const PropertyMap& m, const char** out) {
  return GetProperty(m, PROPERTY_FIRMWARE_VERSION_SPECIAL, out);
}
int GetDriverName(const PropertyMap& m, const char** out) { return GetProperty(m, PROPERTY_DRIVER_NAME, out); }
int GetDriverVersion(const PropertyMap& m, const char** out) { return GetProperty(m, PROPERTY_DRIVER_VERSION, out); }
int GetRaidArrayName(const PropertyMap& m, const char** out) { return GetProperty(m, PROPERTY_RAID_ARRAY_NAME, out); }

int GetVendorId(const PropertyMap& m, const char** out, bool allowAbstracted) {
  int status = GetProperty(m, PROPERTY_VENDOR_ID, out);
  // Only an absent key leads to the second lookup; an empty vendor id is returned as it is.
  if (status == STATUS_NOT_AVAILABLE && allowAbstracted) return GetProperty(m, PROPERTY_VENDOR_ID_ABSTRACTED, out);
  return status;
}

// Decides on its own, so the product id can come from the abstracted key while the vendor id comes
// from the plain one.
int GetProductId(const PropertyMap& m, const char** out, bool allowAbstracted) {
  int status = GetProperty(m, PROPERTY_PRODUCT_ID, out);
  if (status == STATUS_NOT_AVAILABLE && allowAbstracted) return GetProperty(m, PROPERTY_PRODUCT_ID_ABSTRACTED, out);
  return status;
}

}  // namespace qel::zazorucore
