#pragma once
#include "benchmark/AccessGenerator.h"

namespace qel::trestan {

// One sweep over [start, start + length) in steps; the last access takes what is left.
class SequentialAccessGenerator : public AccessGenerator {
 public:
  SequentialAccessGenerator(uint64_t start, uint64_t length, uint32_t step);
  bool next(BlockAccess& access) override;
  void reset() override;
  int percentDone() const override;

 private:
  uint64_t m_start;
  uint64_t m_current;
  uint64_t m_end;
  uint32_t m_step;
};

}  // namespace qel::trestan
