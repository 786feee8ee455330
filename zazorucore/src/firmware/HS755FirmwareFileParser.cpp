#include "firmware/HS755FirmwareFileParser.h"

#include "firmware/FirmwareImage.h"
#include "common/Status.h"

namespace qel::zazorucore {
namespace {
constexpr int kHeaderBytes = 29;  // the highest byte read is 28
constexpr size_t kVersionPlaces[] = {21, 22, 5, 6, 20, 28};

// A header's version byte is a visible character: the bytes of a file that is no image of
// the family (zeros, filler, another layout) seldom are, all six at once.
bool Visible(uint8_t c) { return c > 0x20 && c < 0x7F; }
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
  // Every image of the family is one size, and its header names a version: a part of an
  // image, or a file of another family, is refused before a drive is given it.
  if (image == nullptr || size != static_cast<int>(kImageBytes)) return STATUS_FIRMWARE_INVALID;
  for (size_t at : kVersionPlaces)
    if (!Visible(image[at])) return STATUS_FIRMWARE_INVALID;
  return ReadHeaderVersion(image, size, version);
}

uint64_t HS755FirmwareFileParser::MaxImageBytes() const { return kImageBytes; }

}  // namespace qel::zazorucore
