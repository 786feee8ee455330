#pragma once
#include <cstdint>

#include "windows.h"

namespace qel::trestan {

// One request slot of a benchmark run: the system's overlapped block and the counter
// values at which its current request was issued and seen complete.
struct IoRecord {
  OVERLAPPED overlapped{};
  uint64_t issueTime = 0;
  uint64_t completionTime = 0;
};

}  // namespace qel::trestan
