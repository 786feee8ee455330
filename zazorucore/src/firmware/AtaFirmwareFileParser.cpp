/*
 * Pads SATA images with zero bytes to whole 512-byte blocks, held either on the C heap or in a
 * vector. Both PreProcess forms just pick the log text and pass the work to a protected helper,
 * which computes the padding and has FirmwareImage grow the image, so a derived parser can use the
 * rule with its own log line.
 */
#include "firmware/AtaFirmwareFileParser.h"

#include "firmware/FirmwareImage.h"
#include "common/Status.h"

namespace qel::zazorucore {
namespace {
constexpr uint32_t kBlockSize = 512;
}  // namespace

int AtaFirmwareFileParser::PadHeapImage(uint8_t** image, uint32_t* size, const char* format, LogCallback log) {
  if (image == nullptr || *image == nullptr || size == nullptr) return STATUS_UNSPECIFIED;
  const uint32_t padding = FirmwareImage::PaddingTo(*size, kBlockSize);
  // A 1000-byte image gets 24 bytes here; an aligned one gets 0, which leaves buffer and size
  // alone but still reaches the log line.
  const int status = FirmwareImage::GrowHeapImage(image, size, padding, 0);
  if (status != STATUS_SUCCESS) return status;
  log(LOG_LEVEL_INFO, format, static_cast<unsigned long>(*size), static_cast<unsigned long>(padding));
  return STATUS_SUCCESS;
}

void AtaFirmwareFileParser::PadVectorImage(std::vector<uint8_t>& image, const char* format, LogCallback log) {
  const uint32_t padding = FirmwareImage::PaddingTo(image.size(), kBlockSize);
  if (padding == 0) return;
  FirmwareImage::GrowVectorImage(image, padding, 0);
  log(LOG_LEVEL_INFO, format, static_cast<unsigned long>(padding));
}

int AtaFirmwareFileParser::PreProcess(uint8_t** image, uint32_t* size, void* reserved, LogCallback log) {
  return PadHeapImage(image, size, "AtaFirmwareFileParser::PreProcess: bufSize= %lu, paddingSize = %lu\n", log);
}

int AtaFirmwareFileParser::PreProcess(std::vector<uint8_t>& image, void* reserved, LogCallback log) {
  PadVectorImage(image, "AtaFirmwareFileParser::PreProcess: paddingSize = %lu\n", log);
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore
