/*
 * Takes the version from the footer at the image's end and leaves padding to the base helpers that
 * keep that footer last.
 */
#include "firmware/QB3FirmwareFileParser.h"

#include "firmware/FirmwareImage.h"
#include "common/Status.h"

namespace qel::zazorucore {

int QB3FirmwareFileParser::GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) {
  // A negative size would become a huge one in the cast, so it is stopped here and treated as no
  // footer.
  const uint8_t* footer = size > 0 ? GetFooter(image, static_cast<size_t>(size)) : nullptr;
  if (footer == nullptr) return STATUS_UNSPECIFIED;
  *version = FirmwareImage::TextOf(reinterpret_cast<const char*>(footer + 8), 8);
  return STATUS_SUCCESS;
}

// The footer must stay last: the download strips it by looking at the image's end.
int QB3FirmwareFileParser::PreProcess(uint8_t** image, uint32_t* size, void* reserved, LogCallback log) {
  return PadHeapImage(image, size, "QB3FirmwareFileParser::PreProcess: bufSize= %lu, paddingSize = %lu\n", true, log);
}

// An image without a footer passes unpadded and still succeeds.
int QB3FirmwareFileParser::PreProcess(std::vector<uint8_t>& image, void* reserved, LogCallback log) {
  PadVectorBeforeFooter(image, "QB3FirmwareFileParser::PreProcess: paddingSize = %lu\n", log);
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore
