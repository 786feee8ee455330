// Events, and waits on several objects at once.
#include "Events.h"

#include <chrono>
#include <memory>
#include <new>

#include "IoRing.h"
#include "Text.h"
#include "synchapi.h"

namespace win32impl {
namespace {

using Clock = std::chrono::steady_clock;

// Waits on several objects sleep here, on one condition, instead of polling each object.
// A change is announced only while some wait sleeps, so setting an event that nobody
// sleeps on costs no lock.
struct WaitHub {
  std::mutex m;
  std::condition_variable cv;
  uint64_t epoch = 0;
  std::atomic<int> sleepers{0};
};

WaitHub& Hub() {
  static WaitHub* hub = new WaitHub;  // outlives static destructors that may set events
  return *hub;
}

// Objects other than events are not announced on the hub: a wait that holds one looks at
// it again this often.
constexpr auto kPollInterval = std::chrono::milliseconds(5);

bool Taken(DWORD r) { return r == WAIT_OBJECT_0 || r == WAIT_ABANDONED; }

class Deadline {
 public:
  explicit Deadline(DWORD ms)
      : m_ms(ms), m_at(ms == INFINITE ? Clock::time_point::max() : Clock::now() + std::chrono::milliseconds(ms)) {}
  Clock::time_point at() const { return m_at; }
  // What is left in milliseconds (INFINITE without a time-out).
  DWORD left() const {
    if (m_ms == INFINITE) return INFINITE;
    if (m_ms == 0) return 0;
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(m_at - Clock::now()).count();
    return ms > 0 ? static_cast<DWORD>(ms) : 0;
  }

 private:
  DWORD m_ms;
  Clock::time_point m_at;
};

// One look at the objects: the index taken (any) or 0 (all), or WAIT_FAILED.
DWORD TryOnce(Waitable* const* objects, EventObject* const* events, DWORD count, bool all) {
  if (!all) {
    for (DWORD i = 0; i < count; ++i) {
      if (EventObject* e = events[i]) {
        if (e->TryTake()) return WAIT_OBJECT_0 + i;
      } else {
        DWORD r = objects[i]->Wait(0);
        if (Taken(r)) return r + i;
      }
    }
    return WAIT_FAILED;
  }
  for (DWORD i = 0; i < count; ++i)
    if (!events[i]->IsSet()) return WAIT_FAILED;
  for (DWORD i = 0; i < count; ++i) events[i]->TryTake();
  return WAIT_OBJECT_0;
}

// The events a thread waited on lately, by handle: a thread that waits on the same events
// again and again (a queue of overlapped requests) finds them without taking a reference
// per handle and wait, and without looking its handle up again while no handle anywhere has
// been closed since it last found it open. An entry keeps its event alive until it holds
// another.
struct CachedEvent {
  HANDLE handle = nullptr;
  std::shared_ptr<KernelObject> object;
  uint64_t openAt = 0;  // the count of closed handles when the handle was last found open
};
constexpr size_t kCachedEvents = 128;
thread_local CachedEvent t_cachedEvents[kCachedEvents];

bool Reapable(EventObject* const* events, DWORD count) {
  for (DWORD i = 0; i < count; ++i)
    if (events[i] && events[i]->ioInFlight.load(std::memory_order_seq_cst) > 0) return true;
  return false;
}

// What a reaper about to sleep in the kernel looks at last: whether the wait is over
// already (an event set by hand, or by a reaper that finished just before).
struct Awaited {
  EventObject* const* events;
  DWORD count;
  bool all;
};

bool AwaitedReady(void* context) {
  const Awaited& a = *static_cast<const Awaited*>(context);
  for (DWORD i = 0; i < a.count; ++i) {
    const bool set = a.events[i] && a.events[i]->signalled.load(std::memory_order_seq_cst);
    if (set && !a.all) return true;
    if (!set && a.all) return false;
  }
  return a.all;
}

// The objects a wait holds beside the thread's cache of events, built only as they are
// held: a wait whose events are all in the cache (a queue of overlapped requests) neither
// clears nor walks a slot for each object it could have held.
class HeldObjects {
 public:
  HeldObjects() = default;
  HeldObjects(const HeldObjects&) = delete;
  HeldObjects& operator=(const HeldObjects&) = delete;
  ~HeldObjects() {
    for (DWORD i = 0; i < count_; ++i) slots_[i].object.~shared_ptr();
  }
  void Hold(std::shared_ptr<KernelObject> object) {
    if (object) new (&slots_[count_++].object) std::shared_ptr<KernelObject>(std::move(object));
  }

 private:
  union Slot {
    Slot() {}
    ~Slot() {}
    std::shared_ptr<KernelObject> object;
  };
  Slot slots_[MAXIMUM_WAIT_OBJECTS];
  DWORD count_ = 0;
};

}  // namespace

void AnnounceChange() {
  WaitHub& hub = Hub();
  if (hub.sleepers.load(std::memory_order_seq_cst) == 0) return;
  {
    std::lock_guard<std::mutex> g(hub.m);
    ++hub.epoch;
  }
  hub.cv.notify_all();
}

void EventObject::WakeSleepers() {
  if (sleepers.load(std::memory_order_seq_cst) == 0) return;
  { std::lock_guard<std::mutex> g(m); }  // a sleeper is either before its last look or asleep
  cv.notify_all();
}

void EventObject::Set() {
  signalled.store(true, std::memory_order_seq_cst);
  WakeSleepers();
  AnnounceChange();
}

DWORD EventObject::Wait(DWORD ms) {
  const Deadline deadline(ms);
  for (;;) {
    if (TryTake()) return WAIT_OBJECT_0;
    // An event with requests in flight is completed by reaping; one without waits as usual.
    if (ioInFlight.load(std::memory_order_seq_cst) > 0) {
      Waitable* self = this;
      EventObject* event = this;
      return WaitForObjects(&self, &event, 1, false, deadline.left());
    }
    if (deadline.left() == 0) return WAIT_TIMEOUT;
    IoRing::Flush();
    sleepers.fetch_add(1, std::memory_order_seq_cst);
    {
      std::unique_lock<std::mutex> lock(m);
      auto ready = [&] { return IsSet() || ioInFlight.load(std::memory_order_seq_cst) > 0; };
      if (ms == INFINITE)
        cv.wait(lock, ready);
      else
        cv.wait_until(lock, deadline.at(), ready);
    }
    sleepers.fetch_sub(1, std::memory_order_seq_cst);
  }
}

DWORD WaitForObjects(Waitable* const* objects, EventObject* const* events, DWORD count, bool all, DWORD ms) {
  bool onlyEvents = true;
  for (DWORD i = 0; i < count && onlyEvents; ++i) onlyEvents = events[i] != nullptr;
  const Deadline deadline(ms);
  if (all && !onlyEvents) {
    // Not one atomic step as on Windows: each object is taken in turn.
    IoRing::Flush();
    for (DWORD i = 0; i < count; ++i) {
      DWORD r = objects[i]->Wait(deadline.left());
      if (!Taken(r)) return r;
    }
    return WAIT_OBJECT_0;
  }
  IoRing& ring = IoRing::Instance();
  WaitHub& hub = Hub();
  Awaited awaited{events, count, all};
  for (;;) {
    DWORD r = TryOnce(objects, events, count, all);
    if (r != WAIT_FAILED) return r;
    const bool reapable = Reapable(events, count);
    // Objects other than events announce nothing, not even to a reaper asleep in the kernel:
    // beside them the reaper looks again at the poll interval.
    const DWORD left = deadline.left();
    const DWORD reapFor = onlyEvents ? left : std::min<DWORD>(left, DWORD(kPollInterval.count()));
    if (reapable && ring.Reap(reapFor, AwaitedReady, &awaited)) {
      r = TryOnce(objects, events, count, all);
      if (r != WAIT_FAILED) return r;
      if (deadline.left() == 0) return WAIT_TIMEOUT;
      continue;
    }
    if (deadline.left() == 0) return WAIT_TIMEOUT;
    ring.Flush();
    // Sleep until an event is set or the reaper is done; look once more after saying so,
    // so that neither change can slip by unseen.
    hub.sleepers.fetch_add(1, std::memory_order_seq_cst);
    uint64_t seen;
    {
      std::lock_guard<std::mutex> g(hub.m);
      seen = hub.epoch;
    }
    r = TryOnce(objects, events, count, all);
    if (r == WAIT_FAILED && !(reapable && !ring.Reaping())) {
      std::unique_lock<std::mutex> lock(hub.m);
      auto until = onlyEvents ? deadline.at() : std::min(deadline.at(), Clock::now() + kPollInterval);
      hub.cv.wait_until(lock, until, [&] { return hub.epoch != seen; });
    }
    hub.sleepers.fetch_sub(1, std::memory_order_seq_cst);
    if (r != WAIT_FAILED) return r;
  }
}

}  // namespace win32impl

using namespace win32impl;

HANDLE CreateEventW(LPSECURITY_ATTRIBUTES sa, BOOL manualReset, BOOL initialState, LPCWSTR name) {
  return CreateEventA(sa, manualReset, initialState, name ? ToUtf8(name).c_str() : nullptr);
}

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD ms) {
  if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || !handles) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return WAIT_FAILED;
  }
  // The objects are held for the wait, here or in the thread's cache of events, so that
  // closing a handle meanwhile frees nothing.
  HeldObjects held;
  Waitable* objects[MAXIMUM_WAIT_OBJECTS];
  EventObject* events[MAXIMUM_WAIT_OBJECTS];
  const uint64_t closed = HandlesClosed();
  for (DWORD i = 0; i < count; ++i) {
    const HANDLE h = handles[i];
    CachedEvent& cached = t_cachedEvents[(reinterpret_cast<uintptr_t>(h) >> 2) % kCachedEvents];
    KernelObject* object;
    if (cached.handle == h && cached.object && (cached.openAt == closed || IsOpen(h))) {
      object = cached.object.get();
      cached.openAt = closed;
    } else {
      std::shared_ptr<KernelObject> found = LookupHandle(h);
      if (!found || !(found->kinds & kWaitableKind)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
      }
      object = found.get();
      if (found->kinds & kEventKind) {
        held.Hold(std::move(cached.object));  // the entry's former event lives until the wait ends
        cached.object = std::move(found);
        cached.handle = h;
        cached.openAt = closed;
      } else {
        held.Hold(std::move(found));
      }
    }
    objects[i] = static_cast<Waitable*>(object);
    events[i] = object->kinds & kEventKind ? static_cast<EventObject*>(objects[i]) : nullptr;
    // Windows refuses the same object twice in one wait-all.
    if (waitAll)
      for (DWORD j = 0; j < i; ++j)
        if (objects[j] == objects[i]) {
          SetLastError(ERROR_INVALID_PARAMETER);
          return WAIT_FAILED;
        }
  }
  return WaitForObjects(objects, events, count, waitAll, ms);
}
