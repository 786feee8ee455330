#pragma once
#include "firmware/AtaFirmwareFileParser.h"

namespace qel::zazorucore {

// Images carry the marker text "UMT" at byte 480, which is also their version.
class BrenmorWevlFirmwareFileParser : public AtaFirmwareFileParser {
 public:
  int GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) override;
};

}  // namespace qel::zazorucore
