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
  std::shared_ptr<HotplugThread> finished;
  {
    std::lock_guard<std::mutex> guard(G().lock);
    if (!G().thread) return STATUS_OPERATION_NOT_SUPPORTED;
    if (G().thread->RemoveListener(listener) != 0) return STATUS_SUCCESS;
    // The last listener removed itself from inside a call: the thread cannot wait for its
    // own end. It stays, without listeners, for the next AddHotplugListener.
    if (G().thread->IsCurrentThread()) return STATUS_SUCCESS;
    finished = std::move(G().thread);
  }
  // Outside the lock; stopped while still shared, so that a stop that runs out of time can
  // let the thread go instead of waiting for it.
  finished->Stop();
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore::Platform
