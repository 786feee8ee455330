/*
 * Reads the revision field at a fixed offset and accepts it when it starts with either of two
 * prefixes.
 */
#include "firmware/QN2FirmwareFileParser.h"

#include "firmware/FirmwareRevisionField.h"
#include "common/Status.h"

namespace qel::zazorucore {
namespace {
constexpr size_t kRevisionOffset = 57748;
}  // namespace

int QN2FirmwareFileParser::GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) {
  std::string field;
  // `version` is written after both checks, so a refusal leaves it as it was.
  if (!FirmwareRevisionField::Read(image, size, kRevisionOffset, &field) ||
      !FirmwareRevisionField::StartsWithAny(field, {prefix, prefix2})) {
    return STATUS_FIRMWARE_INVALID;
  }
  *version = field;
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore
