// The device events that a change of the machine raises.
#include <gtest/gtest.h>

#include "ChangeWatcher.h"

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

}  // namespace
