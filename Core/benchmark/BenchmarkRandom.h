#pragma once
#include <cstdint>

namespace qel::trestan {

// The benchmark's pseudo-random source: a 32-bit linear congruential state yielding 15-bit
// draws. Every run seeds a source of its own, so runs neither repeat one another's
// offsets nor share a state with a run on another thread.
class BenchmarkRandom {
 public:
  explicit BenchmarkRandom(uint32_t seed = 0) : m_state(seed) {}

  void seed(uint32_t seed) { m_state = seed; }
  // One 15-bit draw.
  uint32_t draw();
  // All 64 (32) bits independent: 15-bit draws placed side by side, never overlapping.
  uint64_t randomValue64();
  uint32_t randomValue32();
  // Uniform in [0, bound); 0 when bound is 0.
  uint64_t below(uint64_t bound);

  // A seed that differs from run to run (the performance counter).
  static uint32_t freshSeed();

 private:
  uint32_t m_state;
};

}  // namespace qel::trestan
