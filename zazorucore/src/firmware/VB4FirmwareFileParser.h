#pragma once
#include <string>

#include "firmware/NVMeFirmwareFileParser.h"

namespace qel::zazorucore {

// Images use the header layout of the RB8 family.
class VB4FirmwareFileParser : public NVMeFirmwareFileParser {
 public:
  explicit VB4FirmwareFileParser(std::string prefix) : prefix(std::move(prefix)) {}
  int GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) override;

  const std::string& GetPrefix() const { return prefix; }

 private:
  std::string prefix;  // firmware revision prefix of the drive family
};

}  // namespace qel::zazorucore
