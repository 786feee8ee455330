// What a scan costs: a full discovery and factory pass over a machine of 32 drives, and one
// SMART read. The machine is the factory test's, with SATA drives added to reach 32.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

#include "Machine.h"
#include "common/Status.h"
#include "factory/StorageDeviceFactory.h"

namespace {

using namespace qel::zazorucore;
namespace fs = std::filesystem;

// Serves as both the size the machine is grown to and the least number of drives a pass must
// build, so the two can't drift apart.
constexpr int kDrives = 32;

std::string Fixture(const std::string& name) {
  std::ifstream in(fs::path(TRESTAN_FIXTURES) / "machines" / (name + ".json"));
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The factory machine grown to kDrives drives with copies of one of the maker's SATA drives.
std::string ThirtyTwoDrives() {
  sim::Json m = sim::Machine::Parse(Fixture("factory"), "factory.json");
  std::set<std::string> ids;
  const sim::Json* model = nullptr;
  // A set, because two devices may name the same drive and it must count once; devices without a
  // drive are left out of the count.
  for (const auto& d : m["devices"]) {
    if (d.contains("drive")) ids.insert(d["drive"].get<std::string>());
    if (d.value("drive", std::string()) == "sata-maker") model = &d;
  }
  // Taken by value: the loop below appends to m["devices"], the array model points into, and
  // growing it could leave that pointer dangling.
  const sim::Json node = *model;
  const sim::Json drive = m["drives"]["sata-maker"];
  // Here i numbers the copies and drives counts the total. With 5 distinct drives in the fixture,
  // i runs from 0 to 26 and the tags from 900 to 926; with 32 or more, nothing is added.
  for (size_t i = 0, drives = ids.size(); drives < static_cast<size_t>(kDrives); ++i, ++drives) {
    const std::string tag = std::to_string(900 + i);
    sim::Json copy = node;
    copy["id"] = "bench-sata-" + tag;
    copy["instanceId"] = copy["instanceId"].get<std::string>() + tag;
    copy["diskNumber"] = 900 + static_cast<int>(i);
    copy["drive"] = "bench-sata-" + tag;
    // Every interface path gets the tag as well, so no copy shares a path with the drive it came
    // from.
    for (auto& interface : copy["interfaces"]) interface["path"] = interface["path"].get<std::string>() + tag;
    if (copy.contains("scsiAddress")) copy["scsiAddress"]["target"] = 900 + static_cast<int>(i);
    m["devices"].push_back(copy);
    sim::Json d = drive;
    d["serial"] = "BENCH" + tag;
    d["image"] = "bench-sata-" + tag + ".img";
    m["drives"]["bench-sata-" + tag] = d;
  }
  return m.dump();
}

// Owns the simulated machine's folder for the life of the process. The process id in its name
// keeps runs at the same time apart, and what an earlier process with the same id left behind is
// removed before Create.
class Machine {
 public:
  Machine() : folder(fs::temp_directory_path() / ("scan-bench-" + std::to_string(::getpid()))) {
    fs::remove_all(folder);
    sim::Machine::Create(folder, ThirtyTwoDrives());
    sim::Machine::Use(folder);
  }
  ~Machine() { fs::remove_all(folder); }

 private:
  fs::path folder;
};

// Built on the first call and shared by both benchmarks. They call it ahead of their timing loops,
// so creating the machine is not part of the figures.
Machine& BenchMachine() {
  static Machine machine;
  return machine;
}

void DiscoveryAndFactory(benchmark::State& state) {
  BenchMachine();
  int built = 0;
  for (auto _ : state) {
    // Reset on each pass, so that after the loop it holds the last pass's count and not a sum over
    // all passes.
    built = 0;
    for (auto it = StorageDeviceFactory::GetIterator(SilentLog); it.IsValid(); it.Next()) {
      std::shared_ptr<StorageDevice> device;
      if (it.GetStorageDevice(device, SilentLog) == STATUS_SUCCESS) ++built;
    }
    benchmark::DoNotOptimize(built);
  }
  if (built < kDrives) state.SkipWithError("not every drive was built");
  state.counters["drives"] = built;
}
BENCHMARK(DiscoveryAndFactory)->Unit(benchmark::kMillisecond);

void SmartRead(benchmark::State& state) {
  BenchMachine();
  std::shared_ptr<StorageDevice> device;
  // Looks for the first copy: i = 0 gives disk number 900. The loop ends as soon as a device is
  // built, so the rest are not visited.
  for (auto it = StorageDeviceFactory::GetIterator(SilentLog); it.IsValid() && !device; it.Next()) {
    std::string os;
    it.CurrentOSPath(&os, SilentLog);
    if (os == "\\\\.\\PhysicalDrive900") it.GetStorageDevice(device, SilentLog);
  }
  if (!device) {
    state.SkipWithError("the SATA drive was not found");
    return;
  }
  for (auto _ : state) {
    std::vector<SmartAttributeRecord> records;
    const int status = device->GetSmartAttributes(&records, SilentLog);
    if (status != STATUS_SUCCESS) {
      state.SkipWithError("SMART read failed");
      // SkipWithError does not leave a range-for loop by itself, so the break is needed.
      break;
    }
    benchmark::DoNotOptimize(records.data());
  }
}
BENCHMARK(SmartRead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
