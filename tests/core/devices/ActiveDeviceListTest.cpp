// The active device list and its listener, with the test playing the device layer's
// hotplug thread, and the volume capacity poll.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <list>

#include "DevicesTestSupport.h"
#include "device/DeviceMachine.h"
#include "app/GlobalSettings.h"
#include "common/LogCallback.h"
#include "device/DeviceImpl.h"
#include "devices/ActiveDeviceList.h"
#include "devices/WorkItemVolumeCapacityPoll.h"
#include "os/OSUtils.h"

using namespace qel::trestan;
using qel::zazorucore::VolumeInfo;

namespace {

// Calls the list's listener directly with arrivals, removals and volume events, and compares the
// announcements as an ordered list of short texts. The recorder watches the list from its
// creation, and each look at the record also empties it, so an expectation covers only what
// happened since the last look. Volume events that come before the end of the initial scan are
// held back, which is why most tests end the scan before they go on. The capacity poll is run in
// the same way, as a work item called on the test's own thread.
constexpr DeviceMachine::Drive kForeignSata{"sata-foreign", "SIMF0100"};
const QString kSataSerial = "SIMF0101";

class ActiveDeviceListTest : public DeviceMachine {
 protected:
  void SetUp() override {
    DeviceMachine::SetUp();
    list = std::make_unique<ActiveDeviceList>(&settings);
    recorder.watch(list.get());
  }
  void TearDown() override {
    // The list goes first, while the emulated machine and the settings it points to still exist.
    list.reset();
    DeviceMachine::TearDown();
  }
  void add(const Drive& drive) { list->listener().DeviceAdded(platformPath(drive).c_str()); }
  void remove(const Drive& drive) { list->listener().DeviceRemoved(platformPath(drive).c_str()); }
  // Returns the machine's own record of a volume. An unknown mount point is recorded as a failure,
  // but the test carries on with an empty record.
  static VolumeInfo volumeAt(const char* mountPoint) {
    std::list<VolumeInfo> infos;
    qel::zazorucore::OSUtils::GetAllVolumes(infos, qel::zazorucore::SilentLog);
    for (const VolumeInfo& info : infos) {
      if (info.mountPoint == mountPoint) return info;
    }
    ADD_FAILURE() << "no volume at " << mountPoint;
    return VolumeInfo();
  }
  QStringList poll(const QList<MutableDevice>& devices) {
    auto* item = new WorkItemVolumeCapacityPoll(devices);
    recorder.watch(item);
    // Called directly instead of through a thread pool, so the poll has finished before the record
    // is read.
    item->run();
    delete item;
    return recorder.settle(std::chrono::milliseconds(0));
  }
  // Also used without its result, to drop the announcements of a test's preparation.
  QStringList seen() { return recorder.settle(std::chrono::milliseconds(0)); }

  GlobalSettings settings;
  devices_test::Recorder recorder;
  devices_test::CoreLogCapture log;
  std::unique_ptr<ActiveDeviceList> list;
};

TEST_F(ActiveDeviceListTest, EachArrivalOfTheInitialScanMovesTheProgressOn) {
  // Seven arrivals, one of them a drive reported twice.
  for (const Drive& d : {kSata, kSata, kForeignSata, kMakerNvme, kSystemSata, kInboxNvme, kSas}) add(d);
  list->listener().InitialScanDone();
  // Each arrival adds 15, even the repeated drive and those not announced. Six arrivals reach 90;
  // a seventh would make 105, so the progress starts again at 15.
  EXPECT_EQ(seen(), (QStringList{"added " + kSataSerial, "progress 15", "progress 30", "progress 45", "progress 60",
                                 "progress 75", "added " + QString(kInboxNvme.serial), "progress 90", "progress 15",
                                 "stop", "InitialScanFinished"}));
  // The repeated drive is held once, and drives that were not announced are still in the list.
  EXPECT_EQ(list->devices().size(), 6);
  EXPECT_TRUE(log.contains("info:Initial device scan done"));
  // After the scan, an arrival moves no progress.
  remove(kSata);
  add(kSata);
  EXPECT_EQ(seen(), (QStringList{"removed " + kSataSerial, "added " + kSataSerial}));
  EXPECT_TRUE(log.contains("info:Removed device " + kSataSerial));
}

TEST_F(ActiveDeviceListTest, VolumesGoToTheirDrivesOnlyOnceTheInitialScanHasEnded) {
  const VolumeInfo archive = volumeAt("S:\\");  // on kSata
  // The same volume by name, only without its mount path.
  VolumeInfo unmounted = archive;
  unmounted.mountPoint.clear();

  add(kSata);
  list->listener().VolumeAdded(archive);
  EXPECT_EQ(seen(), (QStringList{"added " + kSataSerial, "progress 15"}));
  EXPECT_TRUE(list->devices().first()->volumes().isEmpty());  // collected, not yet assigned
  list->listener().InitialScanDone();
  EXPECT_EQ(seen(), (QStringList{"volumes " + kSataSerial, "stop", "InitialScanFinished"}));
  EXPECT_EQ(list->devices().first()->volumes().value(0).mountPath(), "S:\\");

  // A volume is removed by its volume name, not by its mount path.
  list->listener().VolumeRemoved(archive.volumeName.c_str());
  EXPECT_EQ(seen(), QStringList{"volumes " + kSataSerial});
  EXPECT_TRUE(list->devices().first()->volumes().isEmpty());
  // An added volume without a mount path is not listed; the same volume changed is.
  list->listener().VolumeAdded(unmounted);
  EXPECT_EQ(seen(), QStringList());
  list->listener().VolumeChanged(unmounted);
  EXPECT_EQ(seen(), QStringList{"volumes " + kSataSerial});
  // Mounted again: the drive shows the new description of the same volume.
  list->listener().VolumeChanged(archive);
  EXPECT_EQ(seen(), QStringList{"volumes " + kSataSerial});
  EXPECT_EQ(list->devices().first()->volumes().value(0).mountPath(), "S:\\");
  list->listener().VolumeChanged(archive);  // described alike: nothing changed
  EXPECT_EQ(seen(), QStringList());
}

TEST_F(ActiveDeviceListTest, EventsForDrivesItDoesNotKnowChangeNothing) {
  add(kSata);
  list->listener().InitialScanDone();
  // Empties the record, so the check below sees only what the unknown events cause.
  seen();
  list->listener().NamespaceAdded("ns", "no such drive", 3);
  list->listener().NamespaceRemoved("ns", "no such drive", 3);
  list->listener().DeviceRemoved("no such drive");
  // A change event for a known drive is logged but announces nothing.
  list->listener().DeviceChanged(platformPath(kSata).c_str());
  list->listener().DeviceAdded("not a platform path");
  // A namespace event of a drive whose namespaces did not change.
  list->listener().NamespaceAdded("ns", platformPath(kSata).c_str(), 1);
  EXPECT_EQ(seen(), QStringList());
  EXPECT_EQ(list->devices().size(), 1);
  EXPECT_TRUE(log.contains("warning:unknown: no such drive"));
  EXPECT_TRUE(log.contains("info:Namespace 3 added to no such drive"));
  EXPECT_TRUE(log.contains("info:deviceChanged: " + QString::fromStdString(platformPath(kSata))));
}

TEST_F(ActiveDeviceListTest, OtherMakersDrivesAreShownWhenSwitchedOnButNotPolled) {
  settings.supportThirdPartyDevices = true;
  add(kForeignSata);
  add(kSata);
  list->listener().InitialScanDone();
  // value(0) gives a null handle if the list is empty, so the assertion below fails cleanly where
  // first() would not.
  const MutableDevice foreign = list->devices().value(0);
  ASSERT_FALSE(foreign.isNull());
  // Another maker's drive has its serial read as well, so two of one model stay apart.
  EXPECT_FALSE(foreign->serialNumber().isEmpty());
  EXPECT_EQ(seen(), (QStringList{"added " + foreign->serialNumber(), "progress 15", "added " + kSataSerial, "progress 30",
                                 "stop", "InitialScanFinished"}));

  EXPECT_EQ(poll({}), QStringList());
  // Neither an empty list nor one with only another maker's drive announces capacities; in the
  // full list only the maker's drive does.
  EXPECT_EQ(poll({foreign}), QStringList());
  EXPECT_EQ(poll(list->devices()), QStringList{"capacities " + kSataSerial});
}

TEST_F(ActiveDeviceListTest, TheCapacityPollRefreshesTheVolumesInPlace) {
  add(kSata);
  list->listener().VolumeAdded(volumeAt("S:\\"));
  list->listener().InitialScanDone();
  seen();
  // A copy taken before the poll. It shares its record with the drive's volume, so new figures
  // must show up here without fetching the list again.
  const Volume shown = list->devices().first()->volumes().value(0);
  const uint64_t total = shown.totalBytes();
  sim::Machine::Current().Modify([](sim::Json& m) {
    for (sim::Json& v : m["volumes"]) {
      // 8 << 20 is 8388608 bytes in use, so the free space expected below is the total less that
      // amount.
      if (v.value("label", std::string()) == "Archive") v["usedBytes"] = 8 << 20;
    }
  });
  EXPECT_EQ(poll(list->devices()), QStringList{"capacities " + kSataSerial});
  EXPECT_EQ(shown.freeBytes(), total - (8 << 20));
}

}  // namespace
