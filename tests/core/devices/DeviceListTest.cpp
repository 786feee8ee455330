// The device list (which drives are listed and announced), the driver list and the
// driver record, over drive objects of the default machine.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <atomic>
#include <thread>

#include "device/DeviceMachine.h"
#include "app/GlobalSettings.h"
#include "device/DeviceImpl.h"
#include "devices/DeviceList.h"
#include "devices/DriverList.h"
#include "update/Driver.h"

using namespace qel::trestan;

namespace {

// Covers three layers: which drives the device list holds and announces, how driver records are
// recognised and shared, and how the driver list merges drives that use the same driver. Holding a
// drive and announcing it are separate: the list takes in each drive once, but signals only those
// that the settings and the drive's support allow. Driver handles are copies over one shared
// record, so a version written through one handle is seen through the others, including the entry
// in the driver list.
constexpr DeviceMachine::Drive kForeignSata{"sata-foreign", "SIMF0100"};  // another maker's drive
// Uses the same driver as kMakerNvme, which the driver list test needs and asserts before it
// starts.
constexpr DeviceMachine::Drive kOtherQelNvme{"m-hs855", "HS855000000000000000"};

class DeviceListTest : public DeviceMachine {
 protected:
  GlobalSettings settings;
};

TEST_F(DeviceListTest, ADriveIsListedOnceAndTheFirstObjectIsKept) {
  DeviceList list(&settings);
  QSignalSpy added(&list, &DeviceList::deviceAdded);
  const MutableDevice first = open(kSata);
  const MutableDevice second = open(kSata);  // a second object of the same drive
  ASSERT_NE(first.data(), second.data());
  list.add(first);
  list.add(second);
  ASSERT_EQ(list.devices().size(), 1);
  EXPECT_EQ(list.devices().first().data(), first.data());
  EXPECT_EQ(added.count(), 1);
}

TEST_F(DeviceListTest, AnnouncesTheMakersSupportedDrivesAndOthersOnlyWhenSwitchedOn) {
  const MutableDevice maker = open(kSata);
  const MutableDevice foreign = open(kForeignSata);
  const MutableDevice unlisted = open(kMakerNvme);  // the maker's, but not of a retail model
  ASSERT_TRUE(maker->isSupported());
  ASSERT_FALSE(foreign->isSupported());
  ASSERT_FALSE(unlisted->isSupported());
  const struct {
    // A reference to one of the handles above, which outlive the table.
    const MutableDevice& device;
    bool thirdParty, shown, announced;
  } cases[] = {
      {maker, false, true, true},    {maker, true, true, true},
      {foreign, false, false, false}, {foreign, true, true, true},
      {unlisted, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device->model().toStdString() + (c.thirdParty ? " (other makers on)" : ""));
    EXPECT_EQ(DeviceList::isShown(*c.device, c.thirdParty), c.shown);
    EXPECT_EQ(DeviceList::isAnnounced(*c.device, c.thirdParty), c.announced);
    settings.supportThirdPartyDevices = c.thirdParty;
    // A new list for each row, since a drive already held would not be announced again.
    DeviceList list(&settings);
    QSignalSpy added(&list, &DeviceList::deviceAdded);
    list.add(c.device);
    EXPECT_EQ(list.devices().size(), 1);  // listed, announced or not
    EXPECT_EQ(added.count(), c.announced ? 1 : 0);
  }
}

TEST_F(DeviceListTest, OnlyAnAnnouncedDriveIsAnnouncedAsRemoved) {
  DeviceList list(&settings);
  QSignalSpy added(&list, &DeviceList::deviceAdded);
  QSignalSpy removed(&list, &DeviceList::deviceRemoved);
  const MutableDevice maker = open(kSata);
  const MutableDevice foreign = open(kForeignSata);
  list.add(maker);
  list.add(foreign);
  ASSERT_EQ(added.count(), 1);

  // The drive leaves the list silently, because its arrival was never signalled.
  list.remove(foreign->uniqueId());
  EXPECT_EQ(removed.count(), 0);  // the rest of the program never heard of it
  EXPECT_EQ(list.devices().size(), 1);
  list.remove(maker->uniqueId().toLower());  // ids compare exactly
  EXPECT_EQ(list.devices().size(), 1);
  list.remove(maker->uniqueId());
  ASSERT_EQ(removed.count(), 1);
  // The signal carries a handle to the very object that was listed, so receivers can match it by
  // pointer.
  EXPECT_EQ(removed.at(0).at(0).value<Device>().data(), maker.data());
  EXPECT_TRUE(list.devices().isEmpty());
  EXPECT_TRUE(list.list().isEmpty());
  // Removing a drive that is already gone does nothing and sends no second signal.
  list.remove(maker->uniqueId());
  EXPECT_EQ(removed.count(), 1);
}

TEST(DriverRecord, TellsTheMakersDriversByTheirServiceNames) {
  const struct {
    const char* name;
    bool vendor;
  } cases[] = {
      {"qelnvme.sys", true}, {"qelpcie", true},    {"oem12_qel10xx.sys", true}, {"hs855nvme.sys", true},
      {"QELNVME.SYS", false}, {"stornvme.sys", false}, {"storahci", false},       {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Driver::isVendorDriver(c.name), c.vendor) << c.name;
}

TEST(DriverRecord, CopiesShareOneRecordThatOneThreadWritesWhileAnotherReads) {
  const Driver stored("qelnvme.sys", "1.0", false);
  // Copying the handle does not copy the record, so the writer and the reader below work on the
  // same data.
  Driver copy = stored;
  EXPECT_TRUE(copy.sharesRecordWith(stored));
  std::atomic<bool> reading{false}, done{false};
  std::thread writer([&] {
    while (!reading) std::this_thread::yield();  // the writes overlap the reads
    for (int i = 0; i < 2000; ++i) copy.setVersion(QString::number(i));
    done = true;
  });
  int reads = 0;
  reading = true;
  // The body runs before the condition is tested, so there is at least one read even if the writer
  // has already finished.
  do {
    const QString version = stored.version();
    EXPECT_FALSE(version.isEmpty());
    ++reads;
  } while (!done);
  writer.join();
  // The loop's last write, 1999, is certain to be visible once the writer has been joined.
  EXPECT_EQ(stored.version(), "1999");
  EXPECT_GT(reads, 0);
  EXPECT_FALSE(stored.isResetRequired());
  // Set through the copy and seen through the const original, so the reset flag is part of the
  // shared record as well.
  copy.setResetRequired();
  EXPECT_TRUE(stored.isResetRequired());
}

TEST_F(DeviceListTest, DriverListKeepsOneEntryPerVendorDriverWithTheLatestVersion) {
  const MutableDevice first = open(kMakerNvme);
  const MutableDevice second = open(kOtherQelNvme);
  const MutableDevice sata = open(kSata);
  // These conditions make the test meaningful: both drives must share one vendor driver, and the
  // second must have a version to hand over.
  ASSERT_EQ(first->driverName(), second->driverName());
  ASSERT_TRUE(Driver::isVendorDriver(first->driverName()));
  ASSERT_FALSE(second->driverVersion().isEmpty());

  DriverList drivers;
  drivers.addDevice(Device(first));
  Driver stored;
  ASSERT_TRUE(drivers.find(first->driverName(), stored));
  EXPECT_EQ(stored.name(), first->driverName());
  // A version no drive reports serves as a mark: it shows that find returns the listed record, and
  // that adding the second drive overwrites it.
  stored.setVersion("0.0");  // the handle shares the listed record
  Driver again;
  ASSERT_TRUE(drivers.find(first->driverName(), again));
  EXPECT_EQ(again.version(), "0.0");

  drivers.addDevice(Device(second));
  EXPECT_EQ(stored.version(), second->driverVersion());
  Driver later;
  ASSERT_TRUE(drivers.find(first->driverName(), later));
  // The entry was updated in place, so handles given out earlier stay valid and current.
  EXPECT_TRUE(later.sharesRecordWith(stored));

  drivers.addDevice(Device(sata));
  Driver none("untouched", "9", false);
  // The SATA drive's driver is not the maker's, so it was not listed, and a failed find leaves the
  // caller's handle as it was.
  EXPECT_FALSE(drivers.find(sata->driverName(), none));
  EXPECT_EQ(none.name(), "untouched");
}

}  // namespace
