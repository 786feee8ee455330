#include "system/Thread.h"

#include <stdexcept>

namespace qel::zazorucore {
namespace {
constexpr uint32_t kCompletionWaitMs = 5000;
}

Thread::Thread(uint32_t stackSize, LogCallback log) : log(log), stackSize(stackSize) {}

Thread::~Thread() { Thread::Stop(); }

void Thread::Start() {
  if (thread) throw std::runtime_error("Worker thread already instantiated");
  stopRequested = false;
  DWORD id = 0;
  thread = CreateThread(nullptr, stackSize, &Thread::Run, this, 0, &id);
  if (!thread) throw std::runtime_error("Worker thread could not be created");
  threadId = id;
}

bool Thread::IsCurrentThread() const { return threadId.load() != 0 && threadId.load() == GetCurrentThreadId(); }

DWORD WINAPI Thread::Run(LPVOID self) {
  auto* me = static_cast<Thread*>(self);
  me->threadId = GetCurrentThreadId();
  me->Main(&me->stopRequested);
  me->completion.Release();
  return 0;
}

void Thread::Stop() {
  if (!thread) return;
  stopRequested = true;
  if (IsCurrentThread()) return;  // Main sees the flag; waiting here would wait for ourselves
  if (!completion.Wait(kCompletionWaitMs)) {
    log(LOG_LEVEL_ERROR, "didn't receive completion notification from thread\n");
    // Main still runs and still uses this object: keep waiting rather than let it go.
    completion.Wait(INFINITE);
  }
  // Run has released the semaphore; wait until it has left altogether.
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  thread = nullptr;
  threadId = 0;
}

}  // namespace qel::zazorucore
