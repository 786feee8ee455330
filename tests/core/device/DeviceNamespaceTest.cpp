// NVMe namespaces through the drive object on the maker's driver, checked against the
// emulated controller's own namespace list, and the drive's volumes.
#include <gtest/gtest.h>

#include <list>
#include <map>

#include "DeviceMachine.h"
#include "common/Status.h"
#include "device/DeviceImpl.h"
#include "common/LogCallback.h"
#include "os/OSUtils.h"

using namespace qel::trestan;
using namespace qel::zazorucore;

namespace {

// nsid to the controllers it is attached to, as the emulated drive keeps them.
std::map<uint32_t, std::vector<uint16_t>> controllerState() {
  const sim::Json drive =
      sim::Machine::Current().Read([](const sim::Json& m) { return m["drives"][DeviceMachine::kMakerNvme.id]; });
  std::map<uint32_t, std::vector<uint16_t>> state;
  for (const sim::Json& ns : drive.value("namespaces", sim::Json::array())) {
    std::vector<uint16_t> controllers;
    for (const sim::Json& id : ns.value("controllers", sim::Json::array())) controllers.push_back(id.get<uint16_t>());
    state[ns.value("nsid", 0u)] = controllers;
  }
  return state;
}

bool sawOpcode(const std::vector<sim::Json>& entries, int opcode) {
  for (const sim::Json& e : entries) {
    if (e.value("queue", "") == "admin" && e.value("opcode", -1) == opcode) return true;
  }
  return false;
}

class DeviceNamespaces : public DeviceMachine {
 protected:
  void SetUp() override {
    DeviceMachine::SetUp();
    device = open(kMakerNvme);
    ASSERT_FALSE(device.isNull());
    ASSERT_EQ(device->controllerId(), 1);
  }
  MutableDevice device;
};

TEST_F(DeviceNamespaces, ReadsTheListOnceAndReportsOnlyChanges) {
  ASSERT_EQ(device->refreshNamespaces(), 1);
  const QList<Namespace> list = device->namespaces();
  // Every id up to the controller's namespace count; only the first is in use.
  ASSERT_EQ(list.size(), 8);
  for (qsizetype i = 1; i < list.size(); ++i) EXPECT_FALSE(list[i].attached) << i;
  EXPECT_EQ(list[0].id, 1u);
  EXPECT_TRUE(list[0].attached);
  EXPECT_EQ(list[0].driveName, QStringLiteral("Drive 6"));
  EXPECT_GT(list[0].blockCount, 0u);
  EXPECT_EQ(device->refreshNamespaces(), 0);
  EXPECT_EQ(device->diskNumbers(), QStringLiteral("6"));
}

TEST_F(DeviceNamespaces, DetachAttachDeleteCreate) {
  const int controller = device->controllerId();
  ASSERT_EQ(device->detachNamespace(1, controller), STATUS_SUCCESS);
  EXPECT_TRUE(controllerState().at(1).empty());
  ASSERT_EQ(device->refreshNamespaces(), 1);
  ASSERT_FALSE(device->namespaces().isEmpty());
  EXPECT_FALSE(device->namespaces()[0].attached);
  EXPECT_EQ(device->namespaces()[0].blockCount, 0u);
  EXPECT_TRUE(device->namespaces()[0].driveName.isEmpty());

  ASSERT_EQ(device->attachNamespace(1, controller), STATUS_SUCCESS);
  EXPECT_EQ(controllerState().at(1), std::vector<uint16_t>{1});

  ASSERT_EQ(device->deleteNamespace(1, true), STATUS_SUCCESS);
  EXPECT_TRUE(controllerState().empty());
  uint32_t created = 0;
  ASSERT_EQ(device->createNamespace(2048, 0, 0, 0, &created), STATUS_SUCCESS);
  EXPECT_EQ(created, 1u);
  // A new namespace is attached by the caller, not by create.
  EXPECT_TRUE(controllerState().at(created).empty());
  ASSERT_EQ(device->attachNamespace(created, controller), STATUS_SUCCESS);
  EXPECT_EQ(controllerState().at(created), std::vector<uint16_t>{1});
}

TEST_F(DeviceNamespaces, OutOfRangeArgumentsAndUnknownIdsSendNothing) {
  clearJournal(kMakerNvme);
  uint32_t created = 0;
  EXPECT_EQ(device->createNamespace(2048, 17, 0, 0, &created), STATUS_BAD_ARGUMENT);
  EXPECT_EQ(device->createNamespace(2048, 0, 4, 0, &created), STATUS_BAD_ARGUMENT);
  EXPECT_EQ(device->deleteNamespace(99, true), STATUS_UNKNOWN_NAMESPACE);
  EXPECT_EQ(device->detachNamespace(99, 1), STATUS_UNKNOWN_NAMESPACE);
  EXPECT_EQ(device->attachNamespace(99, 1), STATUS_UNKNOWN_NAMESPACE);
  const std::vector<sim::Json> entries = journal(kMakerNvme);
  EXPECT_FALSE(sawOpcode(entries, 0x0D));
  EXPECT_FALSE(sawOpcode(entries, 0x15));
  EXPECT_EQ(controllerState().size(), 1u);
}

TEST_F(DeviceMachine, NamespaceCommandsAreNvmeOnly) {
  const MutableDevice sata = open(kSata);
  uint32_t created = 0;
  EXPECT_EQ(sata->createNamespace(2048, 0, 0, 0, &created), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_EQ(sata->deleteNamespace(1, false), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_EQ(sata->attachNamespace(1, 1), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_EQ(sata->detachNamespace(1, 1), STATUS_OPERATION_NOT_SUPPORTED);
}

std::list<VolumeInfo> machineVolumes() {
  std::list<VolumeInfo> volumes;
  EXPECT_EQ(OSUtils::GetAllVolumes(volumes, SilentLog), 0);
  return volumes;
}

TEST_F(DeviceMachine, AnInboxDriveShowsEveryActiveNamespaceWithItsSize) {
  const MutableDevice device = open(kInboxNvme);
  ASSERT_FALSE(device.isNull());
  ASSERT_EQ(device->refreshNamespaces(), 1);
  const QList<Namespace> list = device->namespaces();
  // The controller's three active namespaces, each on a disk of its own.
  const sim::Json drive = driveState(kInboxNvme);
  ASSERT_EQ(list.size(), 3);
  for (qsizetype i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list[i].id, static_cast<uint32_t>(i + 1));
    EXPECT_EQ(list[i].blockCount * list[i].blockSize, drive["namespaces"][i]["blocks"].get<uint64_t>() * 512);
    EXPECT_EQ(list[i].driveName, QStringLiteral("Drive %1").arg(3 + i));
  }
}

// The controller has lost namespace 1 while Windows still shows its disk: the read is
// incomplete, the list stays as it was, and the disk numbers are those read now.
TEST_F(DeviceMachine, AnIncompleteNamespaceReadKeepsTheListAndRewritesTheDiskNumbers) {
  const MutableDevice device = open(kInboxNvme);
  ASSERT_EQ(device->refreshNamespaces(), 1);
  ASSERT_EQ(device->diskNumbers(), QStringLiteral("3,4,5"));
  const QList<Namespace> before = device->namespaces();
  modifyDrive(kInboxNvme, [](sim::Json& d) { d["namespaces"].erase(0); });
  EXPECT_NE(device->refreshNamespaces(), 0);
  EXPECT_EQ(device->namespaces(), before);
  EXPECT_EQ(device->diskNumbers(), QStringLiteral("4,5"));
}

// Every namespace read writes the unallocated capacity as the drive's answer leaves it: an
// in-box drive whose Identify fails shows none left, not the value of the read before.
TEST_F(DeviceMachine, EachNamespaceReadRewritesTheUnallocatedCapacity) {
  const MutableDevice device = open(kInboxNvme);
  ASSERT_FALSE(device.isNull());
  device->refreshNamespaces();
  ASSERT_GT(device->unallocatedCapacity(), 0u);
  std::shared_ptr<StorageDevice> drive;
  ASSERT_EQ(device->openStorageDevice(drive), STATUS_SUCCESS);
  modifyDrive(kInboxNvme, [](sim::Json& d) {
    d["faults"].push_back({{"on", "nvme:0x06"}, {"action", "windows-error"}, {"error", 1}, {"count", 1}});
  });
  device->readNamespaces(*drive);
  EXPECT_EQ(device->unallocatedCapacity(), 0u);
}

TEST_F(DeviceMachine, KeepsTheMachinesVolumesThatLieOnTheDrive) {
  const MutableDevice device = open(kInboxNvme);
  QList<Volume> all;
  for (const VolumeInfo& info : machineVolumes()) all.append(Volume::fromRecord(info));
  ASSERT_EQ(device->refreshVolumes(all), 1);
  QStringList mounted;
  for (const Volume& v : device->volumes()) mounted.append(v.mountPath());
  mounted.sort();
  // F: on the first namespace's disk, G: on the second's; the third holds none.
  EXPECT_EQ(mounted, (QStringList{QStringLiteral("F:\\"), QStringLiteral("G:\\")}));
  EXPECT_EQ(device->refreshVolumes(all), 0);
  EXPECT_EQ(device->refreshVolumeCapacities(), 0);
  // Copies share the record: the capacities read through the drive are seen in the list.
  for (const Volume& v : all) {
    if (v.mountPath() == QStringLiteral("F:\\")) {
      EXPECT_GT(v.totalBytes(), 0u);
      EXPECT_EQ(v.displayName(), QStringLiteral("F:\\ Projects"));
    }
  }
  EXPECT_EQ(device->refreshVolumes({}), 1);
  EXPECT_TRUE(device->volumes().isEmpty());
}

}  // namespace
