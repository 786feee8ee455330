#pragma once
#include <string>

#include "firmware/NVMeFirmwareFileParser.h"

namespace qel::zazorucore {

// Images end in the footer, which carries the version; padding goes before the footer.
class QB3FirmwareFileParser : public NVMeFirmwareFileParser {
 public:
  explicit QB3FirmwareFileParser(std::string prefix) : prefix(std::move(prefix)) {}
  int GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) override;
  int PreProcess(uint8_t** image, uint32_t* size, void* reserved, LogCallback log) override;
  int PreProcess(std::vector<uint8_t>& image, void* reserved, LogCallback log) override;
  const std::string& GetPrefix() const { return prefix; }

 private:
  std::string prefix;  // firmware revision prefix of the drive family
};

}  // namespace qel::zazorucore
