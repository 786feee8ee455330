/*
 * Holds a Mutex for one scope: the constructor waits without limit and throws if Lock fails, and
 * the destructor unlocks. The Mutex must outlive this object.
 */
#pragma once
#include <stdexcept>

#include "system/Mutex.h"

namespace qel::zazorucore {

class ScopedMutex {
 public:
  explicit ScopedMutex(Mutex& mutex) : mutex_(&mutex), acquired_(mutex.Lock(INFINITE)) {
    if (!acquired_) throw std::runtime_error("ScopedMutex:: Synchronisation lock acquisition failed \n");
  }
  ~ScopedMutex() {
    if (acquired_) mutex_->Unlock();
  }
  ScopedMutex(const ScopedMutex&) = delete;
  ScopedMutex& operator=(const ScopedMutex&) = delete;

 private:
  Mutex* mutex_;
  bool acquired_;
};

}  // namespace qel::zazorucore
