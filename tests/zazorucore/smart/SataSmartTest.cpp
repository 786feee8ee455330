// SMART values set on the emulated drive reach the SMART model through every transport
// that carries ATA commands: ATA pass-through, SAT-12 and SAT-16 behind USB bridges, and a
// RAID controller's CSMI port.
#include <gtest/gtest.h>

#include "ata/AtaUtil.h"
#include "smart/AtaSmartTable.h"
#include "ata/DefaultControllerSpecific.h"
#include "firmware/StandardFirmwareDownloadControl.h"
#include "MachinePaths.h"
#include "ata/SataFamilies.h"
#include "common/Status.h"
#include "TestMachine.h"

namespace {

using namespace qel::zazorucore;

// The name becomes the test's suffix and drive is the key that picks the drive in the machine's
// JSON. The path is a function rather than a ready object because kRoutes is built before any test
// has set up its machine, so it must be called after TestMachine exists.
struct Route {
  const char* name;
  const char* drive;
  std::function<std::shared_ptr<DevicePath>()> path;
};

// The last field repeats values given earlier and has to agree with them: 11 is the number in
// PhysicalDrive11, and 0x30000 is 3 * 65536 = 196608.
std::shared_ptr<DevicePath> CsmiPath() {
  return machine_paths::PathOf({"CSMI", std::to_string(machine_paths::DevInstOf("csmi")), "\\\\.\\Scsi6:",
                                "\\\\.\\PhysicalDrive11", "none", std::to_string(0x30000), "11,Volume0,196608,"});
}

const Route kRoutes[] = {
    {"AtaPassThrough", "sata0", [] { return machine_paths::DiskPath("ATA", "sata-ahci"); }},
    {"Sat12OverUsb", "sata-usb12", [] { return machine_paths::DiskPath("ATA12_SCSI", "usb-p1-disk"); }},
    {"Sat16OverUsb", "sata-usb16", [] { return machine_paths::DiskPath("ATA_SCSI", "usb-p2-disk"); }},
    {"Csmi", "sata-csmi", CsmiPath},
};

// Value and worst differ for ids 1 and 9, so a decoder that swaps the two is caught there. Id 5 is
// present to show that it is dropped: four entries go in and three come out.
const char* kAttributes = R"([
  {"id": 1, "flags": 11, "value": 100, "worst": 99, "raw": 0, "threshold": 6},
  {"id": 5, "flags": 51, "value": 100, "worst": 100, "raw": 3, "threshold": 10},
  {"id": 9, "flags": 50, "value": 98, "worst": 97, "raw": 4321, "threshold": 0},
  {"id": 12, "flags": 50, "value": 99, "worst": 99, "raw": 77, "threshold": 0}
])";

// The identify block is 512 zero bytes and the attribute table is passed in explicitly, so the
// device is built the same way for all routes and just the path differs.
std::shared_ptr<SataStorageDeviceImpl> Device(std::shared_ptr<DevicePath> path) {
  std::vector<uint8_t> identify(512, 0);
  return std::make_shared<SataStorageDeviceImpl>(
      path, identify.data(), DeviceInfo{}, std::make_shared<DefaultControllerSpecific>(),
      std::make_shared<StandardFirmwareDownloadControl>(), std::make_shared<AtaFirmwareFileParser>(),
      &AtaSmartTable::DefaultSata(), 0, SilentLog);
}

// The three tests below run once per route, which makes twelve in all.
class SataSmart : public ::testing::TestWithParam<Route> {};

TEST_P(SataSmart, ValuesReachTheModel) {
  testing_support::TestMachine tm("transports");
  const Route& route = GetParam();
  // The drive is edited after TestMachine is set up and before the path and device are created, so
  // both see the new attributes.
  sata_families::ModifyDrive(route.drive, [](sim::Json& d) { d["smart"]["attributes"] = sim::Json::parse(kAttributes); });
  auto device = Device(route.path());

  std::vector<SmartAttributeRecord> records;
  ASSERT_EQ(device->GetSmartAttributes(&records, SilentLog), STATUS_SUCCESS);
  // Attribute 5 is one the model hides.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].id, 1);
  EXPECT_EQ(records[0].flags, 11);
  EXPECT_EQ(records[0].worst, 99);
  EXPECT_EQ(records[1].id, 9);
  EXPECT_EQ(records[1].name, "Power-On Hours Count");
  EXPECT_EQ(records[1].raw, 4321u);
  EXPECT_EQ(records[1].normalized, 98);
  EXPECT_EQ(records[1].worst, 97);
  // The text has no thousands separator, unlike the template expansion, which would give 4,321.
  EXPECT_EQ(records[1].valueText, "4321");
  EXPECT_EQ(records[2].id, 12);
  EXPECT_EQ(records[2].raw, 77u);

  std::vector<SmartThreshold> thresholds;
  ASSERT_EQ(device->GetSmartThresholds(&thresholds, SilentLog), STATUS_SUCCESS);
  // Attribute 5 is left out here as well, so both lists hold ids 1, 9 and 12 in the same order.
  // The size is asserted first because the lines below index without a check.
  ASSERT_EQ(thresholds.size(), 3u);
  EXPECT_EQ(thresholds[0].id, 1u);
  EXPECT_EQ(thresholds[0].threshold, 6);
  EXPECT_EQ(thresholds[1].id, 9u);
  EXPECT_EQ(thresholds[2].id, 12u);
}

// Both calls must return the specific disabled status, not just some error, and must leave the
// caller's lists as empty as they were.
TEST_P(SataSmart, DisabledSmartIsReportedAndNothingIsRead) {
  testing_support::TestMachine tm("transports");
  const Route& route = GetParam();
  sata_families::ModifyDrive(route.drive, [](sim::Json& d) { d["smart"]["enabled"] = false; });
  auto device = Device(route.path());
  std::vector<SmartAttributeRecord> records;
  std::vector<SmartThreshold> thresholds;
  EXPECT_EQ(device->GetSmartAttributes(&records, SilentLog), STATUS_SMART_DISABLED);
  EXPECT_EQ(device->GetSmartThresholds(&thresholds, SilentLog), STATUS_SMART_DISABLED);
  EXPECT_TRUE(records.empty());
  EXPECT_TRUE(thresholds.empty());
}

// A block read that moves less than its 512 bytes holds zeros where the drive's values
// are (raw 0 for 4321): it is a failure, whatever the transport, and so is a block whose
// checksum does not hold.
TEST_P(SataSmart, ShortOrCorruptBlocksAreFailures) {
  // In ATA terms 0xB0 is SMART, with 0xD0 reading the values, 0xD1 the thresholds and 0xD5 a log,
  // while 0xEC is Identify Device. The value read is tried with 30 bytes, with none and with a
  // corrupt block.
  const struct {
    const char* command;
    const char* action;
    uint32_t bytes;
  } cases[] = {
      {"ata:0xB0:0xD0", "short-transfer", 30}, {"ata:0xB0:0xD0", "short-transfer", 0},
      {"ata:0xB0:0xD1", "short-transfer", 30}, {"ata:0xB0:0xD0", "corrupt", 0},
      {"ata:0xEC", "short-transfer", 100},     {"ata:0xB0:0xD5", "short-transfer", 100},
  };
  const Route& route = GetParam();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.action + " " + std::to_string(c.bytes));
    // A new machine per case keeps one case's fault from acting on the next.
    testing_support::TestMachine tm("transports");
    sata_families::ModifyDrive(route.drive, [&](sim::Json& d) {
      d["smart"]["attributes"] = sim::Json::parse(kAttributes);
      d["faults"] = sim::Json::array({{{"on", c.command}, {"action", c.action}, {"bytes", c.bytes}}});
    });
    auto path = route.path();
    auto device = Device(path);
    const std::string command = c.command;
    // Identify and the log read are called on the path directly; the other two commands go through
    // the device, where the output list can be checked too.
    if (command == "ata:0xEC") {
      uint8_t identify[512];
      // Failures are checked by sign alone, since the code may differ between transports.
      EXPECT_LT(AtaUtil::Identify(path.get(), identify, SilentLog), 0);
    } else if (command == "ata:0xB0:0xD5") {
      uint8_t log[512];
      EXPECT_LT(AtaUtil::SmartReadLog(path.get(), 0x00, log, sizeof log, SilentLog), 0);
    } else if (command == "ata:0xB0:0xD1") {
      std::vector<SmartThreshold> thresholds;
      EXPECT_LT(device->GetSmartThresholds(&thresholds, SilentLog), 0);
      // A failed read must not leave rows behind, or a caller could show zeros as real thresholds.
      EXPECT_TRUE(thresholds.empty());
    } else {
      std::vector<SmartAttributeRecord> records;
      EXPECT_LT(device->GetSmartAttributes(&records, SilentLog), 0);
      EXPECT_TRUE(records.empty());
    }
  }
}

// Test names end in the route's name, as in ValuesReachTheModel/Csmi. The names must stay unique
// and free of spaces and punctuation, which gtest rejects.
INSTANTIATE_TEST_SUITE_P(Transports, SataSmart, ::testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
