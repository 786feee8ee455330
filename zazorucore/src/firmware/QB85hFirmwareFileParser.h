#pragma once
#include <string>

#include "firmware/NVMeFirmwareFileParser.h"

namespace qel::zazorucore {

// Images carry the version as text at byte 128 and are downloaded as they are.
class QB85hFirmwareFileParser : public NVMeFirmwareFileParser {
 public:
  explicit QB85hFirmwareFileParser(std::string prefix) : prefix(std::move(prefix)) {}
  int GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) override;
  int PreProcess(uint8_t** image, uint32_t* size, void* reserved, LogCallback log) override;
  int PreProcess(std::vector<uint8_t>& image, void* reserved, LogCallback log) override;
  const std::string& GetPrefix() const { return prefix; }

 private:
  std::string prefix;  // firmware revision prefix of the drive family
};

}  // namespace qel::zazorucore
