#pragma once
#include <cstdint>

namespace qel::trestan {

// The high-resolution performance counter, in its own ticks.
class HiResTimer {
 public:
  explicit HiResTimer(bool startNow = false);
  static uint64_t frequency();  // ticks per second
  static uint64_t now();        // 0 when the counter cannot be read
  void start();
  uint64_t elapsed() const;  // wraps modulo 2^64

 private:
  uint64_t m_start = 0;
};

}  // namespace qel::trestan
