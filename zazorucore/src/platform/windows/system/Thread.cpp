#include "system/Thread.h"

#include <stdexcept>

namespace qel::zazorucore {
namespace {

// What the new thread is handed: the object, and the reference that keeps it alive (null
// when it is not in shared ownership).
struct Launch {
  Thread* thread;
  std::shared_ptr<Thread> keepAlive;
};

}  // namespace

Thread::Thread(uint32_t stackSize, LogCallback log) : log(log), stackSize(stackSize) {}

Thread::~Thread() { Thread::Stop(); }

void Thread::Start() {
  // A thread that was let go may still be in Main: the object never runs a second one.
  if (thread || letGo) throw std::runtime_error("Worker thread already instantiated");
  stopRequested = false;
  auto* launch = new Launch{this, weak_from_this().lock()};
  DWORD id = 0;
  thread = CreateThread(nullptr, stackSize, &Thread::Run, launch, 0, &id);
  if (!thread) {
    delete launch;
    throw std::runtime_error("Worker thread could not be created");
  }
  threadId = id;
}

bool Thread::IsCurrentThread() const { return threadId.load() != 0 && threadId.load() == GetCurrentThreadId(); }

DWORD WINAPI Thread::Run(LPVOID param) {
  auto* launch = static_cast<Launch*>(param);
  Thread* me = launch->thread;
  me->threadId = GetCurrentThreadId();
  me->Main(&me->stopRequested);
  me->completion.Release();
  // Without a reference of its own the object may be gone from here on; with one, this
  // may be the last reference and destroy the object on its own thread.
  delete launch;
  return 0;
}

void Thread::Stop() {
  if (!thread) return;
  stopRequested = true;
  if (IsCurrentThread()) return;  // Main sees the flag; waiting here would wait for ourselves
  if (!completion.Wait(kCompletionWaitMs)) {
    log(LOG_LEVEL_ERROR, "didn't receive completion notification from thread\n");
    if (weak_from_this().expired()) {
      // Main still runs and uses this object, which nothing else keeps alive.
      completion.Wait(INFINITE);
    } else {
      // The thread holds this object until Main returns: let it go.
      letGo = true;
      CloseHandle(thread);
      thread = nullptr;
      threadId = 0;
      return;
    }
  }
  // Run has released the semaphore; wait until it has left altogether.
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  thread = nullptr;
  threadId = 0;
}

}  // namespace qel::zazorucore
