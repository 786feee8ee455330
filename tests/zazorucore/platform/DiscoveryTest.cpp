// Device discovery over simulated machines.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MachinePaths.h"
#include "NvmeState.h"
#include "discovery/PlatformDiscovery.h"
#include "common/Status.h"
#include "TestMachine.h"
#include "WrapperTestSupport.h"

using testing_support::LogCapture;
using namespace qel::zazorucore;

namespace {

struct Found {
  std::string tag, osPath, platformPath;
};

// Walks a discovery context the way the storage device core does, keeping every path.
std::vector<Found> Walk(LogCallback log = SilentLog, int* failures = nullptr) {
  std::shared_ptr<PlatformSpecificDiscoveryContext> context;
  Platform::CreateDiscoveryContext(context, log);
  std::vector<Found> found;
  if (!context) return found;
  for (; context->IsValid(); ++*context) {
    std::shared_ptr<DevicePath> path;
    if (context->GetPath(path, log) != STATUS_SUCCESS) {
      if (failures) ++*failures;
      continue;
    }
    const std::string text = path->GetPlatformPath();
    found.push_back({text.substr(0, text.find(kPlatformPathSeparator)), path->GetOSPath(), text});
  }
  return found;
}

std::vector<std::string> Tags(const std::vector<Found>& found) {
  std::vector<std::string> tags;
  for (const Found& f : found) tags.push_back(f.tag);
  return tags;
}

TEST(DiscoveryScenarioTest, EveryTransportOfTheMachineInEnumerationOrder) {
  testing_support::TestMachine tm("transports");
  LogCapture::Clear();
  int failures = 0;
  const std::vector<Found> found = Walk(LogCapture::Log, &failures);
  EXPECT_EQ(failures, 0);
  // Disks in enumeration order, the three-namespace drive once, the blank adapter last.
  const std::vector<std::string> expected = {"ATA",     "SCSI",     "MSNVMe",     "MSNVMe",   "QELNVMe",
                                             "IntelRST", "ATA12_SCSI", "ATA_SCSI", "SCSI",     "MSNVMe"};
  EXPECT_EQ(Tags(found), expected);
  ASSERT_EQ(found.size(), expected.size());
  EXPECT_EQ(found[3].osPath, "\\\\.\\Scsi3:");
  EXPECT_NE(found[3].platformPath.find("5&3&0&000000"), std::string::npos);  // built on the first namespace disk
  EXPECT_EQ(found[8].osPath, "\\\\.\\PhysicalDrive10");                      // NVMe behind the USB bridge
  EXPECT_EQ(found[9].osPath, "\\\\.\\Scsi10:");
  EXPECT_EQ(found[9].platformPath.substr(found[9].platformPath.size() - 9), "variable" + machine_paths::Sep());
  int skipped = 0;
  for (const auto& l : LogCapture::Lines())
    skipped += l.text == "operator++ skipping nvme path \\\\.\\Scsi3:\n";
  EXPECT_EQ(skipped, 2);

  // Every path comes back byte for byte, as the same class.
  for (const Found& f : found) {
    std::shared_ptr<DevicePath> path;
    ASSERT_EQ(Platform::GetPath(f.platformPath.c_str(), path, SilentLog), STATUS_SUCCESS) << f.platformPath;
    EXPECT_EQ(std::string(path->GetPlatformPath()), f.platformPath);
    EXPECT_EQ(path->GetOSPath(), f.osPath);
  }
}

TEST(DiscoveryTest, AMachineWithoutDisksYieldsOnlyBlankAdapters) {
  testing_support::TestMachine tm("transports");
  // Take every disk away: the blank adapter is the first position.
  sim::Machine::Current().Modify([](sim::Json& m) {
    for (auto& d : m["devices"])
      if (d.contains("diskNumber")) d["present"] = false;
  });
  std::shared_ptr<PlatformSpecificDiscoveryContext> context;
  Platform::CreateDiscoveryContext(context, SilentLog);
  ASSERT_TRUE(context);
  LogCapture::Clear();
  context->Dump(LogCapture::Log);
  EXPECT_TRUE(LogCapture::Logged("WindowsDiscoveryContext: doneDisks:1"));
  // Adapters whose disks are gone have no child left either: all the NVMe ones are blank now.
  EXPECT_EQ(Tags(Walk()), (std::vector<std::string>{"MSNVMe", "MSNVMe", "QELNVMe", "MSNVMe"}));
}

TEST(DiscoveryTest, BlankAdaptersEachKeepTheirOwnPort) {
  testing_support::TestMachine tm("transports");
  // A second blank stornvme adapter; both answer alike to an inquiry.
  sim::Machine::Current().Modify([](sim::Json& m) {
    sim::Json second = m["devices"][*sim::DeviceTree::IndexOfId(m, "nvme-blank")];
    second["id"] = "nvme-blank2";
    second["instanceId"] = "PCI\\VEN_1F9B&DEV_000A&SUBSYS_000A1F9B&REV_00\\4&88&0&0100";
    second["interfaces"][0]["path"] = "\\\\?\\pci#ven_1f9b&dev_000a#4&88&0&0100#{2accfe60-c130-11d2-b082-00a0c91efb8b}";
    second["scsiPort"] = 11;
    m["devices"].push_back(second);
  });
  std::vector<Found> found = Walk();
  ASSERT_GE(found.size(), 2u);
  EXPECT_EQ(found[found.size() - 2].osPath, "\\\\.\\Scsi10:");
  EXPECT_EQ(found[found.size() - 1].osPath, "\\\\.\\Scsi11:");
}

TEST(DiscoveryTest, ASatProbeThatMovesNoDataDoesNotCount) {
  testing_support::TestMachine tm("transports");
  // A bridge that answers ATA PASS-THROUGH GOOD without running it.
  machine_paths::SetNodeField("usb-p2-disk", "upperDrivers", {"disk", "lax-bridge"});
  std::vector<Found> found = Walk();
  ASSERT_EQ(found.size(), 10u);
  EXPECT_EQ(found[7].osPath, "\\\\.\\PhysicalDrive9");
  EXPECT_EQ(found[7].tag, "SCSI");
}

TEST(DiscoveryTest, AnUnreadableMachineIsReportedWithItsTextAsText) {
  // A folder name that reads as a format, and a machine file that cannot be read.
  auto folder = testing_support::MakeTempFolder("disc%s%n");
  sim::Machine::Create(folder, R"({"devices": []})");
  sim::Machine::Use(folder);
  std::ofstream(folder / "machine.json", std::ios::trunc) << "{ not json, and longer than before";
  LogCapture::Clear();
  std::shared_ptr<PlatformSpecificDiscoveryContext> context;
  Platform::CreateDiscoveryContext(context, LogCapture::Log);
  EXPECT_FALSE(context);
  ASSERT_EQ(LogCapture::Lines().size(), 1u);
  EXPECT_EQ(LogCapture::Lines()[0].level, LOG_LEVEL_ERROR);
  EXPECT_EQ(LogCapture::Lines()[0].format, "%s");
  EXPECT_NE(LogCapture::Lines()[0].text.find("disc%s%n"), std::string::npos);
  std::filesystem::remove_all(folder);
}

TEST(DiscoveryTest, ADiskThatAnswersNoProbeYieldsNoPath) {
  testing_support::TestMachine tm("transports");
  machine_paths::SetNodeField("scsi-disk", "driver", "none");
  LogCapture::Clear();
  int failures = 0;
  std::vector<Found> found = Walk(LogCapture::Log, &failures);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(found.size(), 9u);
  EXPECT_TRUE(LogCapture::Logged("GetPath() failed on \\\\?\\scsi#disk&ven_qel&prod_sas_ssd"));
}

}  // namespace

namespace {

TEST(DrivescanTest, PrintsEveryDrivesPlatformPathAndTransport) {
  testing_support::TestMachine tm("transports");
  const std::string program = testing_support::BuiltProgram("drivescan").string();
  FILE* out = ::popen(program.c_str(), "r");
  ASSERT_NE(out, nullptr);
  std::string text;
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, out)) text.append(buffer, n);
  ASSERT_EQ(::pclose(out), 0);
  size_t paths = 0;
  for (size_t at = text.find("platform path: "); at != std::string::npos; at = text.find("platform path: ", at + 1))
    ++paths;
  EXPECT_EQ(paths, 10u);
  for (const char* line : {"transport: SATA, ATA pass-through", "transport: SATA, SCSI/ATA translation (12-byte)",
                           "transport: NVMe, behind Intel RST", "platform path: ATA12_SCSI|",
                           "platform path: MSNVMe|26|", "USB: high speed (the device can do SuperSpeed)"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
}

}  // namespace

namespace {

std::string DrivescanText() {
  const std::string program = testing_support::BuiltProgram("drivescan").string();
  FILE* out = ::popen(program.c_str(), "r");
  std::string text;
  if (out == nullptr) return text;
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, out)) text.append(buffer, n);
  EXPECT_EQ(::pclose(out), 0);
  return text;
}

// The lines drivescan gives the namespaces of the drive whose serial number it names.
std::vector<std::string> NamespaceLines(const std::string& text, const std::string& serial) {
  std::vector<std::string> lines;
  const size_t named = text.find("SERIAL_NUMBER: " + serial);
  if (named == std::string::npos) return lines;
  const size_t end = text.find("\n\n", named);  // a blank line before the next drive
  for (size_t at = text.find("     namespace ", named); at < end; at = text.find("     namespace ", at + 1))
    lines.push_back(text.substr(at, text.find('\n', at) - at));
  return lines;
}

// The maker's driver and RST count every namespace id up to the controller's number of
// namespaces; an id without an attached namespace (never created, or created and not
// attached) is listed as such, not as a disk whose size is unknown.
TEST(DrivescanTest, NamespaceIdsWithoutAnAttachedNamespaceAreNotDisks) {
  testing_support::TestMachine tm("transports");
  tm.machine().Modify([](sim::Json& m) {
    m["drives"]["nvme-qel"]["maxNamespaces"] = 4;
    m["drives"]["nvme-rst"]["maxNamespaces"] = 3;
    // On the QN7 a second namespace is made and left unattached.
    sim::nvme::NvmeState::Namespaces(m["drives"]["nvme-qel"])
        .push_back({{"nsid", 2}, {"format", 0}, {"blocks", 4096}, {"capacity", 4096}, {"controllers", sim::Json::array()}});
  });
  const std::string text = DrivescanText();
  EXPECT_EQ(text.find("size unknown"), std::string::npos);
  const auto isDisk = [](const std::string& line, uint32_t id) {
    const std::string start = "     namespace " + std::to_string(id) + ": \\\\.\\PhysicalDrive";
    return line.rfind(start, 0) == 0 && line.find(" blocks of 512 bytes") != std::string::npos;
  };
  const std::vector<std::string> qn7 = NamespaceLines(text, "QN7A0000000000000001");
  ASSERT_EQ(qn7.size(), 4u) << text;
  EXPECT_TRUE(isDisk(qn7[0], 1)) << qn7[0];
  EXPECT_EQ(qn7[1], "     namespace 2: not attached");
  EXPECT_EQ(qn7[2], "     namespace 3: not attached");
  EXPECT_EQ(qn7[3], "     namespace 4: not attached");
  const std::vector<std::string> rst = NamespaceLines(text, "KB20000000000000003");
  ASSERT_EQ(rst.size(), 3u) << text;
  EXPECT_TRUE(isDisk(rst[0], 1)) << rst[0];
  EXPECT_EQ(rst[1], "     namespace 2: not attached");
  EXPECT_EQ(rst[2], "     namespace 3: not attached");
  // The in-box driver lists the namespaces that have disks, each with its size.
  const std::vector<std::string> inbox = NamespaceLines(text, "HS770000000000000003");
  ASSERT_EQ(inbox.size(), 3u) << text;
  for (uint32_t id = 1; id <= 3; ++id) EXPECT_TRUE(isDisk(inbox[id - 1], id)) << inbox[id - 1];
}

}  // namespace
