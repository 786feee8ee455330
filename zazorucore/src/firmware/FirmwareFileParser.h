#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/LogCallback.h"

namespace qel::zazorucore {

// Reads the firmware version an image file carries and pads the image to the size the
// drive's download command needs. One implementation per drive family; parsers hold no
// state beyond the revision prefixes of their family and never throw for bad input.
class FirmwareFileParser {
 public:
  // 0 with the version, -6 when the parser knows no layout, -9 when the image is not of
  // this family, -24 when a footer-based family finds no footer.
  virtual int GetVersion(const uint8_t* image, int size, std::string* version, LogCallback log) = 0;
  // `*image` is a buffer from the C heap that may be grown with realloc; image and size
  // are updated in place. `reserved` is not used.
  virtual int PreProcess(uint8_t** image, uint32_t* size, void* reserved, LogCallback log) = 0;
  virtual int PreProcess(std::vector<uint8_t>& image, void* reserved, LogCallback log) = 0;
  // The largest image of the family: a file beyond it is no firmware of these drives and is
  // not read. Families of unknown size take every image a drive of the maker holds.
  virtual uint64_t MaxImageBytes() const { return kLargestImageBytes; }
  virtual ~FirmwareFileParser() = default;

  static constexpr uint64_t kLargestImageBytes = 32ull * 1024 * 1024;
};

}  // namespace qel::zazorucore
