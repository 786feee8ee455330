/*
 * Frees a LocalAlloc buffer at scope exit, accepting null; copying is disabled because two owners
 * would free the same buffer twice.
 */
#pragma once
#include "windows.h"

namespace qel::zazorucore {

// Owns one LocalAlloc buffer.
class LocalAllocGuard {
 public:
  explicit LocalAllocGuard(void* buffer) : buffer_(buffer) {}
  ~LocalAllocGuard() {
    if (buffer_) LocalFree(buffer_);
  }
  LocalAllocGuard(const LocalAllocGuard&) = delete;
  LocalAllocGuard& operator=(const LocalAllocGuard&) = delete;
  void* Get() const { return buffer_; }

 private:
  void* buffer_;
};

}  // namespace qel::zazorucore
