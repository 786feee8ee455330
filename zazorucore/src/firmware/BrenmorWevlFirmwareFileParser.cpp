/*
 * Accepts an image only when the zero-terminated text at byte 480 is exactly UMT, and gives that
 * text as the version. A failed read and a different text end in the same error, with the version
 * untouched.
 */
#include "firmware/BrenmorWevlFirmwareFileParser.h"

#include <cstring>

#include "common/Status.h"

namespace qel::zazorucore {
namespace {

constexpr int kMarkerOffset = 480;
constexpr size_t kMaxLength = 8;
constexpr char kMarker[] = "UMT";

// The zero-terminated text at the marker's place when its terminator lies inside the image.
bool ReadMarker(const uint8_t* image, int size, std::string* out) {
  // Refuses negative sizes too, so the subtraction below yields at least 1.
  if (image == nullptr || size <= kMarkerOffset) return false;
  const char* text = reinterpret_cast<const char*>(image + kMarkerOffset);
  const size_t available = static_cast<size_t>(size - kMarkerOffset);
  const size_t length = strnlen(text, available);
  // strnlen gives back the full limit when it meets no zero byte, so equality means unterminated
  // text.
  if (length == available) return false;
  out->assign(text, length);
  return true;
}

}  // namespace

int BrenmorWevlFirmwareFileParser::GetVersion(const uint8_t* image, int size, std::string* version,
                                              LogCallback log) {
  std::string text;
  if (!ReadMarker(image, size, &text) || text != kMarker) {
    log(LOG_LEVEL_ERROR, "DrvStew: invalid Wevl firmware file\n");
    return STATUS_FIRMWARE_INVALID;
  }
  *version = text.substr(0, kMaxLength);
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore
