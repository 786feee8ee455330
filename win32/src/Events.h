#pragma once
// Event objects and the waits on several objects at once. An event can stand for
// overlapped requests in flight: a wait on it then reaps the completions of the I/O ring
// itself (IoRing.h), so a request completes on the waiting thread without a hand-over.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "HandleTable.h"

namespace win32impl {

struct EventObject : Waitable {
  std::mutex m;
  std::condition_variable cv;
  bool manual = false;
  bool signalled = false;
  std::atomic<int> ioInFlight{0};  // overlapped requests that will set this event

  DWORD Wait(DWORD ms) override;
  void Set();
  void Reset();
  // Takes the signal (an auto-reset event is reset); false when it is not set.
  bool TryTake();
  bool IsSet();
};

// Waits for any one or all of the objects; WAIT_OBJECT_0 + index, WAIT_ABANDONED_0 +
// index, WAIT_TIMEOUT. The objects are looked up by the caller.
DWORD WaitForObjects(const std::vector<Waitable*>& objects, bool all, DWORD ms);
// Wakes the waits on several objects to look again (an object changed).
void AnnounceChange();

}  // namespace win32impl
