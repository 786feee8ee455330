/*
 * Walks a range front to back in fixed steps; next() advances the position that percentDone()
 * measures and reset() returns it to the start.
 */
#include "benchmark/SequentialAccessGenerator.h"

namespace qel::trestan {

SequentialAccessGenerator::SequentialAccessGenerator(uint64_t start, uint64_t length, uint32_t step)
    : m_start(start), m_current(start), m_end(start + length), m_step(length < step ? uint32_t(length) : step) {}

bool SequentialAccessGenerator::next(BlockAccess& access) {
  if (m_current >= m_end) return false;
  uint64_t length = m_step;
  // A length of 10 with step 4 gives accesses of 4, 4 and 2.
  if (m_current + m_step >= m_end) length = m_end - m_current;
  access.offset = m_current;
  access.length = static_cast<uint32_t>(length);
  m_current += length;
  return true;
}

void SequentialAccessGenerator::reset() { m_current = m_start; }

int SequentialAccessGenerator::percentDone() const {
  // An empty range counts as done and would otherwise divide by zero.
  if (m_end == m_start) return 100;
  return static_cast<int>((m_current - m_start) * 100 / (m_end - m_start));
}

}  // namespace qel::trestan
