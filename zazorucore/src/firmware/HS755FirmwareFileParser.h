#pragma once
#include <string>

#include "firmware/NVMeFirmwareFileParser.h"

namespace qel::zazorucore {

// Images spread the version over fixed bytes of their header; every image of the family is
// 64 KiB. An image of another size, or whose header names no version, is refused (-9).
class HS755FirmwareFileParser : public NVMeFirmwareFileParser {
 public:
  static constexpr uint64_t kImageBytes = 64 * 1024;

  explicit HS755FirmwareFileParser(std::string prefix) : prefix(std::move(prefix)) {}
  int GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) override;
  uint64_t MaxImageBytes() const override;

  // The header layout, shared with a SATA family that uses it too.
  static int ReadHeaderVersion(const uint8_t* image, int size, std::string* version);

  const std::string& GetPrefix() const { return prefix; }

 private:
  std::string prefix;  // firmware revision prefix of the drive family
};

}  // namespace qel::zazorucore
