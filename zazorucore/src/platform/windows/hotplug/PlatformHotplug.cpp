#include "hotplug/PlatformHotplug.h"

#include <mutex>

#include "hotplug/HotplugThread.h"
#include "common/Status.h"

namespace qel::zazorucore::Platform {
namespace {

struct Globals {
  std::mutex lock;  // guards the two pointers below, never held while a thread stops
  std::unique_ptr<HotplugThread> thread;
  std::shared_ptr<HotplugDeviceSource> source;
};

// Made on first use, so that at exit a thread still running is stopped before the
// window and notification tables it uses are destroyed.
Globals& G() {
  static Globals globals;
  return globals;
}

void MakeThread(LogCallback log) {
  if (!G().thread) G().thread = std::make_unique<HotplugThread>(log, G().source ? G().source : FactoryHotplugDeviceSource());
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
  std::unique_ptr<HotplugThread> finished;
  {
    std::lock_guard<std::mutex> guard(G().lock);
    if (!G().thread) return STATUS_OPERATION_NOT_SUPPORTED;
    if (G().thread->RemoveListener(listener) != 0) return STATUS_SUCCESS;
    // The last listener removed itself from inside a call: the thread cannot wait for its
    // own end. It stays, without listeners, for the next AddHotplugListener.
    if (G().thread->IsCurrentThread()) return STATUS_SUCCESS;
    finished = std::move(G().thread);
  }
  finished.reset();  // stops, then destroys, outside the lock
  return STATUS_SUCCESS;
}

void SetHotplugDeviceSource(std::shared_ptr<HotplugDeviceSource> source) {
  std::lock_guard<std::mutex> guard(G().lock);
  G().source = std::move(source);
}

}  // namespace qel::zazorucore::Platform
