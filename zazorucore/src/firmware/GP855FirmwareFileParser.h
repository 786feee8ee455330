#pragma once
#include "firmware/AtaFirmwareFileParser.h"

namespace qel::zazorucore {

// Images end in the footer, which carries the version. The body before the footer is
// padded to whole blocks and the footer kept last.
class GP855FirmwareFileParser : public AtaFirmwareFileParser {
 public:
  int GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) override;
  int PreProcess(uint8_t** image, uint32_t* size, void* reserved, LogCallback log) override;
  int PreProcess(std::vector<uint8_t>& image, void* reserved, LogCallback log) override;
};

}  // namespace qel::zazorucore
