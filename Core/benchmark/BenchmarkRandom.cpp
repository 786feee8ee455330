/*
 * Steps a 32-bit linear congruential state for 15-bit draws; wider values join several draws, and
 * bounded ones redraw until the remainder is unbiased.
 */
#include "benchmark/BenchmarkRandom.h"

#include "benchmark/HiResTimer.h"

namespace qel::trestan {

uint32_t BenchmarkRandom::draw() {
  m_state = m_state * 214013u + 2531011u;
  return (m_state >> 16) & 0x7FFF;
}

uint64_t BenchmarkRandom::randomValue64() {
  uint64_t v = 0;
  // Five draws make 75 bits, so the first draw's upper 11 bits are shifted out.
  for (int bits = 0; bits < 64; bits += 15) v = (v << 15) | draw();
  return v;
}

uint32_t BenchmarkRandom::randomValue32() {
  uint32_t v = 0;
  for (int bits = 0; bits < 32; bits += 15) v = (v << 15) | draw();
  return v;
}

uint64_t BenchmarkRandom::below(uint64_t bound) {
  if (bound <= 1) return 0;
  // Values from the incomplete last block of `bound` would favour the low results.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
  uint64_t v;
  do v = randomValue64();
  while (v >= limit);
  return v % bound;
}

uint32_t BenchmarkRandom::freshSeed() {
  const uint64_t now = HiResTimer::now();
  // Folding the high half in lets all 64 counter bits affect the seed.
  return static_cast<uint32_t>(now ^ (now >> 32));
}

}  // namespace qel::trestan
