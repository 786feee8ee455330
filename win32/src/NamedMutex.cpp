#include "NamedMutex.h"

#include <cstdio>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "HandleTable.h"
#include "KernelObjects.h"
#include "LayerErrors.h"
#include "Machine.h"
#include "ProcessIdentity.h"

namespace win32impl {
namespace {

using Clock = std::chrono::steady_clock;

struct NamedMutexObject;

// Named mutexes this thread owns; when the thread ends, they become abandoned.
struct OwnedNamedMutexes {
  std::vector<std::weak_ptr<NamedMutexObject>> list;
  ~OwnedNamedMutexes();
};
thread_local OwnedNamedMutexes t_owned;

// One per name and process: threads of this process meet here, and the machine's object
// decides between processes.
struct NamedMutexObject : Waitable, std::enable_shared_from_this<NamedMutexObject> {
  explicit NamedMutexObject(std::unique_ptr<sim::NamedObjectHold> h) : hold(std::move(h)) {}

  std::unique_ptr<sim::NamedObjectHold> hold;
  std::mutex m;
  std::condition_variable cv;
  DWORD owner = 0;  // a thread of this process that owns it or is taking it from the machine
  int count = 0;

  DWORD Wait(DWORD ms) override {
    const DWORD me = GetCurrentThreadId();
    const bool forever = ms == INFINITE;
    const auto deadline = Clock::now() + std::chrono::milliseconds(forever ? 0 : ms);
    std::unique_lock<std::mutex> lock(m);
    if (owner == me) {
      ++count;
      return WAIT_OBJECT_0;
    }
    auto free = [&] { return owner == 0; };
    if (forever)
      cv.wait(lock, free);
    else if (!cv.wait_until(lock, deadline, free))
      return WAIT_TIMEOUT;
    owner = me;
    lock.unlock();

    bool abandoned = false;
    while (!hold->TryTakeOwnership(abandoned)) {
      auto now = Clock::now();
      if (!forever && now >= deadline) {
        lock.lock();
        owner = 0;
        cv.notify_one();
        return WAIT_TIMEOUT;
      }
      Clock::duration step = std::chrono::milliseconds(2);
      if (!forever) step = std::min(step, deadline - now);
      std::this_thread::sleep_for(step);
    }
    lock.lock();
    count = 1;
    t_owned.list.push_back(weak_from_this());
    return abandoned ? WAIT_ABANDONED : WAIT_OBJECT_0;
  }

  bool Release() {
    std::lock_guard<std::mutex> g(m);
    if (owner != GetCurrentThreadId() || count == 0) return false;
    if (--count == 0) {
      hold->ReleaseOwnership(false);
      owner = 0;
      cv.notify_one();
    }
    return true;
  }

  void AbandonIfOwnedBy(DWORD tid) {
    std::lock_guard<std::mutex> g(m);
    if (owner != tid || count == 0) return;
    hold->ReleaseOwnership(true);
    owner = 0;
    count = 0;
    cv.notify_one();
  }
};

OwnedNamedMutexes::~OwnedNamedMutexes() {
  const DWORD me = GetCurrentThreadId();
  for (auto& weak : list)
    if (auto m = weak.lock()) m->AbandonIfOwnedBy(me);
}

std::mutex g_tableMutex;
std::map<std::string, std::weak_ptr<NamedMutexObject>> g_table;  // by object file

}  // namespace

HANDLE CreateNamedMutex(const std::string& name, BOOL initialOwner) {
  std::shared_ptr<NamedMutexObject> object;
  bool existed = false;
  try {
    sim::Machine& machine = sim::Machine::Current();
    uint32_t error = 0;
    auto file = sim::KernelObjectFile(machine, name, sim::CurrentSessionId(machine), error);
    if (error) {
      SetLastError(error);
      return nullptr;
    }
    std::lock_guard<std::mutex> g(g_tableMutex);
    auto& slot = g_table[file.string()];
    object = slot.lock();
    if (object) {
      existed = true;
    } else {
      bool created = false;
      int openError = 0;
      auto hold = sim::NamedObjectHold::Open(file, created, openError);
      if (!hold) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
      }
      existed = !created;
      object = std::make_shared<NamedMutexObject>(std::move(hold));
      slot = object;
    }
  } catch (const sim::MachineError& e) {
    // The program sees only the system's error; which file is wrong, and how, is said here,
    // where it is known (the mutex is the first thing a program asks of the machine).
    std::fprintf(stderr, "simulated machine cannot be used: %s\n", e.what());
    SetLastError(kErrorMachineUnavailable);
    return nullptr;
  }
  // As on Windows, initial ownership is asked for only by the creator.
  if (initialOwner && !existed) object->Wait(0);
  HANDLE h = InsertHandle(object);
  SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return h;
}

bool ReleaseNamedMutex(HANDLE h, BOOL& result) {
  auto object = LookupAs<NamedMutexObject>(h);
  if (!object) return false;
  result = object->Release() ? TRUE : FALSE;
  if (!result) SetLastError(ERROR_NOT_OWNER);
  return true;
}

}  // namespace win32impl
