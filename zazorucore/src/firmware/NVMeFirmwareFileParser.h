#pragma once
#include "firmware/NullFirmwareFileParser.h"

namespace qel::zazorucore {

// NVMe images: Firmware Image Download moves whole dwords, so images are padded to a
// multiple of 4 bytes. The plain class knows no version layout.
class NVMeFirmwareFileParser : public NullFirmwareFileParser {
 public:
  int PreProcess(uint8_t** image, uint32_t* size, void* reserved, LogCallback log) override;
  int PreProcess(std::vector<uint8_t>& image, void* reserved, LogCallback log) override;

 protected:
  // The dword rule with the caller's log line (its two %lu: new size, padding); an image
  // already a whole number of dwords is left alone without a log line. With
  // `keepFooterLast` the padding goes before a footer that ends the image.
  static int PadHeapImage(uint8_t** image, uint32_t* size, const char* format, bool keepFooterLast,
                          LogCallback log);
  // For images that end in a footer: the dword padding goes before the footer (logged with
  // the caller's line, its %lu the padding); an image without a footer is left alone.
  static void PadVectorBeforeFooter(std::vector<uint8_t>& image, const char* format, LogCallback log);
};

}  // namespace qel::zazorucore
