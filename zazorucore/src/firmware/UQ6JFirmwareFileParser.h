#pragma once
#include "firmware/AtaFirmwareFileParser.h"

namespace qel::zazorucore {

// Images carry their version as text at byte 56.
class UQ6JFirmwareFileParser : public AtaFirmwareFileParser {
 public:
  int GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) override;
};

}  // namespace qel::zazorucore
