#pragma once
#include <cstdint>

namespace qel::zazorucore {

// One LBA format of an NVMe namespace.
struct LbaFormat {
  int index = 0;                    // 0..15
  uint32_t dataSize = 0;            // 1 << LBADS
  uint32_t metadataSize = 0;        // MS
  uint32_t relativePerformance = 0; // byte 3 of the format entry
};

}  // namespace qel::zazorucore
