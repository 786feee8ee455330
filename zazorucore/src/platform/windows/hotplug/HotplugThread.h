#pragma once
#include <atomic>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "hotplug/HotplugDeviceSource.h"
#include "hotplug/HotplugListener.h"
#include "hotplug/HotplugRecords.h"
#include "hotplug/HotplugThreadState.h"
#include "system/Mutex.h"
#include "system/Thread.h"
#include "dbt.h"
#include "winuser.h"

namespace qel::zazorucore {

// Watches the machine for drives, namespaces and volumes that come and go, through a
// message-only window that Windows notifies, and tells every registered listener. Made in
// shared ownership, a thread stuck in a drive is let go by Stop (see Thread).
class HotplugThread : public Thread {
 public:
  static constexpr uint32_t kStackSize = 104857600;

  explicit HotplugThread(LogCallback log, std::shared_ptr<HotplugDeviceSource> source = FactoryHotplugDeviceSource());
  ~HotplugThread() override;

  // How long RemoveListener waits for a listener call under way to end.
  static constexpr uint32_t kRemoveWaitMs = 2000;
  // RemoveListener's answer when a call was still under way after the wait.
  static constexpr int kStillInACall = -2;

  // -1 when the listener is registered already, else 0. Never waits for a listener call.
  int AddListener(HotplugListener* listener);
  // -1 when it is not registered, else the number of listeners left. From then on the
  // listener gets no new calls; a call under way on the hotplug thread is waited for up
  // to waitMs. When that runs out (the thread is stuck in a drive), it says so in the log
  // and returns kStillInACall: the listener must then outlive that call.
  int RemoveListener(HotplugListener* listener, uint32_t waitMs = kRemoveWaitMs);
  int ListenerCount() const;
  // Never waits for the thread's message loop, so it may be called at any moment.
  void Stop() override;

 protected:
  void Main(std::atomic<bool>* stopRequested) override;

 private:
  static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  void InitWindow();
  void OnDeviceChange(WPARAM event, LPARAM data);
  void OnInterfaceEvent(WPARAM event, const DEV_BROADCAST_DEVICEINTERFACE_A& broadcast);
  void OnCustomEvent(const DEV_BROADCAST_HANDLE& broadcast);

  void InitDisks();
  void OnDiskAdded(const std::string& name);
  void OnPortAdded(const std::string& name);
  void OnPortRemoved(const std::string& name);
  void OnDiskRemoved(const std::string& name);
  void AddVolumes();
  void AddVolume(const std::u16string& name);
  void RemoveVanishedVolumes();
  void RemoveVolume(const std::u16string& name, bool notify);
  void RefreshVolume(HDEVNOTIFY handle);

  // Listener calls, with the mutex held. A listener may add or remove listeners from
  // inside a call; one removed meanwhile is not called again.
  std::list<HotplugListener*> Snapshot() const;
  bool IsRegistered(HotplugListener* listener) const;
  // Registered, and the thread not let go by a stop that ran out of time.
  bool MayCall(HotplugListener* listener) const;
  void ReportDeviceAdded(HotplugListener* listener, const std::string& platformPath);
  void NotifyAdditions(const HotplugChange& change);
  void NotifyRemovals(const HotplugChange& change);
  template <class F>
  void ForEachListener(F call);

  // Guarded by rosterMutex, which is never held during a listener call, so that adding and
  // removing never wait for a thread stuck in a drive; `mutex` is held during every call.
  std::list<HotplugListener*> listeners;
  mutable std::mutex rosterMutex;
  // Each thread object registers a window class of its own: one let go while stuck in a
  // drive keeps its class until it ends, and must not keep a new thread from starting.
  std::string className;
  HMODULE module = nullptr;
  std::atomic<HWND> window{nullptr};
  std::shared_ptr<HotplugDeviceSource> source;
  HotplugThreadState state;
  std::map<std::u16string, std::unique_ptr<HotplugVolumeNotifier>> notifiers;
  Mutex mutex;
};

}  // namespace qel::zazorucore
