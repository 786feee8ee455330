// The device events that a change of the machine raises.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "ChangeWatcher.h"
#include "MachinePart.h"
#include "TestMachine.h"

namespace {

sim::Json OneVolume() {
  return sim::Json::parse(R"({"devices": [{"id": "root", "instanceId": "HTREE\\ROOT\\0", "parent": null}],
    "volumes": [{"guid": "{c0000000-0000-4000-8000-000000000001}", "label": "Old", "mountPoints": ["E:\\"],
                 "extents": [{"disk": -1, "offset": 0, "length": 1048576}]}]})");
}

std::vector<std::string> Custom(const sim::Json& before, const sim::Json& after) {
  std::vector<std::string> out;
  for (const auto& e : sim::DiffMachines(before, after))
    if (e.kind == sim::DeviceEvent::Custom) out.push_back(e.target + " " + e.eventGuid);
  return out;
}

const std::string kTarget = "\\\\.\\Volume{c0000000-0000-4000-8000-000000000001} ";

// Whoever changes a volume, the handles open on it hear of it, once per kind of change.
TEST(ChangeWatcherTest, ChangedVolumesRaiseTheirEventsOnceEach) {
  struct Case {
    const char* field;
    sim::Json value;
    const char* event;
  } cases[] = {
      {"label", "New", "{7373654a-812a-11d0-bec7-08002be2092f}"},
      {"mountPoints", sim::Json::array({"E:\\", "F:\\"}), "{2de97f83-4c06-11d2-a532-00609713055a}"},
      {"totalBytes", 524288, "{3a1625be-ad03-49f1-8ef8-6bbac182d1fd}"},
      {"state", "dismounted", "{d16a55e8-1059-11d2-8ffd-00a0c9a06d32}"},
  };
  for (const Case& c : cases) {
    const sim::Json before = OneVolume();
    sim::Json after = before;
    after["volumes"][0][c.field] = c.value;
    EXPECT_EQ(Custom(before, after), std::vector<std::string>{kTarget + c.event}) << c.field;
    // The same event posted by the one who made the change is not sent twice.
    sim::PostCustomEvent(after, "\\\\.\\Volume{C0000000-0000-4000-8000-000000000001}", c.event);
    EXPECT_EQ(Custom(before, after).size(), 1u) << c.field;
  }
  const sim::Json same = OneVolume();
  EXPECT_TRUE(Custom(same, same).empty());
}

// Changes of a drive's own state raise no event; a change of the device tree made among them
// by another holder of the machine (read from the folder, not from this process's own saves)
// still raises its events, found against the tree as it was before.
TEST(ChangeWatcherTest, DrivesOwnChangesRaiseNothingAndHideNoTreeChange) {
  const std::string path = "\\\\?\\scsi#disk&ven_qel#1#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
  sim::Json description = sim::Json::parse(R"({"devices": [
      {"id": "root", "instanceId": "HTREE\\ROOT\\0", "parent": null},
      {"id": "disk", "instanceId": "SCSI\\DISK\\1", "parent": "root", "drive": "d",
       "interfaces": [{"class": "{53f56307-b6bf-11d0-94f2-00a0c91efb8b}"}]}],
    "drives": {"d": {"type": "ata", "model": "QEL SATA SSD", "serial": "S", "firmware": "F", "sectors": 2048,
                     "sectorSize": 512, "image": "d.img"}}})");
  description["devices"][1]["interfaces"][0]["path"] = path;
  testing_support::TestMachine tm(description.dump());
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<sim::DeviceEvent> seen;
  sim::ChangeWatcher watcher(tm.machine(), [&](const std::vector<sim::DeviceEvent>& events) {
    std::lock_guard<std::mutex> lock(mutex);
    seen.insert(seen.end(), events.begin(), events.end());
    arrived.notify_all();
  });
  sim::Machine other(tm.folder());
  int serial = 0;
  auto driveChanges = [&] {
    for (int i = 0; i < 5; ++i) {
      sim::ChangeWithin own(other, sim::Json::json_pointer("/drives/d"));
      other.Modify([&](sim::Json& m) { m["drives"]["d"]["serial"] = "S" + std::to_string(++serial); });
    }
  };
  // Waits for `count` events in all; the ceiling only catches a watcher that never reports.
  auto waitFor = [&](size_t count) {
    std::unique_lock<std::mutex> lock(mutex);
    return arrived.wait_for(lock, std::chrono::seconds(60), [&] { return seen.size() >= count; });
  };
  auto plug = [&](bool present) { other.Modify([&](sim::Json& m) { m["devices"][1]["present"] = present; }); };

  driveChanges();
  plug(false);
  ASSERT_TRUE(waitFor(2)) << "no removal";
  driveChanges();
  plug(true);
  ASSERT_TRUE(waitFor(4)) << "no arrival";
  driveChanges();
  plug(false);
  ASSERT_TRUE(waitFor(6)) << "no second removal";
  std::lock_guard<std::mutex> lock(mutex);
  ASSERT_EQ(seen.size(), 6u);
  const sim::DeviceEvent::Kind expected[] = {sim::DeviceEvent::InterfaceRemoval, sim::DeviceEvent::DevNodesChanged,
                                             sim::DeviceEvent::InterfaceArrival, sim::DeviceEvent::DevNodesChanged,
                                             sim::DeviceEvent::InterfaceRemoval, sim::DeviceEvent::DevNodesChanged};
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].kind, expected[i]) << i;
    if (seen[i].kind != sim::DeviceEvent::DevNodesChanged) {
      EXPECT_EQ(seen[i].path, path) << i;
    }
  }
}

}  // namespace
