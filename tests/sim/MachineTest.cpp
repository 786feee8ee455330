#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <vector>

#include "AtaDrive.h"
#include "AtaTestDrive.h"
#include "DeviceTree.h"
#include "Journal.h"
#include "Machine.h"
#include "MachineDrives.h"
#include "MachinePart.h"
#include "StorageModel.h"
#include "ForkedChildren.h"
#include "TestMachine.h"

namespace fs = std::filesystem;
using testing_support::AtaTestDrive;
using testing_support::TestMachine;

namespace {

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

int RunCommand(const std::string& cmd) {
  int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

}  // namespace

TEST(MachineTest, ChangesAreSavedAndSeenByAFreshReader) {
  TestMachine tm("tree");
  uint64_t before = tm.machine().Generation();
  tm.machine().Modify([](sim::Json& m) { m["devices"][4]["present"] = true; });
  EXPECT_EQ(tm.machine().Generation(), before + 1);

  sim::Machine other(tm.folder());
  EXPECT_TRUE(other.Read([](const sim::Json& m) { return sim::DeviceTree::IsPresent(m, 4); }));
}

TEST(MachineTest, AFailedChangeIsNeitherSavedNorKeptInMemory) {
  TestMachine tm("tree");
  const std::string before = ReadFile(tm.folder() / "machine.json");
  EXPECT_THROW(tm.machine().Modify([](sim::Json& m) {
    m["devices"][0]["id"] = "changed";
    throw std::runtime_error("abandon");
  }),
               std::runtime_error);
  EXPECT_EQ(ReadFile(tm.folder() / "machine.json"), before);
  EXPECT_EQ(tm.machine().Read([](const sim::Json& m) { return m["devices"][0]["id"].get<std::string>(); }), "root");
}

TEST(MachineTest, AChangeThatBreaksTheMachineIsRefused) {
  TestMachine tm("tree");
  const std::string before = ReadFile(tm.folder() / "machine.json");
  EXPECT_THROW(tm.machine().Modify([](sim::Json& m) { m["devices"][3]["parent"] = "nowhere"; }), sim::MachineError);
  EXPECT_EQ(ReadFile(tm.folder() / "machine.json"), before);
  EXPECT_EQ(tm.machine().Read([](const sim::Json& m) { return m["devices"][3]["parent"].get<std::string>(); }), "ctrl0");
}

TEST(MachineTest, MalformedDescriptionsAreRefusedWithFileAndFault) {
  struct Case {
    const char* text;
    const char* fault;
  } cases[] = {
      {"{ \"devices\": [ ", "not valid JSON"},
      {"[]", "not a JSON object"},
      {R"({"x": 36e967})", "not valid JSON"},
      {R"({"devices": [{"instanceId": "X"}]})", "has no \"id\""},
      {R"({"devices": [{"id": "a", "instanceId": "X", "parent": "b"}]})", "parent \"b\" is not a device"},
      {R"({"devices": [{"id": "a", "instanceId": "X"}, {"id": "a", "instanceId": "Y"}]})", "used twice"},
      {R"({"devices": [{"id": "a", "instanceId": "X", "drive": "d"}]})", "drive \"d\" is not described"},
      {R"({"drives": {"d": {"type": "ata", "image": "../escape.img"}}})", "plain file name"},
      {R"({"devices": [{"id": "a", "instanceId": "X", "interfaces": [{"class": "nope", "path": "p"}]}]})", "GUID"},
  };
  for (const Case& c : cases) {
    fs::path folder = testing_support::MakeTempFolder("bad");
    fs::path file = folder / "description.json";
    std::ofstream(file) << c.text;
    try {
      sim::Machine::CreateFromFile(folder / "m", file);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const sim::MachineError& e) {
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(folder / "m" / "machine.json"));
    fs::remove_all(folder);
  }
}

TEST(MachineTest, AMalformedMachineFileIsRefusedAndLeftUntouched) {
  TestMachine tm("tree");
  const fs::path file = tm.folder() / "machine.json";
  const std::string broken = "{ \"devices\": [ { \"id\": 1 } ] }";
  std::ofstream(file) << broken;
  try {
    tm.machine().Modify([](sim::Json& m) { m["x"] = 1; });
    FAIL() << "a broken machine file was used";
  } catch (const sim::MachineError& e) {
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos);
  }
  EXPECT_EQ(ReadFile(file), broken);
  EXPECT_THROW(sim::Machine{tm.folder()}, sim::MachineError);
}

TEST(MachineTest, TwoProcessesChangingOneMachineLoseNoUpdate) {
  TestMachine tm("tree");
  constexpr int kPerProcess = 150;
  ASSERT_TRUE(testing_support::RunInForkedChildren(2, [&](int c) {
    sim::Machine own(tm.folder());
    for (int i = 0; i < kPerProcess; ++i) {
      own.Modify([&](sim::Json& m) {
        m["counter"] = m.value("counter", 0) + 1;
        m["registry"]["HKLM\\Test"]["p" + std::to_string(c) + "_" + std::to_string(i)] = i;
      });
    }
  }));
  tm.machine().Read([&](const sim::Json& m) {
    EXPECT_EQ(m["counter"].get<int>(), 2 * kPerProcess);
    EXPECT_EQ(m["registry"]["HKLM\\Test"].size(), size_t(2 * kPerProcess));
  });
}

// Reads of an unchanged machine go without the file lock; whatever another holder of the
// machine saves, or someone writes into the file, the next read still sees.
TEST(MachineTest, ReadsSeeEveryChangeMadeElsewhere) {
  TestMachine tm("tree");
  sim::Machine other(tm.folder());
  auto mark = [](sim::Machine& m) { return m.Read([](const sim::Json& j) { return j.value("mark", -1); }); };
  EXPECT_EQ(mark(tm.machine()), -1);
  for (int i = 0; i < 3; ++i) {
    other.Modify([&](sim::Json& m) { m["mark"] = i; });
    EXPECT_EQ(mark(tm.machine()), i);
  }
  // Written by hand, the same length as before: the file's identity still tells.
  sim::Json edited = sim::Json::parse(ReadFile(tm.folder() / "machine.json"));
  edited["mark"] = 7;
  std::ofstream(tm.folder() / "machine.json", std::ios::trunc) << edited.dump(2) << "\n";
  EXPECT_EQ(mark(tm.machine()), 7);
}

// One Windows call looks at the file once: within a batch, reads keep the state its first
// access found, a change still starts from the file as it is, and the next call sees
// whatever was changed elsewhere.
TEST(MachineTest, ABatchLooksAtTheFileOnceButItsChangesLoseNothing) {
  TestMachine tm("tree");
  sim::Machine other(tm.folder());
  auto mark = [](sim::Machine& m, const char* key) { return m.Read([&](const sim::Json& j) { return j.value(key, -1); }); };
  {
    sim::MachineBatch call(tm.machine());
    EXPECT_EQ(mark(tm.machine(), "theirs"), -1);
    other.Modify([](sim::Json& m) { m["theirs"] = 1; });
    EXPECT_EQ(mark(tm.machine(), "theirs"), -1);
    tm.machine().Modify([](sim::Json& m) { m["mine"] = m.value("theirs", -1); });
    EXPECT_EQ(mark(tm.machine(), "mine"), 1);
    other.Modify([](sim::Json& m) { m["theirs"] = 2; });
  }
  EXPECT_EQ(mark(tm.machine(), "theirs"), 2);
  EXPECT_EQ(sim::Machine(tm.folder()).Read([](const sim::Json& m) { return m.value("mine", -1); }), 1);
  // A change that failed in a batch is not what the batch's next read sees.
  {
    sim::MachineBatch call(tm.machine());
    EXPECT_THROW(tm.machine().Modify([](sim::Json& m) {
      m["mine"] = 9;
      throw std::runtime_error("abandon");
    }),
                 std::runtime_error);
    EXPECT_EQ(mark(tm.machine(), "mine"), 1);
  }
}

// A change inside a read that went without the file lock is refused when another holder
// changed the machine in between, rather than saving over that change.
TEST(MachineTest, AChangeInsideAReadLosesNoOtherChange) {
  TestMachine tm("tree");
  sim::Machine other(tm.folder());
  tm.machine().Read([](const sim::Json&) {});  // the state is in memory, the file unchanged
  EXPECT_THROW(tm.machine().Read([&](const sim::Json&) {
    other.Modify([](sim::Json& m) { m["theirs"] = 1; });
    tm.machine().Modify([](sim::Json& m) { m["mine"] = 1; });
  }),
               sim::MachineError);
  sim::Machine fresh(tm.folder());
  fresh.Read([](const sim::Json& m) {
    EXPECT_EQ(m.value("theirs", 0), 1);
    EXPECT_FALSE(m.contains("mine"));
  });
  // With no one else changing it, a change inside a read is saved as any other.
  tm.machine().Read([&](const sim::Json&) { tm.machine().Modify([](sim::Json& m) { m["mine"] = 2; }); });
  EXPECT_EQ(sim::Machine(tm.folder()).Read([](const sim::Json& m) { return m.value("mine", 0); }), 2);
}

// A change declared to touch one part is saved when that part changed and costs no write
// when nothing did; one that reaches beyond its part is caught where assertions are built.
TEST(MachineTest, AChangeToOnePartIsSavedOnlyWhenThePartChanged) {
  TestMachine tm("tree");
  sim::Machine& machine = tm.machine();
  const sim::Json::json_pointer part("/registry/HKLM\\Part");
  auto within = [&](const sim::Json::json_pointer& p, const std::function<void(sim::Json&)>& f) {
    sim::ChangeWithin declared(machine, p);
    machine.Modify(f);
  };
  machine.Modify([](sim::Json& m) { m["registry"]["HKLM\\Part"] = {{"v", 1}}; });
  const uint64_t start = machine.Generation();
  const std::string file = ReadFile(tm.folder() / "machine.json");

  within(part, [](sim::Json& m) { m["registry"]["HKLM\\Part"]["v"] = 1; });
  EXPECT_EQ(machine.Generation(), start);
  EXPECT_EQ(ReadFile(tm.folder() / "machine.json"), file);

  within(part, [](sim::Json& m) { m["registry"]["HKLM\\Part"]["v"] = 2; });
  EXPECT_EQ(machine.Generation(), start + 1);
  EXPECT_EQ(sim::Machine(tm.folder()).Read([](const sim::Json& m) { return m["registry"]["HKLM\\Part"]["v"].get<int>(); }),
            2);
  // A part that is not there yet counts as changed; one still not there is no change.
  within(sim::Json::json_pointer("/registry/HKLM\\Absent"), [](sim::Json&) {});
  EXPECT_EQ(machine.Generation(), start + 1);
  within(sim::Json::json_pointer("/registry/HKLM\\New"), [](sim::Json& m) { m["registry"]["HKLM\\New"] = sim::Json::object(); });
  EXPECT_EQ(machine.Generation(), start + 2);
  // A change nested in a part's change is compared whole.
  within(part, [&](sim::Json&) { machine.Modify([](sim::Json& m) { m["elsewhere"] = 1; }); });
  EXPECT_EQ(machine.Generation(), start + 3);
  // The declaration is the next change's only: the one after it is whole again.
  { sim::ChangeWithin unused(machine, part); }
  machine.Modify([](sim::Json& m) { m["elsewhere"] = 2; });
  EXPECT_EQ(machine.Generation(), start + 4);
#ifndef NDEBUG
  EXPECT_THROW(within(part, [](sim::Json& m) { m["elsewhere"] = 3; }), sim::MachineError);
  EXPECT_EQ(machine.Read([](const sim::Json& m) { return m["elsewhere"].get<int>(); }), 2);
#endif
}

// A drive is found by its id through the machine's record of where each drive stands, however
// drives come, go, move or come back under an old id (in one change, across changes, or by
// another holder of the machine): always the entry a search of the state finds. A drive's own
// change after such moves is saved as a whole save would write it, and its commands reach it.
TEST(MachineTest, DrivesAreFoundByIdWhileTheyComeGoAndMove) {
  auto driveEntry = [](const std::string& id, const std::string& serial) {
    return sim::Json{{"type", "ata"},  {"model", "QEL SATA SSD"}, {"serial", serial}, {"firmware", "QS1R0100"},
                     {"sectors", 2048}, {"sectorSize", 512},       {"image", id + ".img"}};
  };
  sim::Json description = {{"description", "drives only"}, {"drives", sim::Json::object()}};
  for (int i = 0; i < 12; ++i) description["drives"]["d" + std::to_string(i)] = driveEntry("d" + std::to_string(i), "S" + std::to_string(i));
  TestMachine tm(description.dump());
  sim::Machine& machine = tm.machine();
  const fs::path file = tm.folder() / "machine.json";
  std::vector<std::string> ids = {"late"};
  for (int i = 0; i < 12; ++i) ids.push_back("d" + std::to_string(i));

  // What a search of `m` finds, for every id any step used.
  auto expectAsSearched = [&](const sim::Json& m, const std::string& step) {
    for (const std::string& id : ids) {
      const sim::Json* searched = nullptr;
      for (const auto& [key, drive] : m["drives"].items())
        if (key == id) searched = &drive;
      EXPECT_EQ(sim::FindDrive(m, id), searched) << step << ": " << id;
    }
  };
  struct Step {
    const char* name;
    std::function<void(sim::Json&)> change;
  };
  const Step steps[] = {
      {"a drive leaves", [](sim::Json& m) { m["drives"].erase("d3"); }},
      {"one arrives", [&](sim::Json& m) { m["drives"]["late"] = driveEntry("late", "S-late"); }},
      {"one comes back under its id",
       [&](sim::Json& m) {
         m["drives"].erase("d0");
         m["drives"]["d0"] = driveEntry("d0", "S0-again");
       }},
      {"the drives reverse",
       [](sim::Json& m) {
         sim::Json reversed = sim::Json::object();
         std::vector<std::string> order;
         for (const auto& [id, drive] : m["drives"].items()) order.insert(order.begin(), id);
         for (const std::string& id : order) reversed[id] = m["drives"][id];
         m["drives"] = reversed;
       }},
      {"one leaves and comes back within one change",
       [&](sim::Json& m) {
         sim::Json* d6 = sim::FindDrive(m, "d6");
         ASSERT_NE(d6, nullptr);
         EXPECT_EQ((*d6)["serial"], "S6");
         m["drives"].erase("d5");
         expectAsSearched(m, "within one change");
         m["drives"]["d5"] = driveEntry("d5", "S5-again");
         expectAsSearched(m, "within one change, back");
       }},
  };
  for (const Step& step : steps) {
    machine.Modify(step.change);
    machine.Read([&](const sim::Json& m) { expectAsSearched(m, step.name); });
  }
  {
    sim::Machine other(tm.folder());
    other.Modify([](sim::Json& m) { m["drives"].erase("d7"); });
  }
  machine.Read([&](const sim::Json& m) {
    expectAsSearched(m, "another holder took a drive");
    EXPECT_EQ(sim::FindDrive(m, "d7"), nullptr);
    ASSERT_NE(sim::FindDrive(m, "d0"), nullptr);
    EXPECT_EQ((*sim::FindDrive(m, "d0"))["serial"], "S0-again");
    // A copy is no machine's state: it is searched, with the same answers.
    const sim::Json copy = m;
    expectAsSearched(copy, "a copy");
  });

  // Each drive's own change, one after another, keeps the file its own dump.
  for (const char* id : {"d11", "d0", "late", "d11"}) {
    sim::ChangeWithin declared(machine, sim::Json::json_pointer("/drives") / id);
    machine.Modify([&](sim::Json& m) { (*sim::FindDrive(m, id))["serial"] = std::string("S-own-") + id; });
    const std::string text = ReadFile(file);
    EXPECT_EQ(text, sim::Json::parse(text).dump(2) + "\n") << id;
    EXPECT_EQ(sim::Machine(tm.folder()).Read([&](const sim::Json& m) { return m["drives"][id]["serial"]; }),
              std::string("S-own-") + id);
  }
  // An id no drive has is found by none, and the drives' commands still reach their own drive.
  machine.Read([](const sim::Json& m) { EXPECT_EQ(sim::FindDrive(m, "d3"), nullptr); });
  std::vector<uint8_t> identify(512);
  ASSERT_TRUE(AtaTestDrive(machine, "d9").In(AtaTestDrive::Command(0xEC), identify).ok());
  std::string serial;
  for (int word = 10; word < 20; ++word)
    for (uint8_t c : {identify[2 * word + 1], identify[2 * word]})
      if (c != ' ') serial += char(c);
  EXPECT_EQ(serial, "S9");
  std::vector<uint8_t> none(512);
  EXPECT_EQ(AtaTestDrive(machine, "d3").In(AtaTestDrive::Command(0xEC), none).outcome.windowsError, 1167u);
  EXPECT_THROW(sim::AtaDrive::Identify(machine, "d3"), sim::Json::out_of_range);
}

// A drive's command that erases its medium takes the disk's partition table and volumes
// with it: that reaches beyond the drive's own state and is saved too.
TEST(MachineTest, AnEraseDeclaredAsTheDrivesOwnChangeSavesTheVolumesItTook) {
  TestMachine tm("erase");
  sim::Machine& machine = tm.machine();
  auto volumesOnDisk1 = [](const sim::Json& m) {
    int n = 0;
    for (const sim::Json& v : m["volumes"])
      for (const sim::Json& e : v.value("extents", sim::Json::array())) n += e.value("disk", -1) == 1;
    return n;
  };
  ASSERT_GT(machine.Read(volumesOnDisk1), 0);
  {
    sim::ChangeWithin declared(machine, sim::Json::json_pointer("/drives/data"));
    machine.Modify([](sim::Json& m) {
      m["drives"]["data"]["serial"] = "ERASED";
      sim::Storage::ForgetMedia(m, "data");
    });
  }
  sim::Machine(tm.folder()).Read([&](const sim::Json& m) {
    EXPECT_EQ(m["drives"]["data"]["serial"].get<std::string>(), "ERASED");
    EXPECT_EQ(volumesOnDisk1(m), 0);
    for (const sim::Json& d : m["devices"])
      if (d.value("drive", std::string()) == "data") { EXPECT_FALSE(d.contains("layout")); }
  });
}

TEST(MachineTest, SimctlChangesReachARunningProcess) {
  TestMachine tm("tree");
  const std::string simctl = testing_support::BuiltProgram("sim/tools/simctl").string();
  const std::string base = simctl + " --machine " + tm.folder().string() + " ";
  EXPECT_EQ(RunCommand(base + "unplug disk0"), 0);
  EXPECT_EQ(RunCommand(base + "plug disk1"), 0);
  EXPECT_EQ(RunCommand(base + "registry-set 'HKLM\\SOFTWARE\\X' Level REG_DWORD 0x10 "), 0);
  EXPECT_NE(RunCommand(base + "unplug no-such-device 2>/dev/null"), 0);
  tm.machine().Read([](const sim::Json& m) {
    EXPECT_FALSE(sim::DeviceTree::IsPresent(m, 3));
    EXPECT_TRUE(sim::DeviceTree::IsPresent(m, 4));
    EXPECT_EQ(m["registry"]["HKLM\\SOFTWARE\\X"]["Level"]["data"].get<int>(), 16);
  });
}

TEST(MachineTest, DefaultMachineIsValidAndCreatesItsImagesSparse) {
  fs::path folder = testing_support::MakeTempFolder("default");
  sim::Machine::Create(folder, sim::Machine::DefaultDescription());
  sim::Machine m(folder);
  m.Read([&](const sim::Json& j) {
    for (auto& [id, drive] : j["drives"].items()) {
      fs::path image = folder / drive["image"].get<std::string>();
      ASSERT_TRUE(fs::exists(image)) << id;
      EXPECT_GT(fs::file_size(image), 0u);
    }
  });
  fs::remove_all(folder);
}

TEST(JournalTest, EntriesComeBackInOrderAndClear) {
  TestMachine tm("tree");
  sim::Journal::Append(tm.machine(), "d0", sim::Json{{"op", 1}});
  sim::Journal::Append(tm.machine(), "d0", sim::Json{{"op", 2}});
  auto entries = sim::Journal::Read(tm.machine(), "d0");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1]["op"], 2);
  sim::Journal::Clear(tm.machine(), "d0");
  EXPECT_TRUE(sim::Journal::Read(tm.machine(), "d0").empty());
}
