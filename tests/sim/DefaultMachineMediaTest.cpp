// The default machine's drives as a user meets them: an erase or format takes the
// partition table and the volumes with it, the drives' own passwords, power cycles of every
// drive type, and what a power cycle does to a command the drive is still working on.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <set>
#include <string>
#include <thread>

#include "AtaCapacity.h"
#include "AtaTestDrive.h"
#include "DrivePower.h"
#include "Machine.h"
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
  drive.ArmFault({{"on", "ata:0xF1"}, {"action", "delay"}, {"ms", 400}});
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
  return drive.value("capacityBytes", uint64_t{0});
}

}  // namespace

// A drive whose model names its size ("... 2TB") is about that size, as a real one is.
TEST(MachineCapacities, ADriveIsTheSizeItsModelNames) {
  const std::regex size(R"((\d+)\s*(GB|TB)\b)");
  for (const char* source : {"default", "sata-families"}) {
    const sim::Json machine =
        sim::Json::parse(std::string(source) == "default" ? std::string(sim::Machine::DefaultDescription())
                                                          : testing_support::FixtureText("machines/sata-families.json"));
    int named = 0;
    for (const auto& [id, drive] : machine["drives"].items()) {
      std::smatch found;
      const std::string model = drive.value("model", "");
      if (!std::regex_search(model, found, size)) continue;
      ++named;
      const double want = std::stod(found[1]) * (found[2] == "TB" ? 1e12 : 1e9);
      const double have = static_cast<double>(ReportedBytes(drive));
      EXPECT_GT(have, want * 0.95) << source << " " << id << " " << model;
      EXPECT_LT(have, want * 1.05) << source << " " << id << " " << model;
    }
    EXPECT_GT(named, 5) << source;
  }
}
