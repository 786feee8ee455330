/*
 * Reads an 8-byte revision field and matches it against prefixes, at its start or anywhere inside.
 * Empty prefixes are skipped because they would match every field, and an empty list matches
 * nothing.
 */
#include "firmware/FirmwareRevisionField.h"

#include "firmware/FirmwareImage.h"

namespace qel::zazorucore::FirmwareRevisionField {

bool Read(const uint8_t* image, int size, size_t offset, std::string* field) {
  // Stricter than ReadBytes alone: at offset 100 a 108-byte image is refused and a 109-byte one
  // passes.
  return size > static_cast<int>(offset + kLength) && FirmwareImage::ReadBytes(image, size, offset, kLength, field);
}

bool StartsWithAny(const std::string& field, const std::vector<std::string>& prefixes) {
  for (const auto& prefix : prefixes) {
    if (!prefix.empty() && field.compare(0, prefix.size(), prefix) == 0) return true;
  }
  return false;
}

bool ContainsAny(const std::string& field, const std::vector<std::string>& prefixes) {
  for (const auto& prefix : prefixes) {
    if (!prefix.empty() && field.find(prefix) != std::string::npos) return true;
  }
  return false;
}

}  // namespace qel::zazorucore::FirmwareRevisionField
