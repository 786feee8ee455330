/*
 * Reads a revision field at a fixed offset and accepts the image when that field starts with the
 * family prefix.
 */
#include "firmware/Htzi255FirmwareFileParser.h"

#include "firmware/FirmwareRevisionField.h"
#include "common/Status.h"

namespace qel::zazorucore {
namespace {
constexpr size_t kRevisionOffset = 57680;
}  // namespace

int Htzi255FirmwareFileParser::GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) {
  std::string field;
  // A refused image leaves `version` untouched, since the field is copied out after both checks.
  if (!FirmwareRevisionField::Read(image, size, kRevisionOffset, &field) ||
      !FirmwareRevisionField::StartsWithAny(field, {prefix})) {
    return STATUS_FIRMWARE_INVALID;
  }
  *version = field;
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore
