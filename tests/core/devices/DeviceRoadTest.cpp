// The whole road of drives, namespaces and volumes through the device model: another
// process changes the machine with simctl while the hotplug thread reports it, and the
// GUI thread sees what the device model tells it, in order. Also run under
// ThreadSanitizer (scripts/test-threads).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSet>
#include <cstdlib>

#include "DevicesTestSupport.h"
#include "ProfileSandbox.h"
#include "TestMachine.h"
#include "app/GlobalSettings.h"
#include "app/WorkerThread.h"
#include "common/LogCallback.h"
#include "device/DeviceImpl.h"
#include "devices/ActiveDeviceList.h"
#include "devices/WorkItemInitialScan.h"
#include "devices/WorkItemVolumeCapacityPoll.h"
#include "factory/StorageDeviceFactory.h"

using namespace qel::trestan;
using devices_test::Recorder;

namespace {

const QString kSata = "SIMF0101";              // SATA, volume S:
const QString kPortable = "FB8000000004";  // NVMe behind a USB bridge, volume P:
const QString kNvme = "HS855000000000000000";   // the maker's NVMe driver, namespace 1

class DeviceRoad : public ProfileSandbox {
 protected:
  void SetUp() override {
    ProfileSandbox::SetUp();
    machine = std::make_unique<testing_support::TestMachine>(description());
    worker = std::make_unique<WorkerThread>();
    worker->start();
    list = std::make_unique<ActiveDeviceList>(&settings);
    recorder.watch(list.get());
  }
  void TearDown() override {
    worker.reset();
    list.reset();
    machine.reset();
    ProfileSandbox::TearDown();
  }
  virtual std::string description() { return devices_test::threeDriveMachine(); }

  void simctl(const std::string& args) {
    const std::string cmd = testing_support::BuiltProgram("sim/tools/simctl").string() + " --machine " +
                            machine->folder().string() + " " + args + " >/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  void startInitialScan() {
    auto* scan = new WorkItemInitialScan(list.get());
    recorder.watch(scan);
    worker->enqueue(scan);
  }
  void poll() {
    auto* item = new WorkItemVolumeCapacityPoll(list->devices());
    recorder.watch(item);
    worker->enqueue(item);
  }
  MutableDevice drive(const QString& serial) const {
    for (const MutableDevice& d : list->devices()) {
      if (d->serialNumber() == serial) return d;
    }
    return MutableDevice();
  }
  bool hasNamespace(uint32_t id, uint64_t blocks) const {
    const MutableDevice d = drive(kNvme);
    if (d.isNull()) return false;
    for (const Namespace& ns : d->namespaces()) {
      if (ns.id == id && ns.blockCount == blocks && ns.attached) return true;
    }
    return false;
  }
  QStringList mountPaths(const QString& serial) const {
    QStringList out;
    const MutableDevice d = drive(serial);
    if (d.isNull()) return out;
    for (const Volume& v : d->volumes()) {
      out.append(v.mountPath());
      for (const std::string& other : v.record().otherMountPoints) out.append(QString::fromStdString(other));
    }
    return out;
  }

  std::unique_ptr<testing_support::TestMachine> machine;
  GlobalSettings settings;
  Recorder recorder;
  std::unique_ptr<WorkerThread> worker;
  std::unique_ptr<ActiveDeviceList> list;
};

TEST_F(DeviceRoad, EveryChangeAnotherProcessMakesReachesTheGuiThreadInOrder) {
  startInitialScan();
  // The scan's own phases, then the drives present, then their volumes and the end.
  EXPECT_EQ(recorder.take(21), (QStringList{
      "start 'Scanning network'", "progress 0", "progress 0", "progress 100", "stop",
      "start 'Detecting devices'", "progress 0", "progress 50", "progress 100", "stop",
      "start ''",
      "added " + kPortable, "progress 15", "added " + kSata, "progress 30", "added " + kNvme, "progress 45",
      "volumes " + kPortable, "volumes " + kSata, "stop", "InitialScanFinished"}));
  EXPECT_EQ(mountPaths(kSata), QStringList{"S:\\"});
  EXPECT_EQ(mountPaths(kPortable), QStringList{"P:\\"});
  EXPECT_EQ(list->devices().size(), 3);

  simctl("unplug sata-families-maker");
  EXPECT_EQ(recorder.take(1), QStringList{"removed " + kSata});
  EXPECT_EQ(list->devices().size(), 2);
  simctl("plug sata-families-maker");
  EXPECT_EQ(recorder.take(2), (QStringList{"added " + kSata, "volumes " + kSata}));

  simctl("unplug usb-p3-disk");
  EXPECT_EQ(recorder.take(1), QStringList{"removed " + kPortable});
  simctl("plug usb-p3-disk");
  EXPECT_EQ(recorder.take(2), (QStringList{"added " + kPortable, "volumes " + kPortable}));
  EXPECT_EQ(mountPaths(kPortable), QStringList{"P:\\"});

  simctl("unplug m-hs855-ns1");
  EXPECT_EQ(recorder.take(1), QStringList{"updated " + kNvme});
  simctl("plug m-hs855-ns1");
  EXPECT_EQ(recorder.take(1), QStringList{"updated " + kNvme});
  EXPECT_FALSE(hasNamespace(2, 8192));
  simctl("nvme-ns-create m-hs855 8192");
  EXPECT_EQ(recorder.take(1), QStringList{"updated " + kNvme});
  EXPECT_TRUE(hasNamespace(2, 8192));
  simctl("nvme-ns-delete m-hs855 2");
  EXPECT_EQ(recorder.take(1), QStringList{"updated " + kNvme});
  EXPECT_FALSE(hasNamespace(2, 8192));

  // A second mount path and its removal: the drive shows the volume as it is now.
  simctl("volume-mount S: T:\\\\");
  EXPECT_EQ(recorder.take(1), QStringList{"volumes " + kSata});
  EXPECT_TRUE(mountPaths(kSata).contains("T:\\")) << mountPaths(kSata).join(' ').toStdString();
  simctl("volume-unmount S: T:\\\\");
  EXPECT_EQ(recorder.take(1), QStringList{"volumes " + kSata});
  EXPECT_EQ(mountPaths(kSata), QStringList{"S:\\"});

  // A capacity change is not a hotplug event: the poll finds it.
  const Volume before = drive(kSata)->volumes().value(0);
  ASSERT_FALSE(before.isNull());
  const uint64_t total = before.totalBytes();
  simctl("volume-set S: usedBytes 1048576");
  poll();
  EXPECT_EQ(recorder.take(3), (QStringList{"capacities " + kNvme, "capacities " + kSata, "capacities " + kPortable}));
  EXPECT_EQ(before.totalBytes(), total);
  EXPECT_EQ(before.freeBytes(), total - 1048576);  // the handle taken before the poll sees it

  EXPECT_EQ(recorder.settle(), QStringList());
  EXPECT_TRUE(recorder.allOnGuiThread());
  EXPECT_EQ(recorder.initialScansFinished(), 1);
}

class DefaultMachineScan : public DeviceRoad {
 protected:
  std::string description() override { return devices_test::defaultMachine(); }
};

// Every drive the factory finds on the default machine is listed once, each arrival moves
// the progress on, and the scan ends once.
TEST_F(DefaultMachineScan, ListsEveryDriveOnce) {
  QStringList expected;
  for (auto it = qel::zazorucore::StorageDeviceFactory::GetIterator(qel::zazorucore::SilentLog); it.IsValid();
       it.Next()) {
    std::string path;
    if (it.CurrentPlatformPath(&path, qel::zazorucore::SilentLog) == 0) expected.append(QString::fromStdString(path));
  }
  ASSERT_GT(expected.size(), 7);

  list->registerHotplug();
  const QStringList seen = recorder.takeUntil("InitialScanFinished");
  ASSERT_FALSE(seen.isEmpty());
  EXPECT_EQ(seen.back(), "InitialScanFinished");

  QStringList listed;
  for (const MutableDevice& d : list->devices()) listed.append(d->uniqueId());
  EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()).size(), listed.size());
  QStringList sortedListed = listed, sortedExpected = expected;
  sortedListed.sort();
  sortedExpected.sort();
  EXPECT_EQ(sortedListed, sortedExpected);

  // 15, 30, ... 90, then 15 again, one step per drive; no drive announced twice.
  QStringList progress, added;
  for (const QString& r : seen) {
    if (r.startsWith("progress ")) progress.append(r);
    if (r.startsWith("added ")) added.append(r);
  }
  QStringList cycle;
  for (int i = 0, p = 0; i < expected.size(); ++i) {
    p = p + 15 >= 100 ? 15 : p + 15;
    cycle.append("progress " + QString::number(p));
  }
  EXPECT_EQ(progress, cycle);
  EXPECT_EQ(QSet<QString>(added.begin(), added.end()).size(), added.size());
  EXPECT_FALSE(added.isEmpty());
  EXPECT_EQ(seen.first(), "start ''");
  EXPECT_EQ(seen.mid(seen.size() - 2), (QStringList{"stop", "InitialScanFinished"}));
  EXPECT_TRUE(recorder.allOnGuiThread());
}

// A drive on the maker's NVMe driver that reports the largest namespace count there is:
// the scan walks the namespaces the drive lists and ends, with the drive and its namespace.
class HugeNamespaceCountScan : public DeviceRoad {
 protected:
  std::string description() override {
    sim::Json machine = sim::Json::parse(devices_test::threeDriveMachine());
    for (auto& [id, d] : machine["drives"].items())
      if (d.value("serial", std::string()) == kNvme.toStdString()) d["maxNamespaces"] = 0xFFFFFFFFu;
    return machine.dump();
  }
};

TEST_F(HugeNamespaceCountScan, TheScanEndsWithTheDrivesNamespace) {
  startInitialScan();
  const QStringList seen = recorder.takeUntil("InitialScanFinished");
  ASSERT_FALSE(seen.isEmpty());
  ASSERT_EQ(seen.back(), "InitialScanFinished");
  const MutableDevice d = drive(kNvme);
  ASSERT_FALSE(d.isNull());
  QList<uint32_t> ids;
  for (const Namespace& ns : d->namespaces()) ids.append(ns.id);
  EXPECT_EQ(ids, QList<uint32_t>{1});
}

}  // namespace
