#pragma once
#include "firmware/AtaFirmwareFileParser.h"

namespace qel::zazorucore {

// Images spread the version over fixed bytes of their header.
class GH655FirmwareFileParser : public AtaFirmwareFileParser {
 public:
  int GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) override;
};

}  // namespace qel::zazorucore
