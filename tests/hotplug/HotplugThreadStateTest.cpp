// The records of drives, namespaces and disks, and what each event reports.
#include <gtest/gtest.h>

#include "HotplugFakes.h"
#include "LogCapture.h"
#include "hotplug/HotplugThreadState.h"

using testing_support::LogCapture;

namespace {
using namespace hotplug_test;
namespace zc = qel::zazorucore;

// The single namespace has id 0 and its disk path equals the drive's interface path. The literal
// is split after \x19 because the a of ata0 is a hex digit and would otherwise be read into the
// escape.
DriveFacts Ata() {
  return {"ATA\x19" "ata0\x19", "\\\\?\\scsi#disk&ven_&prod_ata#1", "\\\\.\\PhysicalDrive0", 0,
          {{0, "ata-space", "\\\\?\\scsi#disk&ven_&prod_ata#1", 0}}};
}

// The port path differs from the disk paths the tests pass in, so a disk's removal and the port's
// removal can be told apart.
DriveFacts Nvme(std::vector<FakeNamespace> namespaces) {
  return {"QELNVMe\x19" "qel0\x19", "\\\\?\\pci#ven_1f9a#port", "\\\\.\\Scsi2:", 2, std::move(namespaces)};
}

// Each test gets a fresh fixture, and the source scripts no drives, so the records hold only what
// the test itself adds. The state is built from source, which therefore has to be declared before
// it.
struct StateTest : ::testing::Test {
  std::shared_ptr<ScriptedSource> source = std::make_shared<ScriptedSource>();
  LogCapture log;
  zc::HotplugThreadState state{source, LogCapture::Log};
};

TEST_F(StateTest, DiskOfAnUnknownDeviceReportsTheDeviceOnlyAndAKnownOneTheNamespace) {
  FakeDrive drive(Nvme({{1, "ns-1", "\\\\?\\disk#1", 4}, {2, "ns-2", "\\\\?\\disk#2", 5}}));
  // Asking for namespace 2 of an unrecorded drive records the whole drive, both namespaces and
  // both disks, but the change names only the device.
  zc::HotplugChange first = state.AddDiskOfDevice(drive, 2);
  EXPECT_EQ(first.devices, std::list<std::string>{drive.facts.platformPath});
  EXPECT_TRUE(first.namespaces.empty());
  ASSERT_EQ(state.devices.size(), 1u);
  EXPECT_EQ(state.devices.front().namespaces.size(), 2u);
  EXPECT_EQ(state.disks.size(), 2u);

  // Already recorded, reported all the same.
  zc::HotplugChange again = state.AddDiskOfDevice(drive, 2);
  // The device is known now, so id 2 is looked up among its namespaces and ns-2 is reported,
  // although the first call had already recorded it.
  EXPECT_TRUE(again.devices.empty());
  ASSERT_EQ(again.namespaces.size(), 1u);
  EXPECT_EQ(again.namespaces.front().uniqueId, "ns-2");
  EXPECT_EQ(again.namespaces.front().nsid, 2u);
  EXPECT_EQ(again.namespaces.front().storageDeviceId, drive.facts.platformPath);
}

TEST_F(StateTest, DiskWithoutNamespaceIdTakesNamespaceZeroOrReportsNothing) {
  FakeDrive ata(Ata());
  state.AddDevice(ata);
  // An id of -1 means the disk came without one and is looked up as namespace 0, which this drive
  // has.
  zc::HotplugChange change = state.AddDiskOfDevice(ata, -1);
  ASSERT_EQ(change.namespaces.size(), 1u);
  EXPECT_EQ(change.namespaces.front().nsid, 0u);

  FakeDrive nvme(Nvme({{1, "ns-1", "\\\\?\\disk#1", 4}}));
  state.AddDevice(nvme);
  // The same lookup fails here, since the only namespace has id 1: the change stays empty and the
  // log names the drive.
  EXPECT_TRUE(state.AddDiskOfDevice(nvme, -1).Empty());
  EXPECT_TRUE(log.Contains("0:Failed to get ns 0 of \\\\.\\Scsi2:\n"));
}

// One removed disk: the id its namespace carries, and whether losing it takes the whole device
// along.
struct RemovalCase {
  const char* name;
  uint32_t nsid;
  bool deviceGoes;
};

class DiskRemovalTest : public StateTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(DiskRemovalTest, NamespaceZeroTakesTheDeviceAnyOtherOnlyItsNamespace) {
  const RemovalCase c = GetParam();
  // Namespace 7 is the bystander: it shows whether a removal reached beyond the disk it named.
  FakeDrive drive(Nvme({{c.nsid, "ns-a", "\\\\?\\disk#a", 4}, {7, "ns-b", "\\\\?\\disk#b", 5}}));
  state.AddDevice(drive);
  zc::HotplugChange change = state.RemoveDisk("\\\\?\\disk#a");
  if (c.deviceGoes) {
    EXPECT_EQ(change.devices, std::list<std::string>{drive.facts.platformPath});
    EXPECT_TRUE(change.namespaces.empty());
    EXPECT_TRUE(state.devices.empty());
  } else {
    EXPECT_TRUE(change.devices.empty());
    ASSERT_EQ(change.namespaces.size(), 1u);
    EXPECT_EQ(change.namespaces.front().uniqueId, "ns-a");
    EXPECT_EQ(change.namespaces.front().nsid, c.nsid);
    ASSERT_EQ(state.devices.size(), 1u);
    EXPECT_EQ(state.devices.front().namespaces.count("ns-a"), 0u);
    EXPECT_EQ(state.devices.front().namespaces.count("ns-b"), 1u);
  }
  // Two disks were recorded and one is left in every case, even where the device record is gone.
  EXPECT_EQ(state.disks.size(), 1u);
}

// Only id 0 takes the device; 0xFFFFFFFF is handled like an ordinary id. The name becomes part of
// the test's name, so it must be unique and hold only characters valid there.
INSTANTIATE_TEST_SUITE_P(ByNamespaceId, DiskRemovalTest,
                         ::testing::Values(RemovalCase{"zero", 0, true}, RemovalCase{"one", 1, false},
                                           RemovalCase{"unknown", 0xFFFFFFFF, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StateTest, RemovingAnUnknownDiskLogsAndReportsNothing) {
  FakeDrive drive(Ata());
  state.AddDevice(drive);
  EXPECT_TRUE(state.RemoveDisk("\\\\?\\never#seen").Empty());
  EXPECT_TRUE(log.Contains("1:RemoveDisk(\\\\?\\never#seen) found nothing to remove\n"));
  EXPECT_EQ(state.devices.size(), 1u);
}

// A driver that gives no namespace ids reports the same id for each of them: every one
// must still be kept, and a disk's removal must name the namespace that disk showed.
TEST_F(StateTest, NamespacesSharingOneIdStayApartAndRemovalsNameTheirOwn) {
  FakeDrive drive(Nvme({{0xFFFFFFFF, "ns-first", "\\\\?\\disk#first", 4},
                        {0xFFFFFFFF, "ns-second", "\\\\?\\disk#second", 5}}));
  state.AddDevice(drive);
  ASSERT_EQ(state.devices.size(), 1u);
  EXPECT_EQ(state.devices.front().namespaces.size(), 2u);

  // The second goes first on purpose: a lookup by the shared id could just as well answer
  // ns-first.
  zc::HotplugChange second = state.RemoveDisk("\\\\?\\disk#second");
  ASSERT_EQ(second.namespaces.size(), 1u);
  EXPECT_EQ(second.namespaces.front().uniqueId, "ns-second");
  zc::HotplugChange first = state.RemoveDisk("\\\\?\\disk#first");
  ASSERT_EQ(first.namespaces.size(), 1u);
  EXPECT_EQ(first.namespaces.front().uniqueId, "ns-first");
  // Losing its last namespace this way leaves the device recorded, with an empty set.
  EXPECT_TRUE(state.devices.front().namespaces.empty());
}

TEST_F(StateTest, PortRemovalDropsTheDeviceThatOwnsThePortAndRecordsKeepLowerCaseNames) {
  DriveFacts facts = Nvme({{1, "ns-1", "\\\\?\\SCSI#Disk#1", 4}});
  // Port and disk are given in mixed case, while the removals below use lower case.
  facts.interfacePath = "\\\\?\\PCI#VEN_1F9A#Port";
  FakeDrive drive(facts);
  state.AddDevice(drive);
  // One digit off, 1f9b against 1f9a, so no device owns this port and nothing changes.
  EXPECT_TRUE(state.RemovePort("\\\\?\\pci#ven_1f9b#port").Empty());
  EXPECT_EQ(state.disks.front().diskPath, "\\\\?\\scsi#disk#1");
  zc::HotplugChange change = state.RemovePort("\\\\?\\pci#ven_1f9a#port");
  EXPECT_EQ(change.devices, std::list<std::string>{facts.platformPath});
  EXPECT_TRUE(state.devices.empty());
}

TEST_F(StateTest, TheSameDeviceIsRecordedOnce) {
  FakeDrive drive(Ata());
  EXPECT_EQ(state.AddStorageDevice(drive).devices.size(), 1u);
  // Unlike AddDiskOfDevice, which reports a known namespace again, adding a known device yields an
  // empty change.
  EXPECT_TRUE(state.AddStorageDevice(drive).Empty());
  EXPECT_EQ(state.devices.size(), 1u);
}

}  // namespace
