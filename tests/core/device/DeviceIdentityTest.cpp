// What the drive object reads when a drive arrives, for one drive of each family of the
// default machine: identity, capacity, interface and link texts, disk numbers, health.
#include <gtest/gtest.h>

#include <QSettings>

#include "DeviceMachine.h"
#include "MachineSchema.h"
#include "common/Status.h"
#include "device/Device.h"
#include "device/DeviceImpl.h"
#include "device/DiskKey.h"
#include "device/SmartAttributes.h"

using namespace qel::trestan;

namespace {

struct IdentityRow {
  const char* name;
  DeviceMachine::Drive drive;
  const char* model;
  bool supported;
  const char* interfaceName;
  const char* linkSpeedText;
  const char* maxLinkSpeedText;
  bool nvme;
  const char* diskNumbers;
};

class DeviceIdentity : public DeviceMachine, public testing::WithParamInterface<IdentityRow> {};

TEST_P(DeviceIdentity, ReadsWhatThePagesShow) {
  const IdentityRow& row = GetParam();
  const MutableDevice device = open(row.drive);
  ASSERT_FALSE(device.isNull());
  const sim::Json state = driveState(row.drive);

  EXPECT_TRUE(device->isValid());
  EXPECT_EQ(device->uniqueId().toStdString(), platformPath(row.drive));
  if (row.model) { EXPECT_EQ(device->model(), QString::fromUtf8(row.model)); }
  EXPECT_EQ(device->isSupported(), row.supported);
  EXPECT_EQ(device->firmwareRevision().toStdString(), state.value("firmware", std::string()));
  // Every drive has its serial; the update-server texts are read for supported drives only.
  EXPECT_EQ(device->serialNumber(), QString::fromUtf8(row.drive.serial));
  EXPECT_EQ(device->interfaceName(), QString::fromUtf8(row.interfaceName));
  EXPECT_EQ(device->linkSpeedText(), QString::fromUtf8(row.linkSpeedText));
  EXPECT_EQ(device->maxLinkSpeedText(), QString::fromUtf8(row.maxLinkSpeedText));
  EXPECT_EQ(device->isNVMe(), row.nvme);
  // What the drive reports of itself: the controller's total for NVMe, sectors times their
  // size otherwise.
  EXPECT_EQ(device->totalCapacity(), sim::DriveCapacityBytes(state));
  EXPECT_EQ(device->diskNumbers(), QString::fromUtf8(row.diskNumbers));
  EXPECT_EQ(device->configId().isEmpty(), !row.supported);
}

INSTANTIATE_TEST_SUITE_P(
    Families, DeviceIdentity,
    testing::Values(
        IdentityRow{"SataOnAhci", DeviceMachine::kSata, "BRENMOR-GH655", true, "SATA", "SATA 6 Gbit/s",
                    "SATA 6 Gbit/s", false, "12"},
        IdentityRow{"NvmeOnTheMakersDriver", DeviceMachine::kMakerNvme, "Brenmor QN7", false, "PCIe\u00AE ",
                    "PCIe\u00AE ", "PCIe\u00AE ", true, "6"},
        IdentityRow{"NvmeOnTheInboxDriver", DeviceMachine::kInboxNvme, "VEDRIX-VANDERA HS855",
                    true, "PCIe\u00AE ", "PCIe\u00AE ", "PCIe\u00AE ", true, "3,4,5"},
        IdentityRow{"NvmeBehindRst", DeviceMachine::kRstNvme, "QEL KB2 256GB", false, "PCIe\u00AE ", "PCIe\u00AE ",
                    "PCIe\u00AE ", true, "7"},
        IdentityRow{"SataInAUsbEnclosure", DeviceMachine::kUsbSata, "QEL SATA SSD 250GB", false, "SATA", "SATA", "SATA",
                    false, "8"},
        IdentityRow{"NvmeBehindTheUsbBridge", DeviceMachine::kUsbNvme, "VEDRIX Portable", false, "USB", "USB",
                    "USB", false, "10"},
        IdentityRow{"Sas", DeviceMachine::kSas, nullptr, false, "SAS", "SAS", "SAS", false, "2"}),
    [](const testing::TestParamInfo<IdentityRow>& info) { return std::string(info.param.name); });

// Every health value of a drive, or -1 where the drive has no such value.
struct HealthRow {
  const char* name;
  DeviceMachine::Drive drive;
  int lifeLeft, temperature, outOfWarranty, crcErrorCount, unsafePowerLossCount, spareBelowThreshold,
      temperatureCritical, reliabilityDegraded, readOnly;
};

class DeviceHealth : public DeviceMachine, public testing::WithParamInterface<HealthRow> {};

TEST_P(DeviceHealth, DerivesEveryValueFromSmart) {
  const HealthRow& row = GetParam();
  const MutableDevice device = open(row.drive);
  ASSERT_FALSE(device.isNull());
  EXPECT_EQ(device->lifeLeft(), row.lifeLeft);
  EXPECT_EQ(device->temperature(), row.temperature);
  EXPECT_EQ(device->hasTemperature(), row.temperature != -1);
  EXPECT_EQ(device->outOfWarranty(), row.outOfWarranty);
  EXPECT_EQ(device->crcErrorCount(), row.crcErrorCount);
  EXPECT_EQ(device->unsafePowerLossCount(), row.unsafePowerLossCount);
  EXPECT_EQ(device->spareBelowThreshold(), row.spareBelowThreshold);
  EXPECT_EQ(device->temperatureCritical(), row.temperatureCritical);
  EXPECT_EQ(device->reliabilityDegraded(), row.reliabilityDegraded);
  EXPECT_EQ(device->readOnly(), row.readOnly);
}

INSTANTIATE_TEST_SUITE_P(
    Families, DeviceHealth,
    // The values of a used drive in the default machine: the SATA drive's wear attribute (173)
    // at 161 leaves 61 %, 86 unsafe shutdowns (192), protect mode (167) off; the QN7 has used
    // 1 % and lost power 3 times.
    testing::Values(HealthRow{"Sata", DeviceMachine::kSata, 61, 42, -1, -1, 86, -1, -1, -1, 0},
                    HealthRow{"NvmeOnTheInboxDriver", DeviceMachine::kStorQn7, 99, 50, -1, -1, 3, 0, 0, 0, 0},
                    HealthRow{"SasHasNoSmart", DeviceMachine::kSas, -1, -1, -1, -1, -1, -1, -1, -1, -1}),
    [](const testing::TestParamInfo<HealthRow>& info) { return std::string(info.param.name); });

TEST_F(DeviceMachine, SataDrivesOnEitherAhciControllerNameTheirDriver) {
  for (const Drive& drive : {kSystemSata, kSata}) {
    SCOPED_TRACE(drive.id);
    const MutableDevice device = open(drive);
    ASSERT_FALSE(device.isNull());
    EXPECT_EQ(device->driverName(), QStringLiteral("storahci.sys"));
    EXPECT_TRUE(device->hasSupportedDriver());  // the page then says AHCI mode is on
    EXPECT_FALSE(device->driverVersion().isEmpty());
  }
}

TEST_F(DeviceMachine, AnInboxNvmeReadsItsControllersPcieLink) {
  // Gen3 x4 negotiated on a Gen4 x4 link, as the controller's device properties say.
  const MutableDevice device = open(kStorHs855);
  ASSERT_FALSE(device.isNull());
  EXPECT_EQ(device->linkGeneration(), 3);
  EXPECT_EQ(device->pciInfo().currentLinkWidth, 4u);
  EXPECT_EQ(device->pciInfo().maxLinkSpeed, 4u);
  EXPECT_TRUE(device->linkSpeedText().startsWith(QStringLiteral("PCIe\u00AE 3.0 (4x"))) << device->linkSpeedText().toStdString();
  EXPECT_TRUE(device->maxLinkSpeedText().startsWith(QStringLiteral("PCIe\u00AE 4.0 (4x")))
      << device->maxLinkSpeedText().toStdString();
}

TEST_F(DeviceMachine, TheMakersNvmeKeepsItsStandardHealthWhenTheVendorLogFails) {
  // Without the vendor log the drive answers its read with Invalid Log Page.
  modifyDrive(kMakerNvme, [](sim::Json& drive) { drive.erase("vendorLogs"); });
  clearJournal(kMakerNvme);
  const MutableDevice device = open(kMakerNvme);
  ASSERT_FALSE(device.isNull());
  bool vendorLogRefused = false;
  for (const sim::Json& entry : journal(kMakerNvme)) {
    if (entry.value("opcode", -1) == 0x02 && entry.contains("cdw") && (entry["cdw"][10].get<uint32_t>() & 0xFF) == 0xC0)
      vendorLogRefused = vendorLogRefused || entry.value("status", 0) != 0;
  }
  ASSERT_TRUE(vendorLogRefused);
  // 339 K, 48 % used, 61 unsafe shutdowns: the drive's SMART / Health log.
  EXPECT_EQ(device->temperature(), 66);
  EXPECT_EQ(device->lifeLeft(), 52);
  EXPECT_EQ(device->unsafePowerLossCount(), 61);
  EXPECT_EQ(device->spareBelowThreshold(), 0);
  device->refreshSmart();
  EXPECT_EQ(device->temperature(), 66);
  EXPECT_EQ(device->lifeLeft(), 52);
}

TEST_F(DeviceMachine, AGp855sTemperatureFollowsTheHundredMinusRule) {
  constexpr Drive kGp855{"sata-gp855", "SIMF0105"};
  // A normalised value of 65 is 35 °C by the 100-minus rule, whatever the raw word says.
  modifyDrive(kGp855, [](sim::Json& drive) {
    drive["smart"]["attributes"] = sim::Json::parse(
        R"([{"id": 9, "flags": 50, "value": 99, "worst": 99, "raw": 410, "threshold": 0},
            {"id": 194, "flags": 34, "value": 65, "worst": 52, "raw": 50, "threshold": 0}])");
  });
  const MutableDevice device = open(kGp855);
  ASSERT_FALSE(device.isNull());
  EXPECT_EQ(device->temperature(), 35);
}

TEST_F(DeviceMachine, TestOverridesReplaceWhatTheDriveReports) {
  QSettings().setValue(QStringLiteral("Test__OverrideTemperature"), 77);
  const MutableDevice device = open(kSata);
  EXPECT_EQ(device->temperature(), 77);
}

TEST_F(DeviceMachine, PowerStatesAreReadAfreshEachTime) {
  const MutableDevice device = open(kStorQn7);
  ASSERT_EQ(device->powerStates().size(), 3);
  EXPECT_EQ(device->powerStates().front().text, QStringLiteral("0 :  Power (8.25W )"));
  EXPECT_EQ(device->powerState(), 0);
  EXPECT_EQ(device->powerStateText(), QStringLiteral("0 :  Power (8.25W )"));
  ASSERT_EQ(device->readPowerStates(), 0);
  ASSERT_EQ(device->readPowerStates(), 0);
  EXPECT_EQ(device->powerStates().size(), 3);
}

TEST_F(DeviceMachine, AnEmptyHandleShowsNothingAvailable) {
  const Device empty;
  EXPECT_TRUE(empty->uniqueId().isEmpty());
  EXPECT_TRUE(empty->model().isEmpty());
  EXPECT_EQ(empty->totalCapacity(), 0u);
  EXPECT_EQ(empty->lifeLeft(), -1);
  EXPECT_EQ(empty->temperature(), -1);
  EXPECT_FALSE(empty->hasTemperature());
  EXPECT_EQ(empty->powerState(), -1);
  EXPECT_EQ(empty->controllerId(), -1);
  EXPECT_EQ(empty->nvmeSecurityState(), 7);
  EXPECT_EQ(empty->tcgSecurityState(), 7);
  EXPECT_FALSE(empty->isSupported());
}

TEST_F(DeviceMachine, TwoObjectsOfOneDriveAreEqualHandles) {
  const MutableDevice first = open(kSata);
  const MutableDevice second = open(kSata);
  EXPECT_NE(first.data(), second.data());
  EXPECT_EQ(first, second);
  EXPECT_EQ(Device(first), Device(second));
  EXPECT_NE(Device(first), Device(open(kMakerNvme)));
  // The read-only handle and a writable one made from it share the object.
  const Device view(first);
  EXPECT_EQ(MutableDevice(view).data(), first.data());
}

TEST_F(DeviceMachine, DisksKeysNeverCollide) {
  const MutableDevice sata = open(kSata);
  const MutableDevice threeNamespaces = open(kInboxNvme);
  EXPECT_EQ(sata->diskKey(), 12);
  EXPECT_EQ(threeNamespaces->diskKey(), 3);
  // "" and a path are not disk 0; each drive gets a key of its own, the same every time.
  const int a = DiskKey::of(QString(), QStringLiteral("drive-a"));
  const int b = DiskKey::of(QString(), QStringLiteral("drive-b"));
  const int c = DiskKey::of(QStringLiteral("\\\\.\\Volume{1}"), QStringLiteral("drive-c"));
  EXPECT_GE(a, DiskKey::kFirstUnnumbered);
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  EXPECT_EQ(DiskKey::of(QString(), QStringLiteral("drive-a")), a);
  EXPECT_EQ(DiskKey::of(QStringLiteral("0"), QStringLiteral("drive-d")), 0);
  EXPECT_EQ(DiskKey::of(QStringLiteral("1,2"), QStringLiteral("drive-e")), 1);
}

TEST_F(DeviceMachine, AnUnopenableDriveHasUnknownHealthAndSaysWhy) {
  const MutableDevice device = open(kSata);
  ASSERT_EQ(device->temperature(), 42);
  unplug(kSata);
  device->refreshSmart();
  EXPECT_EQ(device->temperature(), -1);
  EXPECT_FALSE(device->hasTemperature());
  EXPECT_EQ(device->lifeLeft(), -1);
  EXPECT_NE(device->readSecurityWord(), 0);
  EXPECT_NE(device->refreshNamespaces(), 0);
  EXPECT_TRUE(device->isTrimAvailable());  // not known to lack it
  EXPECT_EQ(device->currentNamespaceId(), 0u);
  bool safe = true;
  EXPECT_FALSE(device->isSafeToErase(safe).succeeded());
  EXPECT_TRUE(safe);
}

}  // namespace

// The portable SATA drive's bridge on a drive without the SMART feature set: the drive
// shows no health at all, and its table keeps what it showed.
TEST_F(DeviceMachine, APortableSataDriveWithoutSmartShowsNoHealthAndKeepsItsTable) {
  constexpr Drive kPortable{"sata-qj355", "SIMF0107"};
  const MutableDevice device = open(kPortable);
  ASSERT_FALSE(device.isNull());
  ASSERT_TRUE(device->identity().isUsbSataBridge);
  ASSERT_TRUE(device->identity().smartSupported);
  ASSERT_GE(device->temperature(), 0);
  ASSERT_GE(device->unsafePowerLossCount(), 0);
  SmartAttributes& table = device->smartAttributes();
  const int rows = table.rowCount();
  ASSERT_GT(rows, 0);
  QStringList before;
  for (int row = 0; row < rows; ++row) before.append(table.index(row, 1).data().toString());

  modifyDrive(kPortable, [](sim::Json& drive) { drive["smart"]["supported"] = false; });
  clearJournal(kPortable);
  device->refreshSmart();

  const std::vector<std::pair<const char*, int>> values{
      {"lifeLeft", device->lifeLeft()},
      {"temperature", device->temperature()},
      {"outOfWarranty", device->outOfWarranty()},
      {"crcErrorCount", device->crcErrorCount()},
      {"unsafePowerLossCount", device->unsafePowerLossCount()},
      {"spareBelowThreshold", device->spareBelowThreshold()},
      {"temperatureCritical", device->temperatureCritical()},
      {"reliabilityDegraded", device->reliabilityDegraded()},
      {"readOnly", device->readOnly()}};
  for (const auto& [name, value] : values) EXPECT_EQ(value, -1) << name;
  EXPECT_FALSE(device->hasTemperature());
  ASSERT_EQ(table.rowCount(), rows);
  for (int row = 0; row < rows; ++row) EXPECT_EQ(table.index(row, 1).data().toString(), before[row]) << row;
  // The drive was asked who it is (and says: no SMART), and read no SMART data.
  bool identified = false;
  for (const sim::Json& entry : journal(kPortable)) {
    if (entry.value("kind", "") != "ata") continue;
    const int command = std::stoi(entry["in"].get<std::string>().substr(0, 2), nullptr, 16);
    EXPECT_NE(command, 0xB0) << entry.dump();
    identified = identified || command == 0xEC;
  }
  EXPECT_TRUE(identified);
}

// Two models share the ELHE2 firmware line and differ only in size. A drive whose size cannot
// be read is still shown with everything else it reports; only its firmware line stays unnamed.
TEST_F(DeviceMachine, AnElheDriveWhoseSizeCannotBeReadIsStillShown) {
  constexpr Drive kLarge{"m-qb3-elhe-large", "QB3ELHELARGE00000000"};
  constexpr Drive kSmall{"m-qb3-elhe-small", "QB3ELHESMALL00000000"};
  for (const Drive& drive : {kLarge, kSmall})
    modifyDrive(drive, [](sim::Json& d) { d["model"] = "VEDRIX-VANDERA X500"; });
  modifyDrive(kSmall, [](sim::Json& d) { d["tnvmcapHigh"] = 1; });  // a capacity past 64 bits

  const MutableDevice large = open(kLarge);
  ASSERT_FALSE(large.isNull());
  EXPECT_EQ(large->configId(), QStringLiteral("QB3f2_ELHE"));

  const MutableDevice small = open(kSmall);
  ASSERT_FALSE(small.isNull());
  EXPECT_TRUE(small->isValid());
  EXPECT_TRUE(small->isSupported());
  EXPECT_EQ(small->model(), QStringLiteral("VEDRIX-VANDERA X500"));
  EXPECT_EQ(small->firmwareRevision(), QStringLiteral("ELHE2A01"));
  EXPECT_EQ(small->serialNumber(), QStringLiteral("QB3ELHESMALL00000000"));
  EXPECT_TRUE(small->configId().isEmpty());
  EXPECT_TRUE(small->firmwareFileName().isEmpty());
}
