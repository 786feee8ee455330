#pragma once
#include <cstdint>

#include "windows.h"

namespace qel::zazorucore {

// A process-local Windows mutex; its owning thread may take it again.
class Mutex {
 public:
  Mutex();
  ~Mutex();
  Mutex(const Mutex&) = delete;
  Mutex& operator=(const Mutex&) = delete;
  // True when the mutex is now held. A wait that finds the mutex abandoned by a thread
  // that ended while holding it also holds it: that counts as acquired.
  bool Lock(uint32_t milliseconds);
  void Unlock();

 private:
  HANDLE handle_;
};

}  // namespace qel::zazorucore
