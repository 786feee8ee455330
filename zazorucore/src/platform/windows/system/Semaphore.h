#pragma once
#include <cstdint>

#include "windows.h"

namespace qel::zazorucore {

// A one-shot completion signal: count 0, maximum 1.
class Semaphore {
 public:
  Semaphore();
  ~Semaphore();
  Semaphore(const Semaphore&) = delete;
  Semaphore& operator=(const Semaphore&) = delete;
  bool Release();
  bool Wait(uint32_t milliseconds);

 private:
  HANDLE handle_;
};

}  // namespace qel::zazorucore
