#pragma once
// Event objects and the waits on several objects at once. An event can stand for
// overlapped requests in flight: a wait on it then reaps the completions of the I/O ring
// itself (IoRing.h), so a request completes on the waiting thread without a hand-over.
// A wait asleep in the kernel for a completion ends when SetEvent sets an event (IoRing::Wake)
// and, beside objects other than events, looks at those again at the poll interval.
// Setting an event costs an atomic store; only threads that sleep are woken, and only
// when some do.
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "HandleTable.h"

namespace win32impl {

struct EventObject : Waitable {
  EventObject() : Waitable(kWaitableKind | kEventKind) {}

  std::atomic<bool> signalled{false};
  bool manual = false;             // fixed before the event gets its handle
  std::atomic<int> ioInFlight{0};  // overlapped requests that will set this event
  // Threads asleep in Wait on this event alone; they sleep on cv under m.
  std::atomic<int> sleepers{0};
  std::mutex m;
  std::condition_variable cv;

  DWORD Wait(DWORD ms) override;
  void Set();
  void Reset() { signalled.store(false, std::memory_order_seq_cst); }
  // Takes the signal (an auto-reset event is reset); false when it is not set. Sequentially
  // consistent, as Set is: a waiter that has counted itself among the sleepers and then
  // finds the event not set is seen by the Set that comes after.
  bool TryTake() {
    if (!signalled.load(std::memory_order_seq_cst)) return false;
    return manual || signalled.exchange(false, std::memory_order_seq_cst);
  }
  bool IsSet() const { return signalled.load(std::memory_order_seq_cst); }
  // Wakes a thread asleep in Wait (a request was started on the event: it must reap).
  void WakeSleepers();
};

template <>
inline constexpr unsigned kKindOf<EventObject> = kWaitableKind | kEventKind;

// Waits for any one or all of `count` objects; WAIT_OBJECT_0 + index, WAIT_ABANDONED_0 +
// index, WAIT_TIMEOUT. The objects are looked up by the caller; `events[i]` is the event
// behind objects[i], or null when that object is not an event.
DWORD WaitForObjects(Waitable* const* objects, EventObject* const* events, DWORD count, bool all, DWORD ms);
// Wakes the waits on several objects to look again (an object changed). Costs nothing
// when no such wait sleeps.
void AnnounceChange();

}  // namespace win32impl
