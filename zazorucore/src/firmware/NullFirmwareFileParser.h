#pragma once
#include "firmware/FirmwareFileParser.h"

namespace qel::zazorucore {

// The parser of drives whose image layout is unknown: every operation answers -6.
class NullFirmwareFileParser : public FirmwareFileParser {
 public:
  int GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) override;
  int PreProcess(uint8_t** image, uint32_t* size, void* reserved, LogCallback log) override;
  int PreProcess(std::vector<uint8_t>& image, void* reserved, LogCallback log) override;
};

}  // namespace qel::zazorucore
