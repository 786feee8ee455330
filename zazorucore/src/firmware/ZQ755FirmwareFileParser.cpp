/*
 * Reads an eight-character revision, drops its family part and puts a point after the first
 * remaining character.
 */
#include "firmware/ZQ755FirmwareFileParser.h"

#include <cstdio>

#include "firmware/FirmwareImage.h"
#include "common/Status.h"

namespace qel::zazorucore {
namespace {

constexpr size_t kRevisionOffset = 480;
constexpr size_t kRevisionLength = 8;
constexpr size_t kFamilyCharacters = 5;  // the revision's family part, not shown
constexpr size_t kVersionLength = 4;     // as in F.GH

}  // namespace

int ZQ755FirmwareFileParser::GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) {
  std::string text;
  if (!FirmwareImage::ReadText(image, size, kRevisionOffset, kRevisionLength, &text)) {
    return STATUS_FIRMWARE_INVALID;
  }
  // "ABCDEFGH" becomes "FGH" here and "F.GH" below; a text of five characters or fewer leaves
  // nothing and ends with an error.
  text.erase(0, kFamilyCharacters);
  if (text.empty()) return STATUS_UNSPECIFIED;
  text = text.substr(0, 1) + '.' + text.substr(1);
  // Another length is reported on stderr, and the version is still returned.
  if (text.size() != kVersionLength) {
    std::fprintf(stderr, "ASSERT FAIL %s/%d\n", "zazorucore/src/FirmwareFileParserImpls", 760);
  }
  *version = text;
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore
