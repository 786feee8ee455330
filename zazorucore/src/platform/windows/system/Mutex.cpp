#include "system/Mutex.h"

#include <cstdio>
#include <stdexcept>

namespace qel::zazorucore {

Mutex::Mutex() : handle_(CreateMutexA(nullptr, FALSE, nullptr)) {
  if (!handle_) throw std::runtime_error("couldn't create mutex synchronization object");
}

Mutex::~Mutex() { CloseHandle(handle_); }

bool Mutex::Lock(uint32_t milliseconds) {
  DWORD result = WaitForSingleObject(handle_, milliseconds);
  if (result == WAIT_ABANDONED) {
    // The wait owns the mutex; what it guards may be half-changed, which callers of this
    // layer keep consistent on their own.
    std::fprintf(stderr, "Mutex::Lock: taking over a mutex abandoned by a thread that ended\n");
    return true;
  }
  return result == WAIT_OBJECT_0;
}

void Mutex::Unlock() { ReleaseMutex(handle_); }

}  // namespace qel::zazorucore
