// Mutexes, semaphores, events, threads and clocks (events themselves: Events.cpp; the
// performance counter: PerformanceCounter.cpp).
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "Events.h"
#include "HandleTable.h"
#include "IoRing.h"
#include "NamedMutex.h"
#include "Text.h"
#include "windows.h"

namespace win32impl {
namespace {

using Clock = std::chrono::steady_clock;

// Waits on cv until ready() holds or the time runs out; true when ready.
template <class Pred>
bool WaitFor(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, DWORD ms, Pred ready) {
  if (ms == INFINITE) {
    cv.wait(lock, ready);
    return true;
  }
  return cv.wait_for(lock, std::chrono::milliseconds(ms), ready);
}

struct MutexObject;

// Mutexes this thread owns; when the thread ends, they become abandoned.
struct OwnedMutexes {
  std::vector<std::weak_ptr<MutexObject>> list;
  ~OwnedMutexes();
};
thread_local OwnedMutexes t_owned;

struct MutexObject : Waitable, std::enable_shared_from_this<MutexObject> {
  std::mutex m;
  std::condition_variable cv;
  DWORD owner = 0;
  int count = 0;
  bool abandoned = false;

  DWORD Wait(DWORD ms) override {
    const DWORD me = GetCurrentThreadId();
    std::unique_lock<std::mutex> lock(m);
    if (owner == me) {
      ++count;
      return WAIT_OBJECT_0;
    }
    if (!WaitFor(lock, cv, ms, [&] { return owner == 0; })) return WAIT_TIMEOUT;
    owner = me;
    count = 1;
    t_owned.list.push_back(weak_from_this());
    if (abandoned) {
      abandoned = false;
      return WAIT_ABANDONED;
    }
    return WAIT_OBJECT_0;
  }

  bool Release() {
    std::lock_guard<std::mutex> g(m);
    if (owner != GetCurrentThreadId()) return false;
    if (--count == 0) {
      owner = 0;
      cv.notify_one();
    }
    return true;
  }

  void AbandonIfOwnedBy(DWORD tid) {
    std::lock_guard<std::mutex> g(m);
    if (owner != tid) return;
    owner = 0;
    count = 0;
    abandoned = true;
    cv.notify_one();
  }
};

OwnedMutexes::~OwnedMutexes() {
  const DWORD me = GetCurrentThreadId();
  for (auto& weak : list)
    if (auto m = weak.lock()) m->AbandonIfOwnedBy(me);
}

struct SemaphoreObject : Waitable {
  std::mutex m;
  std::condition_variable cv;
  LONG count = 0;
  LONG maximum = 1;

  DWORD Wait(DWORD ms) override {
    std::unique_lock<std::mutex> lock(m);
    if (!WaitFor(lock, cv, ms, [&] { return count > 0; })) return WAIT_TIMEOUT;
    --count;
    return WAIT_OBJECT_0;
  }
};

struct ThreadObject : Waitable {
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  DWORD exitCode = STILL_ACTIVE;

  DWORD Wait(DWORD ms) override {
    std::unique_lock<std::mutex> lock(m);
    if (!WaitFor(lock, cv, ms, [&] { return done; })) return WAIT_TIMEOUT;
    return WAIT_OBJECT_0;
  }
};

}  // namespace
}  // namespace win32impl

using namespace win32impl;

HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES, BOOL initialOwner, LPCSTR name) {
  // A named mutex is one object for every process of the machine.
  if (name && *name) return CreateNamedMutex(name, initialOwner);
  auto m = std::make_shared<MutexObject>();
  if (initialOwner) m->Wait(0);
  HANDLE h = InsertHandle(m);
  SetLastError(ERROR_SUCCESS);
  return h;
}

HANDLE CreateMutexW(LPSECURITY_ATTRIBUTES sa, BOOL initialOwner, LPCWSTR name) {
  return CreateMutexA(sa, initialOwner, name ? ToUtf8(name).c_str() : nullptr);
}

BOOL ReleaseMutex(HANDLE h) {
  BOOL named;
  if (ReleaseNamedMutex(h, named)) return named;
  auto m = LookupAs<MutexObject>(h);
  if (!m) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (!m->Release()) {
    SetLastError(ERROR_NOT_OWNER);
    return FALSE;
  }
  return TRUE;
}

HANDLE CreateSemaphoreA(LPSECURITY_ATTRIBUTES, LONG initial, LONG maximum, LPCSTR name) {
  if (maximum <= 0 || initial < 0 || initial > maximum || (name && *name)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto s = std::make_shared<SemaphoreObject>();
  s->count = initial;
  s->maximum = maximum;
  return InsertHandle(s);
}

BOOL ReleaseSemaphore(HANDLE h, LONG n, LPLONG previous) {
  auto s = LookupAs<SemaphoreObject>(h);
  if (!s) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  std::lock_guard<std::mutex> g(s->m);
  if (n <= 0 || s->count + n > s->maximum) {
    SetLastError(n <= 0 ? ERROR_INVALID_PARAMETER : ERROR_TOO_MANY_POSTS);
    return FALSE;
  }
  if (previous) *previous = s->count;
  s->count += n;
  s->cv.notify_all();
  return TRUE;
}

HANDLE CreateEventA(LPSECURITY_ATTRIBUTES, BOOL manualReset, BOOL initialState, LPCSTR name) {
  if (name && *name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto e = std::make_shared<EventObject>();
  e->manual = manualReset;
  e->signalled = initialState;
  return InsertHandle(e);
}

BOOL SetEvent(HANDLE h) {
  auto e = LookupAs<EventObject>(h);
  if (!e) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  e->Set();
  // A thread waiting for this event may sleep in the kernel, reaping the ring for requests.
  IoRing::Wake();
  return TRUE;
}

BOOL ResetEvent(HANDLE h) {
  auto e = LookupAs<EventObject>(h);
  if (!e) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  e->Reset();
  return TRUE;
}

DWORD WaitForSingleObject(HANDLE h, DWORD ms) {
  auto w = LookupAs<Waitable>(h);
  if (!w) {
    SetLastError(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
  }
  // Events hand queued requests to the kernel themselves when they have to wait.
  if (!(w->kinds & kEventKind)) IoRing::Flush();
  return w->Wait(ms);
}

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T, LPTHREAD_START_ROUTINE start, LPVOID param, DWORD flags,
                    LPDWORD threadId) {
  if (!start || flags != 0) {  // suspended creation is not modelled
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto t = std::make_shared<ThreadObject>();
  struct Started {
    std::mutex m;
    std::condition_variable cv;
    DWORD id = 0;
  };
  auto started = std::make_shared<Started>();
  try {
    std::thread([t, start, param, started] {
      {
        std::lock_guard<std::mutex> g(started->m);
        started->id = GetCurrentThreadId();
        started->cv.notify_one();
      }
      DWORD code = start(param);
      std::lock_guard<std::mutex> g(t->m);
      t->exitCode = code;
      t->done = true;
      t->cv.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  std::unique_lock<std::mutex> lock(started->m);
  started->cv.wait(lock, [&] { return started->id != 0; });
  if (threadId) *threadId = started->id;
  return InsertHandle(t);
}

BOOL GetExitCodeThread(HANDLE h, LPDWORD code) {
  auto t = LookupAs<ThreadObject>(h);
  if (!t || !code) {
    SetLastError(t ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    return FALSE;
  }
  std::lock_guard<std::mutex> g(t->m);
  *code = t->exitCode;
  return TRUE;
}

DWORD GetCurrentThreadId() {
  thread_local DWORD id = static_cast<DWORD>(::syscall(SYS_gettid));
  return id;
}

DWORD GetCurrentProcessId() { return static_cast<DWORD>(::getpid()); }

void Sleep(DWORD ms) {
  IoRing::Flush();  // nothing queued waits for the sleeper
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

ULONGLONG GetTickCount64() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

DWORD GetTickCount() { return static_cast<DWORD>(GetTickCount64()); }
