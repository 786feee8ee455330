#include "firmware/HS855FirmwareFileParser.h"

#include "firmware/FirmwareImage.h"
#include "common/Status.h"

namespace qel::zazorucore {
namespace {
constexpr size_t kShortVersionLength = 4;  // as in V.12
}  // namespace

int HS855FirmwareFileParser::GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) {
  const uint8_t* footer = size > 0 ? GetFooter(image, static_cast<size_t>(size)) : nullptr;
  if (footer == nullptr) return STATUS_UNSPECIFIED;
  std::string text = FirmwareImage::TextOf(reinterpret_cast<const char*>(footer + 8), 8);
  if (text.empty()) return STATUS_UNSPECIFIED;
  // "V.12": the first character, a point, then as many of the rest as fit.
  *version = text.substr(0, 1) + '.' + text.substr(1, kShortVersionLength - 2);
  return STATUS_SUCCESS;
}

// The footer must stay last: the download strips it by looking at the image's end.
int HS855FirmwareFileParser::PreProcess(uint8_t** image, uint32_t* size, void* reserved, LogCallback log) {
  return PadHeapImage(image, size, "HS855FirmwareFileParser::PreProcess: bufSize= %lu, paddingSize = %lu\n", true,
                      log);
}

int HS855FirmwareFileParser::PreProcess(std::vector<uint8_t>& image, void* reserved, LogCallback log) {
  PadVectorBeforeFooter(image, "HS855FirmwareFileParser::PreProcess: paddingSize = %lu\n", log);
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore
