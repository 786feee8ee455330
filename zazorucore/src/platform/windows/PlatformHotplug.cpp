#include "PlatformHotplug.h"

#include <mutex>
#include <thread>

#include "HotplugThread.h"
#include "Status.h"

namespace qel::zazorucore::Platform {
namespace {

std::mutex g_lock;  // guards the two pointers below, never held while a thread stops
std::unique_ptr<HotplugThread> g_thread;
std::shared_ptr<HotplugDeviceSource> g_source;

void MakeThread(LogCallback log) {
  if (!g_thread) g_thread = std::make_unique<HotplugThread>(log, g_source ? g_source : FactoryHotplugDeviceSource());
}

}  // namespace

int StartHotplugThread(LogCallback log) {
  std::lock_guard<std::mutex> guard(g_lock);
  MakeThread(log);
  g_thread->Start();
  return STATUS_SUCCESS;
}

int AddHotplugListener(HotplugListener* listener, LogCallback log) {
  std::lock_guard<std::mutex> guard(g_lock);
  MakeThread(log);
  return g_thread->AddListener(listener);
}

int RemoveHotplugListener(HotplugListener* listener) {
  std::unique_ptr<HotplugThread> finished;
  {
    std::lock_guard<std::mutex> guard(g_lock);
    if (!g_thread) return STATUS_OPERATION_NOT_SUPPORTED;
    if (g_thread->RemoveListener(listener) != 0) return STATUS_SUCCESS;
    finished = std::move(g_thread);
  }
  if (finished->IsCurrentThread()) {
    // A listener removed itself last from inside a call: the thread cannot wait for its
    // own end, so another one stops and destroys it once the call has returned.
    finished->Stop();
    std::thread([t = std::move(finished)]() mutable { t.reset(); }).detach();
    return STATUS_SUCCESS;
  }
  finished.reset();  // stops, then destroys
  return STATUS_SUCCESS;
}

void SetHotplugDeviceSource(std::shared_ptr<HotplugDeviceSource> source) {
  std::lock_guard<std::mutex> guard(g_lock);
  g_source = std::move(source);
}

}  // namespace qel::zazorucore::Platform
