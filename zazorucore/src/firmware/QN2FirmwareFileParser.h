#pragma once
#include <string>

#include "firmware/NVMeFirmwareFileParser.h"

namespace qel::zazorucore {

// Images carry the whole firmware revision deep in the image; it must start with one of
// the family's two prefixes.
class QN2FirmwareFileParser : public NVMeFirmwareFileParser {
 public:
  QN2FirmwareFileParser(std::string prefix, std::string prefix2)
      : prefix(std::move(prefix)), prefix2(std::move(prefix2)) {}
  int GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) override;

 private:
  std::string prefix;
  std::string prefix2;
};

}  // namespace qel::zazorucore
