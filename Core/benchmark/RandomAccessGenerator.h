#pragma once
#include "benchmark/AccessGenerator.h"
#include "benchmark/BenchmarkRandom.h"

namespace qel::trestan {

// A fixed number of accesses per pass at random places of [start, start + range): each
// starts at a multiple of 8 blocks from the start (4 KiB on 512-byte blocks) and lies
// wholly inside the range, every such place equally likely; lengths are uniform between
// the shortest and the longest length.
class RandomAccessGenerator : public AccessGenerator {
 public:
  static constexpr uint64_t kGranule = 8;

  RandomAccessGenerator(BenchmarkRandom& random, uint64_t start, uint64_t range, uint32_t longest, uint32_t shortest,
                        int32_t count);
  bool next(BlockAccess& access) override;
  void reset() override;
  int percentDone() const override;
  // No access fits: the range is shorter than the shortest length, or nothing is planned.
  bool empty() const { return m_empty; }

 private:
  BenchmarkRandom& m_random;
  uint64_t m_start;
  uint64_t m_range;
  uint32_t m_longest;
  uint32_t m_shortest;
  int32_t m_count;
  int32_t m_position = 0;
  bool m_empty;
};

}  // namespace qel::trestan
