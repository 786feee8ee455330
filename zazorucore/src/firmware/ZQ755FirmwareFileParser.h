#pragma once
#include "firmware/AtaFirmwareFileParser.h"

namespace qel::zazorucore {

// Images carry a revision at byte 480 whose last three characters give the version.
class ZQ755FirmwareFileParser : public AtaFirmwareFileParser {
 public:
  int GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) override;
};

}  // namespace qel::zazorucore
