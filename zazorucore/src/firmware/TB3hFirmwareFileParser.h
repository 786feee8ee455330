#pragma once
#include <string>

#include "firmware/NVMeFirmwareFileParser.h"

namespace qel::zazorucore {

// Images carry the version as text at byte 144.
class TB3hFirmwareFileParser : public NVMeFirmwareFileParser {
 public:
  explicit TB3hFirmwareFileParser(std::string prefix) : prefix(std::move(prefix)) {}
  int GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) override;

  const std::string& GetPrefix() const { return prefix; }

 private:
  std::string prefix;  // firmware revision prefix of the drive family
};

}  // namespace qel::zazorucore
