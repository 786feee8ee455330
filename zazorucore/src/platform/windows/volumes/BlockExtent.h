#pragma once
#include <cstdint>

namespace qel::zazorucore {

// Where an object lies on its disk, in units of the object's block size.
struct BlockExtent {
  uint64_t startBlock = 0;
  uint64_t blockCount = 0;
};

}  // namespace qel::zazorucore
