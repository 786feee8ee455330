#pragma once
// Turns changes of the machine, made by any process, into the device events Windows would
// broadcast: device-interface arrivals and removals, "device nodes changed", and custom
// events aimed at an open device (volume mounted, renamed, resized...).
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Machine.h"

namespace sim {

struct DeviceEvent {
  enum Kind { InterfaceArrival, InterfaceRemoval, DevNodesChanged, Custom };
  Kind kind = DevNodesChanged;
  std::string interfaceClass;  // GUID text, for interface events
  std::string path;            // interface path, for interface events
  std::string target;          // the device path a custom event is aimed at
  std::string eventGuid;       // GUID text of a custom event
};

// The events that lead from one machine state to another, in the order Windows sends
// them: removals (children before parents), arrivals (parents before children), custom
// events (those posted, then one per kind of change of a volume that stayed: renamed,
// relabelled, resized, mounted, dismounted), then one "device nodes changed" when any
// node came or went.
std::vector<DeviceEvent> DiffMachines(const Json& before, const Json& after);

// Queues a custom event for every process watching the machine (a stand-in program or
// simctl calls this after changing a volume). Call inside Machine::Modify.
void PostCustomEvent(Json& machine, const std::string& target, const std::string& eventGuid);

class ChangeWatcher {
 public:
  using Handler = std::function<void(const std::vector<DeviceEvent>&)>;
  // Watches the machine folder from a thread of its own and calls `handler` there.
  ChangeWatcher(Machine& machine, Handler handler);
  ~ChangeWatcher();
  ChangeWatcher(const ChangeWatcher&) = delete;
  ChangeWatcher& operator=(const ChangeWatcher&) = delete;

 private:
  void Run();
  Machine& machine_;
  Handler handler_;
  Json last_;  // the machine as of the last change beyond its drives (which alone raise events)
  uint64_t seenGeneration_ = 0, seenBeyondDrives_ = 0;
  std::atomic<bool> stop_{false};
  int inotify_ = -1;
  std::thread thread_;
};

}  // namespace sim
