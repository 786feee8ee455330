// The default machine's drives as a user meets them: an erase or format takes the
// partition table and the volumes with it, the drives' own passwords, power cycles of every
// drive type, and what a power cycle does to a command the drive is still working on.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "AtaCapacity.h"
#include "AtaTestDrive.h"
#include "DrivePower.h"
#include "Machine.h"
#include "MachineSchema.h"
#include "NvmeControllerEntry.h"
#include "TestMachine.h"
#include "winerror.h"

using testing_support::AtaTestDrive;

namespace {

class DefaultMachineMedia : public testing::Test {
 protected:
  testing_support::TestMachine machine_{std::string(sim::Machine::DefaultDescription())};
  sim::Machine& m() { return sim::Machine::Current(); }

  // The mount points of the machine's volumes.
  std::set<std::string> mountPoints() {
    return m().Read([](const sim::Json& j) {
      std::set<std::string> out;
      for (const sim::Json& v : j["volumes"])
        if (v.contains("mountPoints"))
          for (const sim::Json& p : v["mountPoints"]) out.insert(p.get<std::string>());
      return out;
    });
  }
  bool hasLayout(const char* node) {
    return m().Read([&](const sim::Json& j) {
      for (const sim::Json& d : j["devices"])
        if (d.value("id", "") == node) return d.contains("layout");
      return false;
    });
  }
  sim::NvmeOutcome format(const char* drive, uint32_t nsid) {
    uint32_t cdw[16] = {0x80, nsid};
    return sim::ExecuteNvmeCommand(m(), drive, sim::NvmeQueue::Admin, cdw, nullptr, 0, sim::Json::object());
  }
};

TEST_F(DefaultMachineMedia, ASecureEraseTakesThePartitionTableAndTheVolumesOfThatDriveOnly) {
  ASSERT_TRUE(mountPoints().count("S:\\"));
  ASSERT_TRUE(hasLayout("sata-families-maker"));
  AtaTestDrive drive(m(), "sata-maker");
  // The drive as it left the factory: the master password is all zeros.
  ASSERT_TRUE(drive.Erase("", true).ok());
  EXPECT_FALSE(mountPoints().count("S:\\"));
  EXPECT_FALSE(hasLayout("sata-families-maker"));
  EXPECT_TRUE(mountPoints().count("C:\\"));
  EXPECT_TRUE(hasLayout("sata0"));
}

TEST_F(DefaultMachineMedia, AFormatTakesTheVolumesOfTheNamespacesItFormats) {
  ASSERT_TRUE(mountPoints().count("F:\\") && mountPoints().count("G:\\"));
  const sim::NvmeOutcome o = format("nvme3", 1);
  ASSERT_TRUE(o.executed && o.completion.Status() == 0);
  EXPECT_FALSE(mountPoints().count("F:\\"));
  EXPECT_FALSE(hasLayout("nvme-three-ns1"));
  EXPECT_TRUE(mountPoints().count("G:\\"));  // namespace 2 was not formatted
  EXPECT_TRUE(hasLayout("nvme-three-ns2"));
}

TEST_F(DefaultMachineMedia, TheQj355HasTheUserPasswordTheReadmeNames) {
  AtaTestDrive drive(m(), "sata-qj355");
  EXPECT_TRUE(drive.Identify()[2 * 128] & 0x02) << "security enabled";
  EXPECT_TRUE(drive.DisablePassword("wrong").aborted());
  EXPECT_TRUE(drive.DisablePassword("steward").ok());
  EXPECT_FALSE(drive.Identify()[2 * 128] & 0x02);
}

TEST_F(DefaultMachineMedia, APowerCycleDuringADelayedCommandLosesIt) {
  AtaTestDrive drive(m(), "sata-qj355");
  ASSERT_TRUE(drive.DisablePassword("steward").ok());
  // The drive works on the command for three seconds, which the power cycle below falls in
  // however slowly this thread gets to it on a loaded machine.
  drive.ArmFault({{"on", "ata:0xF1"}, {"action", "delay"}, {"ms", 3000}});
  testing_support::AtaAnswer answer;
  std::thread set([&] { answer = drive.SetPassword("later"); });
  // Once the drive has taken the fault it works on the command; then it loses power.
  while (m().Read([](const sim::Json& j) { return !j["drives"]["sata-qj355"]["faults"].empty(); }))
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(sim::PowerCycleDrive(m(), "sata-qj355"));
  set.join();
  EXPECT_EQ(answer.outcome.windowsError, static_cast<uint32_t>(ERROR_IO_DEVICE));
  EXPECT_FALSE(drive.Identify()[2 * 128] & 0x02) << "the password was not set after the power came back";
  EXPECT_FALSE(drive.Drive()["security"].value("locked", false));
}

TEST_F(DefaultMachineMedia, NvmeDrivesPowerCycleAndRefuseADelayFault) {
  const auto cycles = [&] {
    return m().Read([](const sim::Json& j) { return j["drives"]["nvme-qel"]["smart"]["powerCycles"].get<uint64_t>(); });
  };
  const uint64_t before = cycles();
  EXPECT_TRUE(sim::PowerCycleDrive(m(), "nvme-qel"));
  EXPECT_EQ(cycles(), before + 1);

  sim::Json description = sim::Json::parse(sim::Machine::DefaultDescription());
  description["drives"]["nvme-qel"]["faults"] = {{{"on", "nvme:0x06"}, {"action", "delay"}, {"ms", 100}}};
  try {
    sim::Machine::Parse(description.dump(), "test");
    ADD_FAILURE() << "an NVMe delay fault was taken";
  } catch (const sim::MachineError& e) {
    EXPECT_NE(std::string(e.what()).find("takes no \"delay\" fault"), std::string::npos) << e.what();
  }
  // The same fault on an ATA drive is one it takes.
  description["drives"]["nvme-qel"].erase("faults");
  description["drives"]["sata0"]["faults"] = {{{"on", "ata:0xEC"}, {"action", "delay"}, {"ms", 100}}};
  EXPECT_NO_THROW(sim::Machine::Parse(description.dump(), "test"));
}

}  // namespace

namespace {

// The capacity a drive reports: its IDENTIFY capacity (ATA) or its total NVM capacity.
uint64_t ReportedBytes(const sim::Json& drive) {
  if (drive.value("type", "") == "ata") {
    const sim::AtaCapacity capacity(drive);
    return capacity.UserSectors() * capacity.LogicalSectorSize();
  }
  return sim::DriveCapacityBytes(drive);
}

// Every machine a test or a user starts on: the default one and each fixture.
std::vector<std::pair<std::string, sim::Json>> AllMachines() {
  std::vector<std::pair<std::string, sim::Json>> out{
      {"default", sim::Json::parse(std::string(sim::Machine::DefaultDescription()))}};
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TRESTAN_FIXTURES) / "machines"))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& file : files)
    out.emplace_back(file.stem().string(),
                     sim::Json::parse(testing_support::FixtureText("machines/" + file.filename().string())));
  return out;
}

// Bytes a namespace takes of its drive: its extents, or its blocks at its LBA format.
uint64_t NamespaceBytes(const sim::Json& drive, const sim::Json& ns) {
  uint64_t bytes = 0;
  for (const sim::Json& e : ns.value("extents", sim::Json::array())) bytes += e[1].get<uint64_t>();
  if (bytes) return bytes;
  const sim::Json formats = drive.value("lbaFormats", sim::Json::array({{{"dataSize", 512}}}));
  const sim::Json& format = formats.at(ns.value("format", size_t{0}));
  return ns.value("blocks", uint64_t{0}) *
         (format.value("dataSize", uint64_t{512}) + format.value("metadataSize", uint64_t{0}));
}

// The size of a disk node: its own, its namespace's data or its drive's capacity.
uint64_t DiskBytes(const sim::Json& machine, const sim::Json& node) {
  if (node.contains("sizeBytes")) return node["sizeBytes"].get<uint64_t>();
  const std::string driveId = node.value("drive", "");
  if (!machine.contains("drives") || !machine["drives"].contains(driveId)) return 0;
  const sim::Json& drive = machine["drives"][driveId];
  const uint64_t capacity = ReportedBytes(drive);
  if (drive.value("type", "") != "nvme" || !node.contains("nsid") || !drive.contains("namespaces")) return capacity;
  for (const sim::Json& ns : drive["namespaces"])
    if (ns.value("nsid", 0u) == node["nsid"].get<uint32_t>()) {
      const sim::Json formats = drive.value("lbaFormats", sim::Json::array({{{"dataSize", 512}}}));
      const sim::Json& format = formats.at(ns.value("format", size_t{0}));
      return ns.value("blocks", uint64_t{0}) * format.value("dataSize", uint64_t{512});
    }
  return 0;
}

}  // namespace

// A drive whose model names its size ("... 2TB") is about that size, as a real one is.
TEST(MachineCapacities, ADriveIsTheSizeItsModelNames) {
  const std::regex size(R"((\d+)\s*(GB|TB)\b)");
  for (const auto& [source, machine] : AllMachines()) {
    int named = 0;
    const sim::Json drives = machine.value("drives", sim::Json::object());
    for (const auto& [id, drive] : drives.items()) {
      std::smatch found;
      const std::string model = drive.value("model", "");
      if (!std::regex_search(model, found, size)) continue;
      ++named;
      const double want = std::stod(found[1]) * (found[2] == "TB" ? 1e12 : 1e9);
      const double have = static_cast<double>(ReportedBytes(drive));
      EXPECT_GT(have, want * 0.95) << source << " " << id << " " << model;
      EXPECT_LT(have, want * 1.05) << source << " " << id << " " << model;
    }
    if (source == "default" || source == "sata-families") {
      EXPECT_GT(named, 5) << source;
    }
  }
}

// What lies on a drive fits it: its namespaces its capacity, a partition its disk, a
// volume the partitions it names.
TEST(MachineCapacities, NamespacesPartitionsAndVolumesFitWhatHoldsThem) {
  for (const auto& [source, machine] : AllMachines()) {
    const sim::Json drives = machine.value("drives", sim::Json::object());
    for (const auto& [id, drive] : drives.items()) {
      uint64_t allocated = 0;
      for (const sim::Json& ns : drive.value("namespaces", sim::Json::array())) allocated += NamespaceBytes(drive, ns);
      EXPECT_LE(allocated, ReportedBytes(drive)) << source << " " << id;
    }
    std::map<int64_t, std::vector<std::pair<uint64_t, uint64_t>>> partitions;  // disk: start, length
    for (const sim::Json& node : machine.value("devices", sim::Json::array())) {
      if (!node.contains("diskNumber") || !node.contains("layout")) continue;
      const uint64_t disk = DiskBytes(machine, node);
      for (const sim::Json& p : node["layout"].value("partitions", sim::Json::array())) {
        const uint64_t start = p.value("start", uint64_t{0}), length = p.value("length", uint64_t{0});
        EXPECT_LE(start + length, disk) << source << " " << node.value("id", "") << " partition at " << start;
        partitions[node["diskNumber"].get<int64_t>()].emplace_back(start, length);
      }
    }
    for (const sim::Json& volume : machine.value("volumes", sim::Json::array())) {
      uint64_t room = 0;
      bool onPartitions = true;
      for (const sim::Json& e : volume.value("extents", sim::Json::array())) {
        if (e.contains("length")) {
          room += e["length"].get<uint64_t>();
        } else if (e.contains("partition")) {
          const auto& onDisk = partitions[e.value("disk", int64_t{-1})];
          const size_t number = e["partition"].get<size_t>();
          if (number == 0 || number > onDisk.size()) {
            onPartitions = false;  // a partition the disk's layout does not list
            continue;
          }
          room += onDisk[number - 1].second;
        }
      }
      if (onPartitions && volume.contains("totalBytes")) {
        EXPECT_LE(volume["totalBytes"].get<uint64_t>(), room) << source << " " << volume.value("label", "");
      }
    }
  }
}
