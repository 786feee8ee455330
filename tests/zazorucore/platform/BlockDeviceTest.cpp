// Volume records, block devices, their extents and parents, over a machine with letters,
// folder mounts, a spanned volume, removable media, an EFI system partition, an MBR disk
// with an unused entry and a RAM disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "Machine.h"
#include "volumes/PlatformVolumes.h"
#include "common/Status.h"
#include "TestMachine.h"
#include "volumes/VolumeInfo.h"
#include "volumes/WinPartitionBlockDevice.h"
#include "volumes/WinPhysicalDriveBlockDevice.h"
#include "volumes/WinVolBlockDevice.h"
#include "discovery/WindowsHelpersDeviceTree.h"

using namespace qel::zazorucore;
using testing_support::LogCapture;

namespace {

// The expected offsets and lengths below are written in bytes and divided by 512, the sector size
// these disks report, because a BlockExtent counts blocks. MiB / 512 is 2048 and GiB / 512 is
// 2097152.
constexpr uint64_t MiB = 1ull << 20, GiB = 1ull << 30;

// The last GUID group has eleven zeros here and takes its twelfth digit from n, so n must stay
// within 0 to 9. The trailing backslash belongs to the volume name; the path used to open the
// volume has none.
std::string Vol(int n) { return "\\\\?\\Volume{a0000000-0000-4000-8000-00000000000" + std::to_string(n) + "}\\"; }

class BlockDeviceTest : public ::testing::Test {
 protected:
  // The captured log is shared static state, so lines left by an earlier test could satisfy a
  // Logged check. The machine member is already constructed when this runs, so anything logged
  // while it was built is dropped too.
  void SetUp() override { LogCapture::Clear(); }
  std::list<VolumeInfo> Volumes() {
    std::list<VolumeInfo> out;
    EXPECT_EQ(GetVolumesMountedOnDisk(out, LogCapture::Log), 0);
    return out;
  }
  // The result points into the caller's list, so that list must outlive it; a temporary from
  // Volumes() would leave it dangling after the statement. A name that is not in the list gives
  // nullptr.
  const VolumeInfo* Find(const std::list<VolumeInfo>& volumes, const std::string& name) {
    for (const auto& v : volumes)
      if (v.volumeName == name) return &v;
    return nullptr;
  }
  // The device gets the interface path found for the number, with the PhysicalDrive name as its
  // separate identity. A failed look-up is recorded but does not stop the test, which then goes on
  // with an empty path.
  std::shared_ptr<BlockDevice> Disk(int number) {
    std::string path;
    EXPECT_EQ(WindowsHelpers::FindDiskInterfaceByNumber(number, path), 0);
    return std::make_shared<WinPhysicalDriveBlockDevice>(path, "\\\\.\\PhysicalDrive" + std::to_string(number), number);
  }
  // GoogleTest builds a new fixture object for each test, so each one constructs its own "storage"
  // machine before SetUp and may modify it freely.
  testing_support::TestMachine machine_{"storage"};
};

// One row of the volume table. When extentStatus is not 0, startBlock and blockCount are not
// compared, so the spanned volume leaves them at 0.
struct Expected {
  std::string volumeName;
  std::string mountPoint;
  std::list<std::string> others;
  std::string fileSystem, serial;
  std::map<std::string, std::string> properties;
  std::vector<int> parents;  // disk numbers of the parents, in order
  int extentStatus;
  uint64_t startBlock, blockCount;
  uint64_t totalBytes, freeBytes;
};

}  // namespace

TEST_F(BlockDeviceTest, EachVolumeGivesItsRecordBlockDeviceExtentAndParents) {
  // Row order matters, since records are compared by position. Vol(2) starts at 117 MiB, block
  // 239616, and runs for 125829120 blocks; Vol(3) begins exactly where it ends. Vol(1) and the EFI
  // partition row describe the same range, block 2048 for 204800 blocks, but the partition record
  // reports 0 free bytes. Vol(7) adds up two pieces of 4 GiB less 1 MiB, 8190 MiB in total.
  const std::vector<Expected> table = {
      {Vol(1), "", {}, "FAT32", "1A2B-3C4D", {{"NT_NAME", "\\Device\\HarddiskVolume1"}, {"LABEL", ""}}, {0}, 0,
       MiB / 512, 100 * MiB / 512, 100 * MiB, 100 * MiB},
      {Vol(2), "C:\\", {}, "NTFS", "C0FF-EE01", {{"NT_NAME", "\\Device\\HarddiskVolume2"}, {"LABEL", "Windows"}}, {0}, 0,
       117 * MiB / 512, 60 * GiB / 512, 60 * GiB, 40 * GiB},
      {Vol(3), "", {}, "NTFS", "0000-BEEF", {{"NT_NAME", "\\Device\\HarddiskVolume3"}, {"LABEL", "Recovery"}}, {0}, 0,
       (117 * MiB + 60 * GiB) / 512, GiB / 512, GiB, GiB},
      {Vol(4), "D:\\", {"C:\\Mount\\Data\\"}, "NTFS", "DA7A-0004",
       {{"NT_NAME", "\\Device\\HarddiskVolume4"}, {"LABEL", "Data"}}, {1}, 0, MiB / 512, 8 * GiB / 512, 8 * GiB, 8 * GiB},
      {Vol(5), "C:\\Archive\\", {}, "NTFS", "A5C1-0005", {{"NT_NAME", "\\Device\\HarddiskVolume5"}, {"LABEL", "Archive"}},
       {1}, 0, (MiB + 8 * GiB) / 512, 4 * GiB / 512, 4 * GiB, 4 * GiB},
      // Two drive letters: the last is the root path.
      {Vol(6), "I:\\", {}, "NTFS", "7777-0006", {{"NT_NAME", "\\Device\\HarddiskVolume6"}, {"LABEL", "Twice"}}, {1}, 0,
       (MiB + 12 * GiB) / 512, 2 * GiB / 512, 2 * GiB, 2 * GiB},
      {Vol(7), "F:\\", {}, "NTFS", "5BA4-0007", {{"NT_NAME", "\\Device\\HarddiskVolume7"}, {"LABEL", "Span"}}, {2, 3},
       STATUS_INVALID_DEVICE, 0, 0, 2 * (4 * GiB - MiB), 2 * (4 * GiB - MiB)},
      // The EFI system partition of the GPT disk, by its partition name.
      {"\\\\?\\Harddisk0Partition1", "", {}, "EFI system partition", "{0E5F1A2B-3C4D-4E5F-8A9B-0C1D2E3F4A5B}",
       {{"NT_NAME", "\\\\.\\Device\\Harddisk0Partition1"}}, {0}, 0, MiB / 512, 100 * MiB / 512, 100 * MiB, 0},
  };
  const std::list<VolumeInfo> volumes = Volumes();
  // The removable stick and the RAM disk are no fixed volumes.
  ASSERT_EQ(volumes.size(), table.size());
  EXPECT_EQ(Find(volumes, Vol(8)), nullptr);
  EXPECT_EQ(Find(volumes, Vol(9)), nullptr);
  EXPECT_TRUE(LogCapture::Logged(0, "Ignoring " + Vol(9) + ": RAM disk?"));

  // The size assertion above guarantees a record for every row, so the iterator can advance
  // without an end check.
  auto it = volumes.begin();
  for (const Expected& e : table) {
    SCOPED_TRACE(e.volumeName);
    const VolumeInfo& v = *it++;
    EXPECT_EQ(v.volumeName, e.volumeName);
    EXPECT_EQ(v.mountPoint, e.mountPoint);
    EXPECT_EQ(v.otherMountPoints, e.others);
    EXPECT_EQ(v.fileSystem, e.fileSystem);
    EXPECT_EQ(v.serial, e.serial);
    EXPECT_EQ(v.properties, e.properties);

    std::shared_ptr<BlockDevice> device;
    ASSERT_EQ(v.GetBlockDevice(device, LogCapture::Log), 0);
    // Starting at -1 exposes a call that reports success without writing the count.
    int parents = -1;
    ASSERT_EQ(device->NumberParents(parents, LogCapture::Log), 0);
    ASSERT_EQ(parents, static_cast<int>(e.parents.size()));
    // Parents come back in extent order: for Vol(7), index 0 must be disk 2 and index 1 disk 3.
    for (int i = 0; i < parents; ++i) {
      std::shared_ptr<BlockDevice> parent;
      ASSERT_EQ(device->GetParent(i, parent, LogCapture::Log), 0);
      EXPECT_EQ(parent->GetDiskNumber(), e.parents[i]);
      EXPECT_EQ(parent->GetUniqueId(), "\\\\.\\PhysicalDrive" + std::to_string(e.parents[i]));
    }
    BlockExtent extent;
    EXPECT_EQ(device->GetExtent(extent, LogCapture::Log), e.extentStatus);
    if (e.extentStatus == 0) {
      EXPECT_EQ(extent.startBlock, e.startBlock);
      EXPECT_EQ(extent.blockCount, e.blockCount);
    }
    // Volumes and partitions refuse to list partitions; in these tests that list comes from a
    // whole disk.
    std::list<BlockExtent> partitions;
    EXPECT_EQ(device->GetPartitions(partitions, LogCapture::Log), STATUS_INVALID_DEVICE);
    // Both start at 1 because the EFI row expects 0 free bytes, and a start of 0 would hide a
    // result that was not written.
    uint64_t freeBytes = 1, totalBytes = 1;
    ASSERT_EQ(v.GetSpace(freeBytes, totalBytes, LogCapture::Log), 0);
    EXPECT_EQ(totalBytes, e.totalBytes);
    EXPECT_EQ(freeBytes, e.freeBytes);
  }
  EXPECT_TRUE(LogCapture::Logged(3, "\\\\.\\Volume{a0000000-0000-4000-8000-000000000007} has multiple extents, unsupported"));
}

TEST_F(BlockDeviceTest, VolumeBlockDeviceNames) {
  VolumeInfo v;
  v.volumeName = Vol(4);
  v.mountPoint = "D:\\";
  std::shared_ptr<BlockDevice> device;
  ASSERT_EQ(v.GetBlockDevice(device, LogCapture::Log), 0);
  EXPECT_EQ(device->GetOpenPath(), "\\\\.\\Volume{a0000000-0000-4000-8000-000000000004}");
  EXPECT_EQ(device->GetUniqueId(), "D:\\");
  // A volume can lie on several disks, so it has no disk number of its own; its disks are reached
  // through its parents.
  EXPECT_EQ(device->GetDiskNumber(), -1);
  EXPECT_EQ(std::dynamic_pointer_cast<WinVolBlockDevice>(device)->VolumePath(), Vol(4));
  // With no mount point the unique id falls back to the volume name, so an unmounted volume can
  // still be told apart.
  v.mountPoint.clear();
  ASSERT_EQ(v.GetBlockDevice(device, LogCapture::Log), 0);
  EXPECT_EQ(device->GetUniqueId(), Vol(4));
}

// GetBlockDevice itself must fail when the name lacks a usable disk or partition number, or names
// a disk or partition that does not exist. The one good case starts at 12289 MiB, block 25167872,
// the same start as Vol(6) in the table above.
TEST_F(BlockDeviceTest, PartitionNamesFindTheirLayoutEntryByNumber) {
  struct Case {
    const char* name;
    int status;
    uint64_t start;
  };
  // Partition 3 of the MBR disk is its fourth entry: the second is unused.
  const Case cases[] = {{"\\\\?\\Harddisk1Partition3", 0, (MiB + 12 * GiB) / 512},
                        {"\\\\?\\Harddisk1Partition9", STATUS_UNSPECIFIED, 0},
                        {"\\\\?\\HarddiskXPartition1", STATUS_UNSPECIFIED, 0},
                        {"\\\\?\\Harddisk1Partition", STATUS_UNSPECIFIED, 0},
                        {"\\\\?\\Harddisk7Partition1", STATUS_UNSPECIFIED, 0}};
  for (const Case& c : cases) {
    VolumeInfo v;
    v.volumeName = c.name;
    std::shared_ptr<BlockDevice> device;
    ASSERT_EQ(v.GetBlockDevice(device, LogCapture::Log), c.status) << c.name;
    // Just the first case gets past this line, which is why the partition and disk numbers checked
    // below can be fixed values.
    if (c.status) continue;
    auto partition = std::dynamic_pointer_cast<WinPartitionBlockDevice>(device);
    ASSERT_TRUE(partition);
    EXPECT_EQ(partition->Partition().PartitionNumber, 3u);
    EXPECT_EQ(partition->GetDiskNumber(), 1);
    EXPECT_EQ(partition->GetOpenPath(), c.name);
    BlockExtent extent;
    ASSERT_EQ(device->GetExtent(extent, LogCapture::Log), 0);
    EXPECT_EQ(extent.startBlock, c.start);
  }
}

// The unused MBR entry is kept as an extent of zero blocks, so the list has four entries for three
// partitions in use, and callers must expect empty ones. The disk's own extent starts at block 0
// and covers 67108864 blocks.
TEST_F(BlockDeviceTest, PhysicalDrivesListEveryLayoutEntry) {
  auto disk = Disk(1);
  std::list<BlockExtent> partitions;
  ASSERT_EQ(disk->GetPartitions(partitions, LogCapture::Log), 0);
  ASSERT_EQ(partitions.size(), 4u);
  auto it = partitions.begin();
  EXPECT_EQ(it->startBlock, MiB / 512);
  ++it;
  EXPECT_EQ(it->startBlock, 0u);  // the unused entry
  EXPECT_EQ(it->blockCount, 0u);
  BlockExtent extent;
  ASSERT_EQ(disk->GetExtent(extent, LogCapture::Log), 0);
  EXPECT_EQ(extent.startBlock, 0u);
  EXPECT_EQ(extent.blockCount, 32 * GiB / 512);
  int parents = -1;
  EXPECT_EQ(disk->NumberParents(parents, LogCapture::Log), 0);
  EXPECT_EQ(parents, 0);
  std::shared_ptr<BlockDevice> parent;
  // A disk is the top of the parent chain: asking for its count succeeds with 0, while asking for
  // a parent is an error.
  EXPECT_EQ(disk->GetParent(0, parent, LogCapture::Log), STATUS_INVALID_DEVICE);
  EXPECT_EQ(Disk(0)->GetBlockSize(LogCapture::Log), 512);

  // Constructing the device succeeds even though its path does not exist; the failure appears when
  // a call tries to open it. GetBlockSize returns either a size or a status through the same int,
  // so callers must check it before dividing.
  WinPhysicalDriveBlockDevice gone("\\\\?\\scsi#nothing", "\\\\.\\PhysicalDrive9", 9);
  EXPECT_EQ(gone.GetBlockSize(LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_EQ(gone.GetExtent(extent, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_EQ(gone.GetPartitions(partitions, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_TRUE(LogCapture::Logged(1, "Failed to open \\\\?\\scsi#nothing, nterr:0x2"));
}

// For a removable drive the count is a success with 0 parents, but GetParent still fails, with a
// different status from the one a physical disk gives.
TEST_F(BlockDeviceTest, RemovableVolumesHaveNoParents) {
  WinVolBlockDevice stick("\\\\.\\Volume{a0000000-0000-4000-8000-000000000008}", "G:\\", -1, Vol(8));
  int parents = -1;
  ASSERT_EQ(stick.NumberParents(parents, LogCapture::Log), 0);
  EXPECT_EQ(parents, 0);
  EXPECT_TRUE(LogCapture::Logged(3, "Number of parents of drive type 2 - return none"));
  std::shared_ptr<BlockDevice> parent;
  EXPECT_EQ(stick.GetParent(0, parent, LogCapture::Log), STATUS_UNSPECIFIED);
}

TEST_F(BlockDeviceTest, AParentIndexOutsideTheExtentsIsRefused) {
  WinVolBlockDevice span("\\\\.\\Volume{a0000000-0000-4000-8000-000000000007}", "F:\\", -1, Vol(7));
  std::shared_ptr<BlockDevice> parent;
  // The span has two extents, so 0 and 1 are the valid indexes and 2 is the first one past the
  // end. The empty pointer checked below shows that a refused index writes no parent.
  EXPECT_EQ(span.GetParent(2, parent, LogCapture::Log), STATUS_BAD_ARGUMENT);
  EXPECT_EQ(span.GetParent(-1, parent, LogCapture::Log), STATUS_BAD_ARGUMENT);
  EXPECT_FALSE(parent);
}

TEST_F(BlockDeviceTest, AVolumeThatDoesNotOpenHasNoExtent) {
  // The block size is read (first open), then the volume refuses to open.
  machine_.machine().Modify([](sim::Json& m) {
    // Index 3 counts from zero and is the entry of Vol(4). Skipping one open lets the block size
    // read through; a change in how often GetExtent opens the volume would move the fault to
    // another step.
    m["volumes"][3]["faults"] = sim::Json::array({{{"on", "open"}, {"skip", 1}, {"error", 5}}});
  });
  WinVolBlockDevice data("\\\\.\\Volume{a0000000-0000-4000-8000-000000000004}", "D:\\", -1, Vol(4));
  // The 7s mark the extent so that a failed call that overwrites it is noticed.
  BlockExtent extent{7, 7};
  EXPECT_EQ(data.GetExtent(extent, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_EQ(extent.startBlock, 7u);
}

// A device of the class that reports no sector size.
template <class Device>
struct NoSectorSize : Device {
  using Device::Device;
  // The constructors are inherited and just this answer is replaced, so the real block arithmetic
  // of the class under test runs with a divisor of 0.
  int GetBlockSize(LogCallback) override { return 0; }
};

// Nothing can be divided by a sector size of 0: each calculation fails as when the device
// does not answer, and leaves its results as they were.
TEST_F(BlockDeviceTest, ADeviceWithoutASectorSizeFailsItsBlockArithmetic) {
  // The same extent passes through the volume and partition calls, and the check after both proves
  // that neither touched it.
  BlockExtent extent{7, 7};
  NoSectorSize<WinVolBlockDevice> volume("\\\\.\\Volume{a0000000-0000-4000-8000-000000000004}", "D:\\", -1, Vol(4));
  EXPECT_EQ(volume.GetExtent(extent, LogCapture::Log), STATUS_UNSPECIFIED);
  PARTITION_INFORMATION_EX entry{};
  entry.StartingOffset.QuadPart = MiB;
  entry.PartitionLength.QuadPart = GiB;
  NoSectorSize<WinPartitionBlockDevice> partition("\\\\?\\Harddisk1Partition1", "\\\\?\\Harddisk1Partition1", 1, entry);
  EXPECT_EQ(partition.GetExtent(extent, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_EQ(extent.startBlock, 7u);
  EXPECT_EQ(extent.blockCount, 7u);
  std::string path;
  // The disk is given its real interface path, with which PhysicalDrivesListEveryLayoutEntry reads
  // four entries, so the failure here comes from the sector size and not from the open.
  ASSERT_EQ(WindowsHelpers::FindDiskInterfaceByNumber(1, path), 0);
  NoSectorSize<WinPhysicalDriveBlockDevice> disk(path, "\\\\.\\PhysicalDrive1", 1);
  std::list<BlockExtent> partitions;
  EXPECT_EQ(disk.GetPartitions(partitions, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_TRUE(partitions.empty());
}

TEST_F(BlockDeviceTest, MakePhysicalDriveBlockDeviceFromAPathRecord) {
  BlockDeviceInfo info{"\\\\?\\scsi#disk", "\\\\.\\PhysicalDrive3", 3, {"\\\\?\\scsi#disk"}};
  std::shared_ptr<BlockDevice> device;
  ASSERT_EQ(Platform::MakePhysicalDriveBlockDevice(info, device), 0);
  EXPECT_EQ(device->GetPath(), "\\\\?\\scsi#disk");
  EXPECT_EQ(device->GetName(), "\\\\.\\PhysicalDrive3");
  EXPECT_EQ(device->GetNumber(), 3);
}

// The disks are enumerated once and kept; a look-up still answers for the machine as it is
// now: a disk that left, one that came, one renumbered, one whose node moved in the tree.
TEST_F(BlockDeviceTest, DiskLookUpsByNumberFollowTheMachineAsItChanges) {
  auto modify = [](auto f) { sim::Machine::Current().Modify(f); };
  // This returns a reference into the machine's device array, so it is valid until that array
  // grows or is reordered. An unknown id throws, because there is no node to refer to.
  auto node = [](sim::Json& m, const std::string& id) -> sim::Json& {
    for (auto& d : m["devices"])
      if (d.value("id", std::string()) == id) return d;
    throw std::runtime_error(id);
  };
  const std::string data = "\\\\?\\scsi#disk&ven_&prod_data#4&01&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
  const std::string span2 = "\\\\?\\scsi#disk&ven_&prod_span2#4&03&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
  // An empty change leaves the machine as the previous step left it. The steps build on each
  // other, so their order cannot be altered freely.
  struct Step {
    const char* what;
    std::function<void(sim::Json&)> change;
    int number;
    std::string path;  // empty: not found
  };
  // The data disk leaves number 1, returns to it and then becomes 7, so asking for 1 must fail and
  // not give the remembered path until span2 takes that number. The data disk keeps number 7 for
  // the checks after the loop.
  const std::vector<Step> steps = {
      {"as described", nullptr, 1, data},
      {"asked again", nullptr, 1, data},
      {"the disk left", [&](sim::Json& m) { node(m, "data")["present"] = false; }, 1, ""},
      {"it came back", [&](sim::Json& m) { node(m, "data").erase("present"); }, 1, data},
      {"renumbered", [&](sim::Json& m) { node(m, "data")["diskNumber"] = 7; }, 7, data},
      {"its old number is gone", nullptr, 1, ""},
      {"another disk takes the number", [&](sim::Json& m) { node(m, "span2")["diskNumber"] = 1; }, 1, span2},
      {"a number never seen", nullptr, 9, ""},
  };
  for (const Step& s : steps) {
    if (s.change) modify(s.change);
    std::string path;
    const int status = WindowsHelpers::FindDiskInterfaceByNumber(s.number, path);
    if (s.path.empty()) {
      EXPECT_EQ(status, STATUS_PATH_QUERY_FAILED) << s.what;
    } else {
      ASSERT_EQ(status, 0) << s.what;
      EXPECT_EQ(path, s.path) << s.what;
    }
  }
  // A disk found through the kept table still names its own node after the tree changed
  // around it: a node added before it moves every node after it.
  WindowsHelpers::PresentDisk before;
  ASSERT_EQ(WindowsHelpers::FindPresentDisk(7, false, before), 0);
  modify([&](sim::Json& m) {
    // The node is copied before the insertion, which may move the array's storage and invalidate a
    // reference into it.
    sim::Json extra = node(m, "usb");
    extra["id"] = "usb-extra";
    extra["instanceId"] = "PCI\\VEN_1B21&DEV_1242\\EXTRA";
    m["devices"].insert(m["devices"].begin() + 2, extra);
  });
  WindowsHelpers::PresentDisk after;
  ASSERT_EQ(WindowsHelpers::FindPresentDisk(7, false, after), 0);
  EXPECT_EQ(after.instanceId, before.instanceId);
  // The device instance number follows the node's position in the tree. One node inserted ahead of
  // the data disk raises it by exactly 1, while the instance id stays the same.
  EXPECT_EQ(after.devInst, before.devInst + 1);
}

// A pass over every drive reads the volumes once: inside a scan every request gets the list
// its first request read, whatever changed since; another thread, and the first request after
// the scan, read the machine as it is.
TEST_F(BlockDeviceTest, AVolumeScanReadsTheVolumesOnceForItsThread) {
  // Each volume becomes one "name|file system" string, so whole lists can be compared with ==. The
  // file system part is what identifies the EFI record.
  auto names = [](const std::list<VolumeInfo>& volumes) {
    std::vector<std::string> out;
    for (const auto& v : volumes) out.push_back(v.volumeName + "|" + v.fileSystem);
    return out;
  };
  const std::string esp = "\\\\?\\Harddisk0Partition1|EFI system partition";
  auto hasEsp = [&](const std::vector<std::string>& list) {
    return std::find(list.begin(), list.end(), esp) != list.end();
  };
  const std::vector<std::string> before = names(Volumes());
  ASSERT_TRUE(hasEsp(before));
  // Changing the type of the first partition on the system disk removes just its EFI record, so a
  // fresh read is one entry shorter than before.
  auto dropEsp = [](sim::Json& m) {
    for (auto& d : m["devices"])
      if (d.value("id", std::string()) == "sys") d["layout"]["partitions"][0]["type"] = "basic";
  };
  {
    Platform::VolumeScan scan;
    // This request fills the scan's list and has to come before the machine is modified; otherwise
    // the list would already lack the EFI record.
    EXPECT_EQ(names(Volumes()), before);
    sim::Machine::Current().Modify(dropEsp);
    {
      Platform::VolumeScan inner;  // shares the outer scan's list
      EXPECT_EQ(names(Volumes()), before);
    }
    // The inner scan has ended by now, so this also shows that its end does not discard the outer
    // scan's list, and that Platform::GetVolumes uses the same list.
    std::list<VolumeInfo> viaPlatform;
    EXPECT_EQ(Platform::GetVolumes(viaPlatform, LogCapture::Log), 0);
    EXPECT_EQ(names(viaPlatform), before);
    std::vector<std::string> elsewhere;
    std::thread other([&] {
      std::list<VolumeInfo> out;
      GetVolumesMountedOnDisk(out, LogCapture::Log);
      elsewhere = names(out);
    });
    // Joining first makes it safe to read elsewhere, which the other thread writes.
    other.join();
    EXPECT_FALSE(hasEsp(elsewhere));
    EXPECT_EQ(elsewhere.size() + 1, before.size());
  }
  // The closing brace has destroyed the outer scan, so this request reads the machine again and
  // sees the change.
  const std::vector<std::string> after = names(Volumes());
  EXPECT_FALSE(hasEsp(after));
  EXPECT_EQ(after.size() + 1, before.size());
}
