#pragma once
// What the maker's diagnostic areas hold is the firmware's own; the emulated drives give
// each command its own repeatable bytes, so a test can tell every byte's place.
#include <cstdint>

namespace sim {

inline uint8_t VendorPatternByte(uint64_t action, uint64_t function, uint64_t page, uint64_t position) {
  const uint64_t seed = action * 131 + function * 31 + page * 7;
  return static_cast<uint8_t>((position * 13 + seed + (position >> 9)) & 0xFF);
}

}  // namespace sim
