#pragma once
#include <cmath>

namespace qel::trestan {

// A reported percentage taken within 0..100; a report that is not a number counts as 0.
inline float boundedPercent(float percent) {
  if (std::isnan(percent) || percent < 0.0f) return 0.0f;
  return percent > 100.0f ? 100.0f : percent;
}

// The whole percentage shown for a report: rounded half up (49.5 shows 50, 49.4 shows 49).
inline int shownPercent(float percent) { return static_cast<int>(boundedPercent(percent) + 0.5f); }

}  // namespace qel::trestan
