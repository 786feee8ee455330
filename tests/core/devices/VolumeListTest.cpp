// The machine-wide volume list and the volume handle's display name and shared record.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <list>

#include "device/DeviceMachine.h"
#include "common/LogCallback.h"
#include "devices/AllVolumesList.h"
#include "os/OSUtils.h"

using namespace qel::trestan;
using qel::zazorucore::VolumeInfo;

namespace {

class VolumeListTest : public DeviceMachine {};

// Makes a record by hand, without asking the machine. A null label leaves LABEL out altogether,
// and NT_NAME is the same in every record, so volumes differ here by name and mount point.
VolumeInfo record(const char* name, const char* mountPoint, const char* label = nullptr) {
  VolumeInfo info;
  info.volumeName = name;
  info.mountPoint = mountPoint;
  if (label) info.properties["LABEL"] = label;
  info.properties["NT_NAME"] = "\\Device\\HarddiskVolume9";
  return info;
}

// Joins name and mount path, so one comparison checks which volumes are listed, where they are
// mounted and in what order.
QStringList names(const QList<Volume>& volumes) {
  QStringList out;
  for (const Volume& v : volumes) out.append(v.volumeName() + " " + v.mountPath());
  return out;
}

TEST_F(VolumeListTest, OneEntryPerVolumeNameTheNewestLast) {
  AllVolumesList list;
  QSignalSpy added(&list, &AllVolumesList::volumeAdded);
  QSignalSpy removed(&list, &AllVolumesList::volumeRemoved);
  const Volume a = Volume::fromRecord(record("\\\\?\\Volume{a}\\", "D:\\"));
  const Volume b = Volume::fromRecord(record("\\\\?\\Volume{b}\\", "E:\\"));
  list.addDeviceVolumes(a);
  list.addDeviceVolumes(b);
  // Adding a listed volume again moves it to the end: a, b becomes b, a.
  list.addDeviceVolumes(a);  // the same handle again
  EXPECT_EQ(names(list.volumeList()), (QStringList{"\\\\?\\Volume{b}\\ E:\\", "\\\\?\\Volume{a}\\ D:\\"}));
  // A new record of volume b (mounted elsewhere) replaces the entry and moves it last.
  list.addDeviceVolumes(Volume::fromRecord(record("\\\\?\\Volume{b}\\", "F:\\")));
  EXPECT_EQ(names(list.volumeList()), (QStringList{"\\\\?\\Volume{a}\\ D:\\", "\\\\?\\Volume{b}\\ F:\\"}));
  // The signal comes for each of the four adds, a, b, a and the new b, whether the entry was new
  // or replaced one. Replacing does not count as a removal, as the zero count below shows.
  EXPECT_EQ(added.count(), 4);
  list.addDeviceVolumes(Volume());  // no record: nothing to list
  EXPECT_EQ(list.volumeList().size(), 2);

  list.removeVolume("\\\\?\\Volume{A}\\");  // names compare exactly
  EXPECT_EQ(removed.count(), 0);
  list.removeVolume("\\\\?\\Volume{a}\\");
  ASSERT_EQ(removed.count(), 1);
  EXPECT_EQ(removed.at(0).at(0).toString(), "\\\\?\\Volume{a}\\");
  EXPECT_EQ(names(list.volumeList()), QStringList{"\\\\?\\Volume{b}\\ F:\\"});
}

// The blank is written even when one side is missing: no label leaves it at the end, no mount path
// leaves it at the front. Code that compares display names must not expect them trimmed.
TEST_F(VolumeListTest, DisplayNameIsTheMountPathABlankAndTheLabel) {
  EXPECT_EQ(Volume::fromRecord(record("\\\\?\\Volume{a}\\", "D:\\", "Data")).displayName(), "D:\\ Data");
  EXPECT_EQ(Volume::fromRecord(record("\\\\?\\Volume{a}\\", "D:\\")).displayName(), "D:\\ ");
  EXPECT_EQ(Volume::fromRecord(record("\\\\?\\Volume{a}\\", "", "Data")).displayName(), " Data");
  // The label is outside ASCII to show that the map reads the record's bytes as UTF-8.
  const QMap<QString, QString> map = toQVariantMap(record("n", "D:\\", "Dätä"));
  EXPECT_EQ(map.value("LABEL"), QString::fromUtf8("Dätä"));
  EXPECT_EQ(map.value("NT_NAME"), "\\Device\\HarddiskVolume9");
  EXPECT_TRUE(toQVariantMap(VolumeInfo()).isEmpty());
}

// A copied handle shares its record with the original, so refreshing one changes what the other
// reports.
TEST_F(VolumeListTest, CopiesOfAHandleSeeOneRefresh) {
  std::list<VolumeInfo> infos;
  ASSERT_EQ(qel::zazorucore::OSUtils::GetAllVolumes(infos, qel::zazorucore::SilentLog), 0);
  VolumeInfo archive;
  for (const VolumeInfo& info : infos) {
    if (info.mountPoint == "S:\\") archive = info;
  }
  ASSERT_FALSE(archive.volumeName.empty());
  Volume volume = Volume::fromRecord(archive);
  const Volume copy = volume;
  const uint64_t total = copy.totalBytes();
  ASSERT_GT(total, 0u);
  // Changes the machine behind the handles, which keep their old figures until a refresh. The
  // label picks the volume found above as S:, now with 4096 * 1024 = 4194304 bytes in use.
  sim::Machine::Current().Modify([](sim::Json& m) {
    for (sim::Json& v : m["volumes"]) {
      if (v.value("label", std::string()) == "Archive") v["usedBytes"] = 4096 * 1024;
    }
  });
  ASSERT_EQ(volume.refreshCapacities(), 0);
  EXPECT_EQ(copy.freeBytes(), total - 4096 * 1024);
  EXPECT_EQ(copy.freeBytes(), volume.freeBytes());
  EXPECT_TRUE(copy.describedAs(volume));
  // The two comparisons differ: describedAs also looks at the contents, so another mount point is
  // enough to make it false, while == goes by the volume name alone.
  EXPECT_FALSE(copy.describedAs(Volume::fromRecord(record(archive.volumeName.c_str(), "T:\\"))));
  EXPECT_TRUE(copy == Volume::fromRecord(record(archive.volumeName.c_str(), "T:\\")));  // still the same volume
}

// The hotplug thread's record of a volume that is not ready: its space cannot be read, the
// room after its partition still can.
TEST_F(VolumeListTest, AVolumeWhoseSpaceCannotBeReadStillGetsTheRoomAfterItsPartition) {
  std::list<VolumeInfo> infos;
  ASSERT_EQ(qel::zazorucore::OSUtils::GetAllVolumes(infos, qel::zazorucore::SilentLog), 0);
  VolumeInfo data;
  for (const VolumeInfo& info : infos) {
    if (info.mountPoint == "D:\\") data = info;
  }
  ASSERT_FALSE(data.volumeName.empty());
  // Read while the volume is still online, as the reference for the checks below. The two asserts
  // make sure its figures are not zero; otherwise the later comparisons could pass with nothing
  // read at all.
  const Volume ready = Volume::fromRecord(data);
  ASSERT_GT(ready.totalBytes(), 0u);
  ASSERT_GT(ready.freeBytesAfterPartition(), 0u);
  sim::Machine::Current().Modify([](sim::Json& m) {
    for (sim::Json& v : m["volumes"]) {
      if (v.value("label", std::string()) == "Data") v["state"] = "offline";
    }
  });
  // Built from the same record as before, but after the volume went offline, so the difference in
  // its figures comes from the machine's state and not from the record.
  Volume notReady = Volume::fromRecord(data);
  EXPECT_EQ(notReady.totalBytes(), 0u);
  EXPECT_EQ(notReady.freeBytes(), 0u);
  EXPECT_EQ(notReady.freeBytesAfterPartition(), ready.freeBytesAfterPartition());
  // The capacity poll reads the room only with the space: the value read stays.
  EXPECT_NE(notReady.refreshCapacities(), 0);
  EXPECT_EQ(notReady.freeBytesAfterPartition(), ready.freeBytesAfterPartition());
}

}  // namespace
