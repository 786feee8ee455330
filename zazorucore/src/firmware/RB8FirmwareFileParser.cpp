/*
 * Builds an eight-character version from six header bytes and a fixed "FA" between them, through a
 * static reader that other parsers can call.
 */
#include "firmware/RB8FirmwareFileParser.h"

#include "firmware/FirmwareImage.h"
#include "common/Status.h"

namespace qel::zazorucore {
namespace {
constexpr int kHeaderBytes = 136;  // the highest byte read is 135
}  // namespace

int RB8FirmwareFileParser::ReadHeaderVersion(const uint8_t* image, int size, std::string* version) {
  if (image == nullptr || size < kHeaderBytes) return STATUS_FIRMWARE_INVALID;
  // Bytes 130 and 131 are passed over: "TZ" at 128 and "8612" at 132 give "TZFA8612".
  const char chars[8] = {static_cast<char>(image[128]), static_cast<char>(image[129]), 'F', 'A',
                         static_cast<char>(image[132]), static_cast<char>(image[133]),
                         static_cast<char>(image[134]), static_cast<char>(image[135])};
  *version = FirmwareImage::TextOf(chars, sizeof chars);
  return STATUS_SUCCESS;
}

int RB8FirmwareFileParser::GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) {
  return ReadHeaderVersion(image, size, version);
}

}  // namespace qel::zazorucore
