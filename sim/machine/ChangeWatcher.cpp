#include "ChangeWatcher.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <optional>
#include <set>

#include "DeviceTree.h"
#include "MachineIndex.h"
#include "MachinePart.h"
#include "StorageModel.h"

namespace sim {
namespace {

constexpr size_t kEventLogLength = 64;

struct Interface {
  size_t device;
  std::string cls, path;
};

std::vector<Interface> PresentInterfaces(const Json& m) {
  std::vector<Interface> out;
  for (size_t i = 0; i < DeviceTree::Count(m); ++i) {
    if (!DeviceTree::IsPresent(m, i)) continue;
    const Json& d = m["devices"][i];
    if (!d.contains("interfaces")) continue;
    for (const auto& itf : d["interfaces"])
      out.push_back({i, ToLower(itf["class"].get<std::string>()), itf["path"].get<std::string>()});
  }
  // Volumes are no device nodes here, but Windows announces their interfaces too.
  for (const std::string& path : Storage::VolumeInterfacePaths(m))
    out.push_back({DeviceTree::Count(m), Storage::kVolumeInterfaceClass, path});
  return out;
}

std::set<std::string> PresentNodes(const Json& m) {
  std::set<std::string> out;
  for (size_t i = 0; i < DeviceTree::Count(m); ++i)
    if (DeviceTree::IsPresent(m, i)) out.insert(m["devices"][i]["id"].get<std::string>());
  return out;
}

bool Contains(const std::vector<Interface>& list, const Interface& x) {
  for (const auto& i : list)
    if (i.cls == x.cls && EqualsNoCase(i.path, x.path)) return true;
  return false;
}

uint64_t LastSeq(const Json& m) {
  if (!m.contains("eventLog") || m["eventLog"].empty()) return 0;
  return m["eventLog"].back().value("seq", uint64_t{0});
}

// The volume events Windows sends to handles open on a volume whose description changed,
// whoever changed it (simctl, a stand-in program, the program itself).
struct VolumeField {
  const char* field;
  const char* event;
};
constexpr VolumeField kVolumeEvents[] = {
    {"label", "{7373654a-812a-11d0-bec7-08002be2092f}"},       {"fileSystem", "{7373654a-812a-11d0-bec7-08002be2092f}"},
    {"serial", "{7373654a-812a-11d0-bec7-08002be2092f}"},      {"mountPoints", "{2de97f83-4c06-11d2-a532-00609713055a}"},
    {"totalBytes", "{3a1625be-ad03-49f1-8ef8-6bbac182d1fd}"}, {"extents", "{3a1625be-ad03-49f1-8ef8-6bbac182d1fd}"},
};
constexpr const char* kMounted = "{b5804878-1a96-11d2-8ffd-00a0c9a06d32}";
constexpr const char* kDismounted = "{d16a55e8-1059-11d2-8ffd-00a0c9a06d32}";

void AddOnce(std::vector<DeviceEvent>& events, const std::string& target, const std::string& guid) {
  for (const auto& e : events)
    if (e.kind == DeviceEvent::Custom && EqualsNoCase(e.target, target) && EqualsNoCase(e.eventGuid, guid)) return;
  events.push_back({DeviceEvent::Custom, {}, {}, target, guid});
}

void AddVolumeEvents(const Json& before, const Json& after, std::vector<DeviceEvent>& events) {
  const Json none;
  for (size_t i = 0; i < Storage::VolumeCount(after); ++i) {
    const Json& now = Storage::VolumeAt(after, i);
    auto was = Storage::VolumeByGuid(before, Storage::VolumeGuid(now));
    if (!was || !Storage::IsVolumePresent(before, *was) || !Storage::IsVolumePresent(after, i)) continue;
    const Json& old = Storage::VolumeAt(before, *was);
    const std::string target = "\\\\.\\Volume" + Storage::VolumeGuid(now);
    for (const VolumeField& f : kVolumeEvents)
      if (old.value(f.field, none) != now.value(f.field, none)) AddOnce(events, target, f.event);
    const std::string state = now.value("state", std::string("online"));
    if (state != old.value("state", std::string("online")))
      AddOnce(events, target, state == "online" ? kMounted : kDismounted);
  }
}

}  // namespace

std::vector<DeviceEvent> DiffMachines(const Json& before, const Json& after) {
  // Both states are copies no change reaches: index each once for the tree walks below.
  const MachineIndex beforeIndex(before), afterIndex(after);
  const Machine::LentIndex lentBefore(before, beforeIndex), lentAfter(after, afterIndex);
  std::vector<DeviceEvent> events;
  const auto was = PresentInterfaces(before), now = PresentInterfaces(after);
  for (auto it = was.rbegin(); it != was.rend(); ++it)
    if (!Contains(now, *it)) events.push_back({DeviceEvent::InterfaceRemoval, it->cls, it->path, {}, {}});
  for (const auto& i : now)
    if (!Contains(was, i)) events.push_back({DeviceEvent::InterfaceArrival, i.cls, i.path, {}, {}});
  const uint64_t seen = LastSeq(before);
  if (after.contains("eventLog"))
    for (const auto& e : after["eventLog"])
      if (e.value("seq", uint64_t{0}) > seen)
        events.push_back({DeviceEvent::Custom, {}, {}, e.value("target", std::string()), e.value("guid", std::string())});
  AddVolumeEvents(before, after, events);
  if (PresentNodes(before) != PresentNodes(after)) events.push_back({DeviceEvent::DevNodesChanged, {}, {}, {}, {}});
  return events;
}

void PostCustomEvent(Json& m, const std::string& target, const std::string& eventGuid) {
  Json& log = m["eventLog"];
  if (!log.is_array()) log = Json::array();
  uint64_t seq = LastSeq(m) + 1;
  log.push_back(Json{{"seq", seq}, {"target", target}, {"guid", eventGuid}});
  while (log.size() > kEventLogLength) log.erase(0);
}

ChangeWatcher::ChangeWatcher(Machine& machine, Handler handler) : machine_(machine), handler_(std::move(handler)) {
  last_ = machine_.Read([this](const Json& m) {
    seenGeneration_ = m.value("generation", uint64_t{0});
    seenBeyondDrives_ = ChangesBeyondDrives(machine_);
    return m;
  });
  inotify_ = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (inotify_ >= 0) ::inotify_add_watch(inotify_, machine_.Folder().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
  thread_ = std::thread([this] { Run(); });
}

ChangeWatcher::~ChangeWatcher() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (inotify_ >= 0) ::close(inotify_);
}

void ChangeWatcher::Run() {
  while (!stop_) {
    bool changed = false;
    if (inotify_ >= 0) {
      pollfd p{inotify_, POLLIN, 0};
      if (::poll(&p, 1, 50) > 0) {
        alignas(inotify_event) char buffer[4096];
        while (::read(inotify_, buffer, sizeof buffer) > 0) changed = true;
      }
    } else {
      ::usleep(50000);  // no inotify: look every 50 ms
      changed = true;
    }
    if (!changed || stop_) continue;
    // Most writes in the folder are the drives' image files: copy the machine only when
    // its generation moved, and then not when only drives' own state changed (the drives'
    // commands make most changes): events come from the device tree, the volumes and the
    // posted events alone.
    std::optional<Json> now;
    try {
      now = machine_.Read([this](const Json& m) -> std::optional<Json> {
        const uint64_t generation = m.value("generation", uint64_t{0});
        if (generation == seenGeneration_) return std::nullopt;
        seenGeneration_ = generation;
        const uint64_t beyond = ChangesBeyondDrives(machine_);
        if (beyond == seenBeyondDrives_) return std::nullopt;
        seenBeyondDrives_ = beyond;
        return m;
      });
    } catch (const MachineError&) {
      continue;  // a broken file is refused by every reader; wait for a good one
    }
    if (!now) continue;
    std::vector<DeviceEvent> events = DiffMachines(last_, *now);
    last_ = std::move(*now);
    if (!events.empty()) handler_(events);
  }
}

}  // namespace sim
