#include "hotplug/PlatformHotplug.h"

#include <mutex>

#include "hotplug/HotplugThread.h"
#include "common/Status.h"

namespace qel::zazorucore::Platform {
namespace {

struct Globals {
  std::mutex lock;  // guards the pointer below, never held while a thread stops
  // Shared, so that a thread stuck in a drive keeps itself alive when a stop lets it go.
  std::shared_ptr<HotplugThread> thread;
  ~Globals() {
    if (thread) thread->Stop();
  }
};

// Made on first use, so that at exit a thread still running is stopped before the
// window and notification tables it uses are destroyed.
Globals& G() {
  static Globals globals;
  return globals;
}

void MakeThread(LogCallback log) {
  if (!G().thread) G().thread = std::make_shared<HotplugThread>(log, FactoryHotplugDeviceSource());
}

}  // namespace

int StartHotplugThread(LogCallback log) {
  std::lock_guard<std::mutex> guard(G().lock);
  MakeThread(log);
  G().thread->Start();
  return STATUS_SUCCESS;
}

int AddHotplugListener(HotplugListener* listener, LogCallback log) {
  std::lock_guard<std::mutex> guard(G().lock);
  MakeThread(log);
  return G().thread->AddListener(listener);
}

int RemoveHotplugListener(HotplugListener* listener) {
  std::shared_ptr<HotplugThread> thread;
  {
    std::lock_guard<std::mutex> guard(G().lock);
    if (!G().thread) return STATUS_OPERATION_NOT_SUPPORTED;
    thread = G().thread;
  }
  // Outside the lock: the removal may wait for a call under way, and a thread stuck in a
  // drive must not keep others from adding listeners or from making a new thread.
  const int left = thread->RemoveListener(listener);
  if (left == -1) return STATUS_SUCCESS;
  const bool stillInACall = left == HotplugThread::kStillInACall;
  if (thread->ListenerCount() == 0) {
    // The last listener removed itself from inside a call: the thread cannot wait for its
    // own end. It stays, without listeners, for the next AddHotplugListener.
    if (thread->IsCurrentThread()) return STATUS_SUCCESS;
    bool ours = false;
    {
      std::lock_guard<std::mutex> guard(G().lock);
      // Unless someone added a listener meanwhile, the thread goes; the next listener gets
      // a new one, also while this one is stuck.
      if (G().thread == thread && thread->ListenerCount() == 0) {
        G().thread.reset();
        ours = true;
      }
    }
    // Stopped while still shared, so that a stop that runs out of time can let the
    // thread go instead of waiting for it.
    if (ours) thread->Stop();
  }
  return stillInACall ? STATUS_DRIVE_IN_USE : STATUS_SUCCESS;
}

}  // namespace qel::zazorucore::Platform
