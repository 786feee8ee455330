#pragma once
#include <atomic>
#include <cstdint>

#include "common/LogCallback.h"
#include "system/Semaphore.h"
#include "windows.h"

namespace qel::zazorucore {

// Base of the library's worker threads: Start runs Main on a thread of its own, Stop asks
// Main to return and waits until it has.
class Thread {
 public:
  Thread(uint32_t stackSize, LogCallback log);
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  // Stopping is safe at any moment, also before Main got going: the wait does not end
  // until the thread has left Main, so the object is never destroyed under it. A stop
  // asked for on the thread itself only raises the flag.
  virtual void Stop();
  virtual ~Thread();

  // Throws std::runtime_error when a thread is running already.
  void Start();
  // True on the thread that runs Main.
  bool IsCurrentThread() const;

 protected:
  // Returns when *stopRequested turns true (or when it has nothing left to do).
  virtual void Main(std::atomic<bool>* stopRequested) = 0;
  bool StopRequested() const { return stopRequested.load(); }
  // Raises the flag without waiting.
  void RequestStop() { stopRequested = true; }

  LogCallback log;
  uint32_t stackSize;

 private:
  static DWORD WINAPI Run(LPVOID self);

  HANDLE thread = nullptr;
  std::atomic<DWORD> threadId{0};
  Semaphore completion;
  std::atomic<bool> stopRequested{false};
};

}  // namespace qel::zazorucore
