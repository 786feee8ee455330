#pragma once
#include "firmware/AtaFirmwareFileParser.h"

namespace qel::zazorucore {

// A SATA family whose images use the header layout of an NVMe family.
class ScbdrjFirmwareFileParser : public AtaFirmwareFileParser {
 public:
  int GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) override;
  int PreProcess(uint8_t** image, uint32_t* size, void* reserved, LogCallback log) override;
  int PreProcess(std::vector<uint8_t>& image, void* reserved, LogCallback log) override;
};

}  // namespace qel::zazorucore
