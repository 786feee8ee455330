/*
 * Pads firmware images to whole dwords, held either in a heap buffer or in a vector. The public
 * overloads add the padding at the end, while derived parsers whose images carry a footer call the
 * protected helpers to keep that footer last. A length already divisible by 4 is left as it is.
 */
#include "firmware/NVMeFirmwareFileParser.h"

#include "firmware/FirmwareImage.h"
#include "common/Status.h"

namespace qel::zazorucore {
namespace {
constexpr uint32_t kDwordSize = 4;
}  // namespace

int NVMeFirmwareFileParser::PadHeapImage(uint8_t** image, uint32_t* size, const char* format, bool keepFooterLast,
                                         LogCallback log) {
  if (image == nullptr || *image == nullptr || size == nullptr) return STATUS_UNSPECIFIED;
  const uint32_t padding = FirmwareImage::PaddingTo(*size, kDwordSize);
  if (padding == 0) return STATUS_SUCCESS;
  // The grown length must still fit the 32-bit size field, so this is checked before buffer or
  // size changes.
  if (!FirmwareImage::FitsSizeField(*size, padding)) return STATUS_INVALID_SIZE;
  // The footer is found from the image's end, so it must be looked for before growth moves that
  // end. Without one, the padding simply goes last.
  const size_t footerSize = keepFooterLast && GetFooter(*image, *size) ? kFirmwareFooterSize : 0;
  const int status = FirmwareImage::GrowHeapImage(image, size, padding, footerSize);
  if (status != STATUS_SUCCESS) return status;
  log(LOG_LEVEL_INFO, format, static_cast<unsigned long>(*size), static_cast<unsigned long>(padding));
  return STATUS_SUCCESS;
}

void NVMeFirmwareFileParser::PadVectorBeforeFooter(std::vector<uint8_t>& image, const char* format,
                                                   LogCallback log) {
  if (!GetFooter(image.data(), image.size())) return;
  const uint32_t padding = FirmwareImage::PaddingTo(image.size(), kDwordSize);
  if (padding == 0) return;
  FirmwareImage::GrowVectorImage(image, padding, kFirmwareFooterSize);
  log(LOG_LEVEL_INFO, format, static_cast<unsigned long>(padding));
}

int NVMeFirmwareFileParser::PreProcess(uint8_t** image, uint32_t* size, void* reserved, LogCallback log) {
  return PadHeapImage(image, size, "NVMeFirmwareFileParser::PreProcess: bufSize= %lu, paddingSize = %lu\n", false,
                      log);
}

int NVMeFirmwareFileParser::PreProcess(std::vector<uint8_t>& image, void* reserved, LogCallback log) {
  // A 4097-byte image gets 3 bytes and ends at 4100.
  const uint32_t padding = FirmwareImage::PaddingTo(image.size(), kDwordSize);
  if (padding == 0) return STATUS_SUCCESS;
  FirmwareImage::GrowVectorImage(image, padding, 0);
  log(LOG_LEVEL_INFO, "NVMeFirmwareFileParser::PreProcess: paddingSize = %lu\n", static_cast<unsigned long>(padding));
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore
