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
// A reaper asleep in the kernel is woken by a request that completes at once when an event
// is set by hand (Wake), so a wait on that event, or beside it, ends without a completion.
// The kernel finishes a completion on the thread that handed its request over, at that
// thread's next entry to or exit from the kernel (asleep, it is woken for it), not by
// interrupting it: a thread that starts and awaits its own requests, as the benchmark's
// does, pays no interrupt per completion; one that awaits another's running thread's
// requests waits until that thread's next call or clock tick.
//
// A request costs the kernel what it must do and little more: a file is registered with the
// ring at its first request (and let go when it closes), so the kernel takes no reference on
// it per request; a buffer in a region of VirtualAlloc is registered with its region at its
// first request (and let go when VirtualFree releases it), so its pages are pinned once for
// the region's life, not for each request. Other memory goes to the kernel as it is: the
// layer cannot know when it is freed, and pages registered once would outlive it.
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
  // Queues one read or write of `fd`; 0 or the Windows error of a refused start. `fileSlot`
  // is the file's registration with the ring (-1 before the first request; the ring's lock
  // guards it), which ForgetFile gives back before the descriptor is closed.
  DWORD Submit(int fd, int& fileSlot, bool write, void* buffer, DWORD length, LPOVERLAPPED ov,
               std::shared_ptr<EventObject> event);
  // Hands queued requests to the kernel; costs an atomic load when none are queued (and
  // makes no ring where none is in use).
  static void Flush() {
    if (queued_.load(std::memory_order_acquire)) Instance().FlushQueued();
  }
  // Hands over what is queued and reaps what has completed; when nothing has, `ms` is not 0
  // and `ready` (given `context`) does not hold, waits that long (or INFINITE) for one
  // completion. False when another thread is reaping already.
  bool Reap(DWORD ms, bool (*ready)(void*) = nullptr, void* context = nullptr);
  // True while some thread is reaping (a waiter may then sleep until it is done).
  bool Reaping() const;
  // Ends the wait of a reaper asleep in the kernel (an event was set by hand: the wait it
  // reaps for may be over). Costs an atomic load or two when nobody reaps (and makes no ring
  // where none is in use).
  static void Wake() {
    if (IoRing* ring = made_.load(std::memory_order_acquire)) ring->WakeReaper();
  }
  // Asks the kernel to cancel the requests of `fd` (of `ov` only, when given); the number
  // of requests found.
  int Cancel(int fd, LPOVERLAPPED ov);
  int InFlight() const;
  // Lets go of the ring's hold on the pages of a region of VirtualAlloc before they are
  // released; costs an atomic load when no request ever used such a region.
  static void ForgetMemory(uintptr_t base) {
    if (memoryNoted_.load(std::memory_order_acquire)) Instance().ForgetMemoryAt(base);
  }
  // Lets go of the ring's hold on a registered file before its descriptor is closed.
  static void ForgetFile(int& fileSlot) {
    if (fileSlot >= 0) Instance().ForgetFileSlot(fileSlot);
  }

  IoRing(const IoRing&) = delete;
  IoRing& operator=(const IoRing&) = delete;

 private:
  IoRing();
  void FlushQueued();
  void WakeReaper();
  void ForgetFileSlot(int& fileSlot);
  void ForgetMemoryAt(uintptr_t base);
  struct State;
  std::unique_ptr<State> state_;
  static inline std::atomic<bool> queued_{false};  // requests prepared that the kernel has not taken yet
  static inline std::atomic<bool> memoryNoted_{false};  // the ring holds regions of VirtualAlloc
  static inline std::atomic<IoRing*> made_{nullptr};      // the ring, once some call made it
  bool available_ = false;
};

// The Windows error of an NTSTATUS that a completed request left in its OVERLAPPED.
DWORD Win32ErrorOfStatus(ULONG_PTR status);
// The NTSTATUS of a failed host call.
ULONG_PTR StatusOfErrno(int error);

}  // namespace win32impl
