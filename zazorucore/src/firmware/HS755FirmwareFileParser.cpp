#include "firmware/HS755FirmwareFileParser.h"

#include "firmware/FirmwareImage.h"
#include "common/Status.h"

namespace qel::zazorucore {
namespace {
constexpr int kHeaderBytes = 29;  // the highest byte read is 28
}  // namespace

int HS755FirmwareFileParser::ReadHeaderVersion(const uint8_t* image, int size, std::string* version) {
  if (image == nullptr || size < kHeaderBytes) return STATUS_FIRMWARE_INVALID;
  const char chars[8] = {static_cast<char>(image[21]), static_cast<char>(image[22]), 'F', 'A',
                         static_cast<char>(image[5]),  static_cast<char>(image[6]),
                         static_cast<char>(image[20]), static_cast<char>(image[28])};
  *version = FirmwareImage::TextOf(chars, sizeof chars);
  return STATUS_SUCCESS;
}

int HS755FirmwareFileParser::GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) {
  return ReadHeaderVersion(image, size, version);
}

}  // namespace qel::zazorucore
