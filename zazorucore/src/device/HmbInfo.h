#pragma once
#include <cstdint>

namespace qel::zazorucore {

// NVMe host memory buffer sizes and the current Host Memory Buffer feature value.
struct HmbInfo {
  uint32_t preferredSize = 0;  // HMPRE, Identify Controller bytes 272-275
  uint32_t minimumSize = 0;    // HMMIN, bytes 276-279
  uint32_t featureValue = 0;   // HSIZE, first word of Get Features 0x0D data, in memory pages
};

}  // namespace qel::zazorucore
