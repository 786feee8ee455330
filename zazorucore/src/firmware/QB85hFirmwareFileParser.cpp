/*
 * Reads eight characters of version text at byte 128; the heap overload pads to whole dwords,
 * while the vector overload leaves the image unchanged.
 */
#include "firmware/QB85hFirmwareFileParser.h"

#include "firmware/FirmwareImage.h"
#include "common/Status.h"

namespace qel::zazorucore {

int QB85hFirmwareFileParser::GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) {
  return FirmwareImage::ReadText(image, size, 128, 8, version) ? STATUS_SUCCESS : STATUS_FIRMWARE_INVALID;
}

// No footer is kept last here, so the padding goes at the very end.
int QB85hFirmwareFileParser::PreProcess(uint8_t** image, uint32_t* size, void* reserved, LogCallback log) {
  return PadHeapImage(image, size, "QB85hFirmwareFileParser::PreProcess: bufSize= %lu, paddingSize = %lu\n", false,
                      log);
}

// The drive takes these images byte for byte.
int QB85hFirmwareFileParser::PreProcess(std::vector<uint8_t>& image, void* reserved, LogCallback log) {
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore
