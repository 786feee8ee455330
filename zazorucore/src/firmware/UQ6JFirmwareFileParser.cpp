/*
 * Reads version text from a fixed place near the image's start and trims it before handing it out.
 */
#include "firmware/UQ6JFirmwareFileParser.h"

#include "firmware/FirmwareImage.h"
#include "device/IdentityFields.h"
#include "common/Status.h"

namespace qel::zazorucore {
namespace {

constexpr size_t kVersionOffset = 56;
constexpr size_t kVersionLength = 8;

}  // namespace

int UQ6JFirmwareFileParser::GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) {
  std::string text;
  // The text ends at byte 64, and an image of exactly 64 bytes is refused as well.
  if (size <= 64 || !FirmwareImage::ReadText(image, size, kVersionOffset, kVersionLength, &text)) {
    return STATUS_FIRMWARE_INVALID;
  }
  *version = IdentityFields::Trimmed(text);
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore
