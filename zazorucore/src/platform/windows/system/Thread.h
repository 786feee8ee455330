#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

#include "common/LogCallback.h"
#include "system/Semaphore.h"
#include "windows.h"

namespace qel::zazorucore {

// Base of the library's worker threads: Start runs Main on a thread of its own, Stop asks
// Main to return and waits for it a bounded time.
//
// A Main stuck in a drive that does not answer must not hang its owner (the program's
// exit waits for this stop). An object in shared ownership is therefore let go once the
// wait has run out: the running thread holds its own reference, so nothing Main uses is
// freed under it, and the object goes when Main finally returns. An object not in shared
// ownership cannot be kept alive that way; its stop goes on waiting.
class Thread : public std::enable_shared_from_this<Thread> {
 public:
  static constexpr uint32_t kCompletionWaitMs = 5000;

  Thread(uint32_t stackSize, LogCallback log);
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  // Stopping is safe at any moment, also before Main got going. A stop asked for on the
  // thread itself only raises the flag.
  virtual void Stop();
  virtual ~Thread();

  // Throws std::runtime_error when a thread is running already (or was let go).
  void Start();
  // True on the thread that runs Main.
  bool IsCurrentThread() const;

 protected:
  // Returns when *stopRequested turns true (or when it has nothing left to do).
  virtual void Main(std::atomic<bool>* stopRequested) = 0;
  bool StopRequested() const { return stopRequested.load(); }
  // Raises the flag without waiting.
  void RequestStop() { stopRequested = true; }
  // True once a stop has let the thread go while Main still runs: its owner has moved on,
  // and whatever Main still does is reported to no one.
  bool LetGo() const { return letGo.load(); }

  LogCallback log;
  uint32_t stackSize;

 private:
  static DWORD WINAPI Run(LPVOID self);

  HANDLE thread = nullptr;
  std::atomic<DWORD> threadId{0};
  Semaphore completion;
  std::atomic<bool> stopRequested{false};
  std::atomic<bool> letGo{false};
};

}  // namespace qel::zazorucore
