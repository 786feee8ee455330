/*
 * Deals out a fixed count of random accesses: next() draws a length, then an aligned place where
 * that length fits. reset() rewinds the count but not the shared random source, so another pass
 * continues with new draws.
 */
#include "benchmark/RandomAccessGenerator.h"

namespace qel::trestan {

RandomAccessGenerator::RandomAccessGenerator(BenchmarkRandom& random, uint64_t start, uint64_t range,
                                             uint32_t longest, uint32_t shortest, int32_t count)
    : m_random(random),
      m_start(start),
      m_range(range),
      m_longest(range < longest ? uint32_t(range) : longest),
      m_shortest(shortest == 0 ? 1 : shortest),
      m_count(count),
      m_empty(m_longest < m_shortest || count <= 0) {
  reset();
}

bool RandomAccessGenerator::next(BlockAccess& access) {
  if (m_position >= m_count) return false;
  const uint32_t length =
      m_longest == m_shortest ? m_longest : m_shortest + uint32_t(m_random.below(m_longest - m_shortest + 1));
  // For a range of 100 and a length of 8 there are 92 / 8 + 1 = 12 places; the last starts at 88
  // and ends at 96.
  const uint64_t places = (m_range - length) / kGranule + 1;
  access.offset = m_start + kGranule * m_random.below(places);
  access.length = length;
  ++m_position;
  return true;
}

void RandomAccessGenerator::reset() { m_position = m_empty ? m_count : 0; }

int RandomAccessGenerator::percentDone() const {
  if (m_empty) return 100;
  return static_cast<int>(int64_t{m_position} * 100 / m_count);
}

}  // namespace qel::trestan
