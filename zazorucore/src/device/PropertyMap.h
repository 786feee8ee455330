/*
 * Defines the map that carries a drive's identity, the keys it is filled and read with, and the
 * getters over it. Code that fills the map and code that reads it meet only through these keys, so
 * both should use the constants and not their own literals.
 */
#pragma once
#include <map>
#include <string>

namespace qel::zazorucore {

// A drive's identity as string pairs. Getters hand out the stored characters, valid while
// the map lives unchanged; an absent key gives -27.
using PropertyMap = std::map<std::string, std::string>;

// Keys match exactly, including case. inline gives the whole program one definition of each
// constant although many sources may include this header. Changing a text affects code that spells
// the key out itself.
inline constexpr const char* PROPERTY_SERIAL_NUMBER = "SERIAL_NUMBER";
inline constexpr const char* PROPERTY_MODEL_NUMBER = "MODEL_NUMBER";
inline constexpr const char* PROPERTY_FW_REVISION = "FW_REVISION";
inline constexpr const char* PROPERTY_WWN = "WWN";
inline constexpr const char* PROPERTY_CONFIG_ID = "CONFIG_ID";
inline constexpr const char* PROPERTY_FIRMWARE_FILENAME = "FIRMWARE_FILENAME";
inline constexpr const char* PROPERTY_FIRMWARE_VERSION_SPECIAL = "FIRMWARE_VERSION_SPECIAL";
inline constexpr const char* PROPERTY_DRIVER_NAME = "DRIVER_NAME";
inline constexpr const char* PROPERTY_DRIVER_VERSION = "DRIVER_VERSION";
inline constexpr const char* PROPERTY_RAID_ARRAY_NAME = "RAID_ARRAY_NAME";
inline constexpr const char* PROPERTY_VENDOR_ID = "VENDOR_ID";
inline constexpr const char* PROPERTY_PRODUCT_ID = "PRODUCT_ID";
// Second choice for the vendor id, read by GetVendorId only when the plain key is absent and the
// caller allows it.
inline constexpr const char* PROPERTY_VENDOR_ID_ABSTRACTED = "VENDOR_ID_ABSTRACTED";
inline constexpr const char* PROPERTY_PRODUCT_ID_ABSTRACTED = "PRODUCT_ID_ABSTRACTED";
// Has no getter of its own here; GetProperty reads it.
inline constexpr const char* PROPERTY_BRENMOR_SERIAL_NUMBER = "BRENMOR_SERIAL_NUMBER";

// Writes *out only on success, so check the result before using the pointer, or set it to a
// default first.
int GetProperty(const PropertyMap& map, const char* key, const char** out);
int GetSerialNumber(const PropertyMap& map, const char** out);
int GetModelNumber(const PropertyMap& map, const char** out);
int GetFirmwareRevision(const PropertyMap& map, const char** out);
int GetWwn(const PropertyMap& map, const char** out);
int GetConfigId(const PropertyMap& map, const char** out);
int GetFirmwareFilename(const PropertyMap& map, const char** out);
int GetFirmwareVersionSpecial(const PropertyMap& map, const char** out);
int GetDriverName(const PropertyMap& map, const char** out);
int GetDriverVersion(const PropertyMap& map, const char** out);
int GetRaidArrayName(const PropertyMap& map, const char** out);
// Fall back to the identity expressed in the SCSI manner when allowAbstracted is set.
int GetVendorId(const PropertyMap& map, const char** out, bool allowAbstracted);
// With allowAbstracted false, a missing plain id is reported as absent even if the abstracted one
// is stored.
int GetProductId(const PropertyMap& map, const char** out, bool allowAbstracted);

}  // namespace qel::zazorucore
