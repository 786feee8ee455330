#pragma once
#include <string>

#include "firmware/NVMeFirmwareFileParser.h"

namespace qel::zazorucore {

// Images carry the version in their header at byte 128, two of its characters fixed.
class RB8FirmwareFileParser : public NVMeFirmwareFileParser {
 public:
  explicit RB8FirmwareFileParser(std::string prefix) : prefix(std::move(prefix)) {}
  int GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) override;

  // The header layout, shared with a family that uses it too.
  static int ReadHeaderVersion(const uint8_t* image, int size, std::string* version);
  const std::string& GetPrefix() const { return prefix; }

 private:
  std::string prefix;  // firmware revision prefix of the drive family
};

}  // namespace qel::zazorucore
