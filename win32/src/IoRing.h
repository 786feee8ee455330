#pragma once
// The process's one io_uring, behind the overlapped reads and writes of files opened with
// FILE_FLAG_OVERLAPPED. A request's completion writes its OVERLAPPED (status, bytes) and
// sets its event. Completions are reaped, in batches, by the threads that wait for them.
//
// A request started while others are in flight is only queued: the next wait that has to
// look at the ring hands the whole queue to the kernel in the same system call that waits
// (so a caller that keeps a queue full pays one call per batch, not one per request). Every
// call that waits, sleeps, asks for a result, cancels or closes the file hands the queue
// over first; a program that only polls HasOverlappedIoCompleted must call one of them.
#include <atomic>
#include <cstdint>
#include <memory>

#include "Events.h"
#include "windows.h"

namespace win32impl {

class IoRing {
 public:
  static IoRing& Instance();
  // False when the kernel offers no io_uring; callers then complete requests at once.
  bool Available() const { return available_; }
  // Queues one read or write of `fd`; 0 or the Windows error of a refused start.
  DWORD Submit(int fd, bool write, void* buffer, DWORD length, LPOVERLAPPED ov, std::shared_ptr<EventObject> event);
  // Hands queued requests to the kernel; costs an atomic load when none are queued (and
  // makes no ring where none is in use).
  static void Flush() {
    if (queued_.load(std::memory_order_acquire)) Instance().FlushQueued();
  }
  // Hands over what is queued and reaps what has completed; when nothing has and `ms` is
  // not 0, waits that long (or INFINITE) for one completion. False when another thread is
  // reaping already.
  bool Reap(DWORD ms);
  // True while some thread is reaping (a waiter may then sleep until it is done).
  bool Reaping() const;
  // Asks the kernel to cancel the requests of `fd` (of `ov` only, when given); the number
  // of requests found.
  int Cancel(int fd, LPOVERLAPPED ov);
  int InFlight() const;

  IoRing(const IoRing&) = delete;
  IoRing& operator=(const IoRing&) = delete;

 private:
  IoRing();
  void FlushQueued();
  struct State;
  std::unique_ptr<State> state_;
  static inline std::atomic<bool> queued_{false};  // requests prepared that the kernel has not taken yet
  bool available_ = false;
};

// The Windows error of an NTSTATUS that a completed request left in its OVERLAPPED.
DWORD Win32ErrorOfStatus(ULONG_PTR status);
// The NTSTATUS of a failed host call.
ULONG_PTR StatusOfErrno(int error);

}  // namespace win32impl
