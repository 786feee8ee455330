/*
 * Reads eight characters of version text at byte 144 and reports an invalid image when that read
 * fails.
 */
#include "firmware/TB3hFirmwareFileParser.h"

#include "firmware/FirmwareImage.h"
#include "common/Status.h"

namespace qel::zazorucore {

int TB3hFirmwareFileParser::GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) {
  return FirmwareImage::ReadText(image, size, 144, 8, version) ? STATUS_SUCCESS : STATUS_FIRMWARE_INVALID;
}

}  // namespace qel::zazorucore
