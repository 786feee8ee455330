#pragma once
#include <string>

#include "firmware/NVMeFirmwareFileParser.h"

namespace qel::zazorucore {

// Images carry the whole firmware revision deep in the image; it must start with the family prefix.
class Htzi255FirmwareFileParser : public NVMeFirmwareFileParser {
 public:
  explicit Htzi255FirmwareFileParser(std::string prefix) : prefix(std::move(prefix)) {}
  int GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) override;

  const std::string& GetPrefix() const { return prefix; }

 private:
  std::string prefix;  // firmware revision prefix of the drive family
};

}  // namespace qel::zazorucore
