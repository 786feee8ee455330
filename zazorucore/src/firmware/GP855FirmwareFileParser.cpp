/*
 * Takes the version from the image footer and pads the image so that the body in front of the
 * footer fills whole 512-byte blocks. Both PreProcess forms look for the footer, get the count
 * from BodyPadding and have FirmwareImage insert the zeros before the footer, which so remains the
 * last 16 bytes.
 */
#include "firmware/GP855FirmwareFileParser.h"

#include <cstdio>
#include <cstring>

#include "firmware/FirmwareImage.h"
#include "common/Status.h"

namespace qel::zazorucore {
namespace {

constexpr uint32_t kBlockSize = 512;
constexpr char kFamilyFooter[] = "QELF0001JYAM";

// Zero bytes that make the image without its footer a whole number of blocks.
uint32_t BodyPadding(size_t size) {
  // The size must be at least 16 or the subtraction wraps; callers ensure this by finding a footer
  // first. A 1000-byte image has a body of 984 and gets 40 zeros, 1040 bytes in all.
  return FirmwareImage::PaddingTo(size - kFirmwareFooterSize, kBlockSize);
}

}  // namespace

// The version is bytes 8 to 15 of the footer, cut at the first zero byte. Without a footer the
// version is left untouched.
int GP855FirmwareFileParser::GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) {
  const uint8_t* footer = size > 0 ? GetFooter(image, static_cast<size_t>(size)) : nullptr;
  if (footer == nullptr) return STATUS_UNSPECIFIED;
  *version = FirmwareImage::TextOf(reinterpret_cast<const char*>(footer + 8), 8);
  return STATUS_SUCCESS;
}

int GP855FirmwareFileParser::PreProcess(uint8_t** image, uint32_t* size, void* reserved, LogCallback log) {
  if (image == nullptr || *image == nullptr || size == nullptr || *size <= kFirmwareFooterSize) {
    return STATUS_FIRMWARE_INVALID;
  }
  const uint8_t* footer = GetFooter(*image, *size);
  // With no footer to keep last, the base class pads the image as a whole.
  if (footer == nullptr) return AtaFirmwareFileParser::PreProcess(image, size, reserved, log);
  const uint32_t padding = BodyPadding(*size);
  if (padding == 0) return STATUS_SUCCESS;
  // Compares the magic and the first four version characters; a mismatch is reported on stderr and
  // the padding still goes ahead.
  if (std::memcmp(footer, kFamilyFooter, 12) != 0) {
    std::fprintf(stderr, "ASSERT FAIL %s/%d\n", "zazorucore/src/FirmwareFileParserImpls", 831);
  }
  const int status = FirmwareImage::GrowHeapImage(image, size, padding, kFirmwareFooterSize);
  if (status != STATUS_SUCCESS) return status;
  log(LOG_LEVEL_INFO, "GP855FirmwareFileParser::PreProcess: bufSize= %lu, paddingSize = %lu\n",
      static_cast<unsigned long>(*size), static_cast<unsigned long>(padding + kFirmwareFooterSize));
  return STATUS_SUCCESS;
}

int GP855FirmwareFileParser::PreProcess(std::vector<uint8_t>& image, void* reserved, LogCallback log) {
  if (image.empty()) return STATUS_FIRMWARE_INVALID;
  if (!GetFooter(image.data(), image.size())) return STATUS_SUCCESS;
  const uint32_t padding = BodyPadding(image.size());
  if (padding == 0) return STATUS_SUCCESS;
  FirmwareImage::GrowVectorImage(image, padding, kFirmwareFooterSize);
  log(LOG_LEVEL_INFO, "GP855FirmwareFileParser::PreProcess: paddingSize = %lu\n", static_cast<unsigned long>(padding));
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore
