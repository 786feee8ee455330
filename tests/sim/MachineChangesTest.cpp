// A drive's own change goes to the change record beside machine.json: what every reader of the
// machine sees, how the record is written into machine.json, and what a writer that died, a
// machine.json written by hand, and a second process changing the same drives leave.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "Machine.h"
#include "MachinePart.h"
#include "ForkedChildren.h"
#include "TestMachine.h"

namespace fs = std::filesystem;
using testing_support::TestMachine;

namespace {

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// Changes drive `id` of `machine` as the drives' commands do: declared as that drive's own.
void OnDrive(sim::Machine& machine, const std::string& id, const std::function<void(sim::Json&)>& f) {
  sim::ChangeWithin declared(machine, sim::Json::json_pointer("/drives") / id);
  machine.Modify([&](sim::Json& m) { f(m["drives"][id]); });
}

sim::Json StateOf(sim::Machine& machine) {
  return machine.Read([](const sim::Json& m) { return m; });
}

std::string Serial(sim::Machine& machine, const std::string& id) {
  return machine.Read([&](const sim::Json& m) { return m["drives"][id]["serial"].get<std::string>(); });
}

}  // namespace

// A drive's change leaves machine.json as it was, and every reader sees it with its generation:
// a holder of the machine that reads what was appended since, and a fresh one that reads the
// whole record. Once the record would outgrow machine.json, the change writes machine.json whole
// (its own dump, holding every change) and the record goes.
TEST(MachineChangesTest, DriveChangesAreRecordedUntilTheFileIsWrittenWhole) {
  TestMachine tm("erase");
  sim::Machine& machine = tm.machine();
  const fs::path file = tm.folder() / "machine.json", record = tm.folder() / "machine.changes";
  sim::Machine holder(tm.folder());
  holder.Read([](const sim::Json&) {});
  const std::string original = ReadFile(file);
  uint64_t generation = machine.Generation();
  int changes = 0;
  while (ReadFile(file) == original) {
    ASSERT_LT(changes, 1000) << "machine.json is never written whole";
    const std::string id = changes % 3 == 2 ? "frozen" : "data", serial = "S-" + std::to_string(changes);
    OnDrive(machine, id, [&](sim::Json& d) { d["serial"] = serial; });
    ++changes;
    ++generation;
    const sim::Json mine = StateOf(machine);
    sim::Machine fresh(tm.folder());
    for (sim::Machine* reader : {&holder, &fresh}) {
      const sim::Json seen = StateOf(*reader);
      EXPECT_EQ(seen["drives"][id]["serial"], serial);
      EXPECT_EQ(seen["generation"], generation);
      EXPECT_EQ(seen, mine) << serial;
    }
    if (ReadFile(file) == original) {
      EXPECT_TRUE(fs::exists(record)) << serial;
    }
  }
  EXPECT_GT(changes, 3) << "the drives' changes were not recorded";
  EXPECT_FALSE(fs::exists(record));
  const std::string text = ReadFile(file);
  EXPECT_EQ(text, sim::Json::parse(text).dump(2) + "\n");
  EXPECT_EQ(sim::Json::parse(text), StateOf(machine));
  EXPECT_EQ(StateOf(holder), StateOf(machine));

  // Recorded again after the whole write, and still refused when it breaks the drive or takes
  // another drive's image.
  OnDrive(machine, "data", [](sim::Json& d) { d["serial"] = "S-after"; });
  EXPECT_TRUE(fs::exists(record));
  const std::string recorded = ReadFile(record);
  EXPECT_THROW(OnDrive(machine, "data", [](sim::Json& d) { d["type"] = "floppy"; }), sim::MachineError);
  EXPECT_THROW(OnDrive(machine, "data", [](sim::Json& d) { d["image"] = "frozen.img"; }), sim::MachineError);
  EXPECT_EQ(ReadFile(record), recorded);
  EXPECT_EQ(ReadFile(file), text);
  machine.Read([](const sim::Json& m) {
    EXPECT_EQ(m["drives"]["data"]["type"].get<std::string>(), "ata");
    EXPECT_EQ(m["drives"]["data"]["serial"].get<std::string>(), "S-after");
  });
  EXPECT_EQ(Serial(holder, "data"), "S-after");
  // A change of more than drives writes machine.json whole at once.
  machine.Modify([](sim::Json& m) { m["registry"]["HKLM\\Whole"] = {{"v", 1}}; });
  EXPECT_FALSE(fs::exists(record));
  EXPECT_EQ(sim::Json::parse(ReadFile(file))["drives"]["data"]["serial"], "S-after");
}

// What a writer that died leaves is no change: a line it cut short (readers see the machine
// without it, and the next change, written after the last whole line, is read whole), or the
// record of the machine.json it had just replaced. A record that continues another
// machine.json (one written by hand since) is ignored too.
TEST(MachineChangesTest, ARecordCutShortOrOfAnotherFileChangesNothing) {
  TestMachine tm("erase");
  sim::Machine& machine = tm.machine();
  const fs::path file = tm.folder() / "machine.json", record = tm.folder() / "machine.changes";
  const std::string original = Serial(machine, "data");
  const uint64_t start = machine.Generation();
  OnDrive(machine, "data", [](sim::Json& d) { d["serial"] = "S-kept"; });
  EXPECT_EQ(Serial(machine, "data"), "S-kept");
  {
    // The writer that dies: the end of its line is lost below.
    sim::Machine dying(tm.folder());
    OnDrive(dying, "data", [](sim::Json& d) { d["serial"] = "S-cut"; });
  }
  const std::string whole = ReadFile(record);
  ASSERT_EQ(whole.back(), '\n');
  for (size_t cut : {size_t{1}, size_t{40}}) {
    WriteFile(record, whole.substr(0, whole.size() - cut));
    sim::Machine fresh(tm.folder());
    EXPECT_EQ(Serial(fresh, "data"), "S-kept") << cut;
    EXPECT_EQ(fresh.Generation(), start + 1) << cut;
    EXPECT_EQ(Serial(machine, "data"), "S-kept") << cut;  // which had seen the writer announce its change
  }
  OnDrive(machine, "frozen", [](sim::Json& d) { d["serial"] = "S-next"; });
  {
    sim::Machine fresh(tm.folder());
    EXPECT_EQ(Serial(fresh, "data"), "S-kept");
    EXPECT_EQ(Serial(fresh, "frozen"), "S-next");
    EXPECT_EQ(fresh.Generation(), start + 2);
  }

  // A whole write of machine.json killed before it removed the record leaves the record of the
  // file before, which is not applied again; the next change starts a record of its own.
  const std::string left = ReadFile(record);
  machine.Modify([](sim::Json& m) { m["registry"]["HKLM\\Whole"] = {{"v", 1}}; });
  ASSERT_FALSE(fs::exists(record));
  WriteFile(record, left);
  for (int step = 0; step < 2; ++step) {
    if (step == 1) OnDrive(machine, "frozen", [](sim::Json& d) { d["serial"] = "S-own"; });
    sim::Machine fresh(tm.folder());
    fresh.Read([&](const sim::Json& m) {
      EXPECT_EQ(m["drives"]["data"]["serial"], "S-kept");
      EXPECT_EQ(m["drives"]["frozen"]["serial"], step ? "S-own" : "S-next");
      EXPECT_EQ(m["generation"], start + 3 + step);
      EXPECT_TRUE(m["registry"].contains("HKLM\\Whole"));
    });
  }

  // machine.json written by hand: the record of the file before is not this one's.
  sim::Json edited = sim::Json::parse(ReadFile(file));
  edited["mark"] = 7;
  WriteFile(file, edited.dump(2) + "\n");
  {
    sim::Machine fresh(tm.folder());
    fresh.Read([&](const sim::Json& m) {
      EXPECT_EQ(m["mark"], 7);
      EXPECT_EQ(m["drives"]["frozen"]["serial"], "S-next");
    });
  }
  EXPECT_EQ(Serial(machine, "frozen"), "S-next");
  OnDrive(machine, "data", [](sim::Json& d) { d["serial"] = "S-new"; });
  sim::Machine fresh(tm.folder());
  fresh.Read([&](const sim::Json& m) {
    EXPECT_EQ(m["mark"], 7);
    EXPECT_EQ(m["drives"]["data"]["serial"], "S-new");
    EXPECT_EQ(m["drives"]["frozen"]["serial"], "S-next");
  });
  // A machine made afresh in the folder starts without the changes of the one before.
  sim::Machine::Create(tm.folder(), testing_support::FixtureText("machines/erase.json"), true);
  EXPECT_FALSE(fs::exists(record));
  EXPECT_EQ(Serial(machine, "data"), original);
}

// Two processes changing the same drives and drives of their own, each change its drive's own,
// lose no change, whether it went to the record or into a whole write of machine.json.
TEST(MachineChangesTest, TwoProcessesChangingDrivesLoseNoUpdate) {
  TestMachine tm("erase");
  constexpr int kPerProcess = 120;
  const char* own[2] = {"frozen", "nvme"};
  ASSERT_TRUE(testing_support::RunInForkedChildren(2, [&](int c) {
    sim::Machine machine(tm.folder());
    for (int i = 0; i < kPerProcess; ++i)
      OnDrive(machine, i % 2 ? own[c] : "data", [](sim::Json& d) { d["count"] = d.value("count", 0) + 1; });
  }));
  tm.machine().Read([&](const sim::Json& m) {
    EXPECT_EQ(m["drives"]["data"]["count"], kPerProcess);
    EXPECT_EQ(m["drives"]["frozen"]["count"], kPerProcess / 2);
    EXPECT_EQ(m["drives"]["nvme"]["count"], kPerProcess / 2);
  });
}

// A writer killed at any moment (appending a change, starting the record, writing machine.json
// whole) leaves a machine that loads, with each change there whole or not at all and every
// change it had finished there: a drive's count and the generation, which every change moves
// by one together, still agree, and the count is at least the changes the writer reported.
TEST(MachineChangesTest, AWriterKilledAtAnyMomentLeavesEachChangeWholeOrNone) {
  TestMachine tm("erase");
  const uint64_t start = tm.machine().Generation();
  long reported = 0;
  for (int round = 0; round < 6; ++round) {
    int acks[2];
    ASSERT_EQ(::pipe(acks), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(acks[0]);
      try {
        sim::Machine machine(tm.folder());
        for (;;) {
          OnDrive(machine, "data", [](sim::Json& d) { d["count"] = d.value("count", 0) + 1; });
          if (::write(acks[1], "+", 1) != 1) break;
        }
      } catch (...) {
      }
      ::_exit(1);
    }
    ::close(acks[1]);
    // Some changes in (more each round, so that the kill meets the record at other lengths).
    char ack[64];
    for (long seen = 0; seen < 5 + 7 * round;) {
      const ssize_t n = ::read(acks[0], ack, std::min<size_t>(sizeof ack, 5 + 7 * round - seen));
      ASSERT_GT(n, 0) << "the writer ended by itself";
      seen += n;
      reported += n;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";
    for (ssize_t n; (n = ::read(acks[0], ack, sizeof ack)) > 0;) reported += n;
    ::close(acks[0]);
    sim::Machine after(tm.folder());
    after.Read([&](const sim::Json& m) {
      const long count = m["drives"]["data"].value("count", 0L);
      EXPECT_EQ(count, long(m["generation"].get<uint64_t>() - start)) << round;
      EXPECT_GE(count, reported) << round;
    });
  }
}
