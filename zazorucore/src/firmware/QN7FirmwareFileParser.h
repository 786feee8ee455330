#pragma once
#include <string>
#include <vector>

#include "firmware/NVMeFirmwareFileParser.h"

namespace qel::zazorucore {

// Images carry the whole firmware revision deep in the image; one of the family's prefixes
// must appear somewhere in it.
class QN7FirmwareFileParser : public NVMeFirmwareFileParser {
 public:
  explicit QN7FirmwareFileParser(std::vector<std::string> prefixes) : prefixes(std::move(prefixes)) {}
  int GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) override;

 private:
  std::vector<std::string> prefixes;
};

}  // namespace qel::zazorucore
