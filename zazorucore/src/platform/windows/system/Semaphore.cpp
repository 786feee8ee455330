/*
 * Release lets one Wait through, even one that starts later; a second Release before any Wait
 * exceeds the maximum of 1 and returns false.
 */
#include "system/Semaphore.h"

#include <stdexcept>

namespace qel::zazorucore {

Semaphore::Semaphore() : handle_(CreateSemaphoreA(nullptr, 0, 1, nullptr)) {
  if (!handle_) throw std::runtime_error("couldn't create thread synchronization object");
}

Semaphore::~Semaphore() { CloseHandle(handle_); }

bool Semaphore::Release() { return ReleaseSemaphore(handle_, 1, nullptr) != FALSE; }

bool Semaphore::Wait(uint32_t milliseconds) { return WaitForSingleObject(handle_, milliseconds) == WAIT_OBJECT_0; }

}  // namespace qel::zazorucore
