#pragma once
#include <cstdint>

namespace qel::zazorucore {

// One ATA SMART threshold: attribute id and its threshold value.
struct SmartThreshold {
  uint32_t id = 0;
  uint8_t threshold = 0;
};

}  // namespace qel::zazorucore
