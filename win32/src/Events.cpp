// Events, and waits on several objects at once.
#include "Events.h"

#include <chrono>

#include "IoRing.h"
#include "Text.h"
#include "synchapi.h"

namespace win32impl {
namespace {

using Clock = std::chrono::steady_clock;

// Every change of an event is announced here, so that a wait on several objects sleeps on
// one condition instead of polling each object.
struct WaitHub {
  std::mutex m;
  std::condition_variable cv;
  uint64_t epoch = 0;
};

WaitHub& Hub() {
  static WaitHub* hub = new WaitHub;  // outlives static destructors that may set events
  return *hub;
}

// Objects other than events are not announced on the hub: a wait that holds one looks at
// it again this often.
constexpr auto kPollInterval = std::chrono::milliseconds(5);

bool Taken(DWORD r) { return r == WAIT_OBJECT_0 || r == WAIT_ABANDONED; }

}  // namespace

void AnnounceChange() {
  WaitHub& hub = Hub();
  {
    std::lock_guard<std::mutex> g(hub.m);
    ++hub.epoch;
  }
  hub.cv.notify_all();
}

void EventObject::Set() {
  {
    std::lock_guard<std::mutex> g(m);
    signalled = true;
  }
  cv.notify_all();
  AnnounceChange();
}

void EventObject::Reset() {
  std::lock_guard<std::mutex> g(m);
  signalled = false;
}

bool EventObject::TryTake() {
  std::lock_guard<std::mutex> g(m);
  if (!signalled) return false;
  if (!manual) signalled = false;
  return true;
}

bool EventObject::IsSet() {
  std::lock_guard<std::mutex> g(m);
  return signalled;
}

DWORD EventObject::Wait(DWORD ms) {
  // An event with requests in flight is completed by reaping; one without waits as usual.
  if (ioInFlight.load() > 0) {
    Waitable* self = this;
    return WaitForObjects(std::vector<Waitable*>{self}, false, ms);
  }
  std::unique_lock<std::mutex> lock(m);
  auto ready = [&] { return signalled || ioInFlight.load() > 0; };
  if (ms == INFINITE)
    cv.wait(lock, ready);
  else if (!cv.wait_for(lock, std::chrono::milliseconds(ms), ready))
    return WAIT_TIMEOUT;
  if (!signalled) {  // a request was started meanwhile: reap it
    lock.unlock();
    return Wait(ms);
  }
  if (!manual) signalled = false;
  return WAIT_OBJECT_0;
}

namespace {

// One look at the objects: the index taken (any) or 0 (all), or -1.
DWORD TryOnce(const std::vector<Waitable*>& objects, const std::vector<EventObject*>& events, bool all) {
  if (!all) {
    for (size_t i = 0; i < objects.size(); ++i) {
      if (EventObject* e = events[i]) {
        if (e->TryTake()) return WAIT_OBJECT_0 + static_cast<DWORD>(i);
      } else {
        DWORD r = objects[i]->Wait(0);
        if (Taken(r)) return r + static_cast<DWORD>(i);
      }
    }
    return WAIT_FAILED;
  }
  for (EventObject* e : events)
    if (!e->IsSet()) return WAIT_FAILED;
  for (EventObject* e : events) e->TryTake();
  return WAIT_OBJECT_0;
}

}  // namespace

DWORD WaitForObjects(const std::vector<Waitable*>& objects, bool all, DWORD ms) {
  std::vector<EventObject*> events(objects.size(), nullptr);
  bool onlyEvents = true;
  for (size_t i = 0; i < objects.size(); ++i) {
    events[i] = dynamic_cast<EventObject*>(objects[i]);
    onlyEvents = onlyEvents && events[i];
  }
  const auto deadline = ms == INFINITE ? Clock::time_point::max() : Clock::now() + std::chrono::milliseconds(ms);
  auto remaining = [&]() -> DWORD {
    if (ms == INFINITE) return INFINITE;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<DWORD>(left) : 0;
  };
  if (all && !onlyEvents) {
    // Not one atomic step as on Windows: each object is taken in turn.
    for (Waitable* w : objects) {
      DWORD r = w->Wait(remaining());
      if (!Taken(r)) return r;
    }
    return WAIT_OBJECT_0;
  }
  WaitHub& hub = Hub();
  for (;;) {
    uint64_t seen;
    {
      std::lock_guard<std::mutex> g(hub.m);
      seen = hub.epoch;
    }
    DWORD r = TryOnce(objects, events, all);
    if (r != WAIT_FAILED) return r;
    DWORD left = remaining();
    if (left == 0) return WAIT_TIMEOUT;
    bool reapable = false;
    for (EventObject* e : events) reapable = reapable || (e && e->ioInFlight.load() > 0);
    if (reapable && IoRing::Instance().Reap(left)) continue;
    std::unique_lock<std::mutex> lock(hub.m);
    auto until = onlyEvents ? deadline : std::min(deadline, Clock::now() + kPollInterval);
    hub.cv.wait_until(lock, until, [&] { return hub.epoch != seen; });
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
  std::vector<std::shared_ptr<Waitable>> held(count);
  std::vector<Waitable*> objects(count);
  for (DWORD i = 0; i < count; ++i) {
    held[i] = LookupAs<Waitable>(handles[i]);
    if (!held[i]) {
      SetLastError(ERROR_INVALID_HANDLE);
      return WAIT_FAILED;
    }
    // Windows refuses the same object twice in one wait-all.
    if (waitAll)
      for (DWORD j = 0; j < i; ++j)
        if (held[j] == held[i]) {
          SetLastError(ERROR_INVALID_PARAMETER);
          return WAIT_FAILED;
        }
    objects[i] = held[i].get();
  }
  return WaitForObjects(objects, waitAll, ms);
}
