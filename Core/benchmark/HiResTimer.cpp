/*
 * Reads the system performance counter; start() keeps one reading and elapsed() subtracts it from
 * a new one, both in raw ticks.
 */
#include "benchmark/HiResTimer.h"

#include "windows.h"

namespace qel::trestan {

HiResTimer::HiResTimer(bool startNow) {
  if (startNow) start();
}

uint64_t HiResTimer::frequency() {
  LARGE_INTEGER f{};
  return QueryPerformanceFrequency(&f) ? static_cast<uint64_t>(f.QuadPart) : 0;
}

uint64_t HiResTimer::now() {
  LARGE_INTEGER t{};
  return QueryPerformanceCounter(&t) ? static_cast<uint64_t>(t.QuadPart) : 0;
}

void HiResTimer::start() { m_start = now(); }

// Before any start() this is the counter value itself.
uint64_t HiResTimer::elapsed() const { return now() - m_start; }

}  // namespace qel::trestan
