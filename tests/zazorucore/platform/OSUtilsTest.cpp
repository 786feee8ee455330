// Relating drives to the operating system's disks and volumes, over a machine with a SATA
// system disk and an NVMe drive whose namespaces hold volumes.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "Machine.h"
#include "nvme/NVMeAddressableSpaceImpl.h"
#include "os/OSUtils.h"
#include "discovery/PlatformDiscovery.h"
#include "device/SpaceTestDrives.h"
#include "common/Status.h"
#include "TestMachine.h"
#include "volumes/WinPhysicalDriveBlockDevice.h"

using namespace qel::zazorucore;
using testing_support::LogCapture;

namespace {

// A drive of fixed-size spaces, for the iterator and the searches; a null entry is a
// position the drive counts but cannot give.
class ListedSpace : public AddressableSpace {
 public:
  // A non-zero `failure` is the status GetBlockCount returns in place of a count.
  ListedSpace(uint32_t id, std::string name, uint64_t blocks, uint32_t size, int failure = 0)
      : id(id), name(std::move(name)), blocks(blocks), size(size), failure(failure) {}
  uint32_t GetId() override { return id; }
  std::string GetUniqueId() override { return name; }
  std::string GetOSPath() override { return {}; }
  std::string GetOSDeviceName() override { return {}; }
  int GetDiskNumber() override { return -1; }
  std::string GetDisplayName() override { return name; }
  int GetWorldWideName(uint64_t*, LogCallback) override { return STATUS_OPERATION_NOT_SUPPORTED; }
  int GetNamespaceGuid(uint64_t*, uint64_t*, LogCallback) override { return STATUS_OPERATION_NOT_SUPPORTED; }
  int GetBlockCount(uint64_t* out, LogCallback) override {
    // Returns before writing `out`, so a failing space contributes nothing to a caller's sum.
    if (failure) return failure;
    *out = blocks;
    return 0;
  }
  int GetBlockSize(uint32_t* out, LogCallback) override {
    *out = size;
    return 0;
  }
  int GetUtilization(uint64_t*, LogCallback) override { return STATUS_OPERATION_NOT_SUPPORTED; }
  int GetSmartAttributes(std::vector<SmartAttributeRecord>*, LogCallback) override { return STATUS_OPERATION_NOT_SUPPORTED; }
  int SecureErase(const char*, QELProgress*, LogCallback) override { return STATUS_OPERATION_NOT_SUPPORTED; }
  int CryptoErase(QELProgress*, LogCallback) override { return STATUS_OPERATION_NOT_SUPPORTED; }
  int BlockErase(QELProgress*, LogCallback) override { return STATUS_OPERATION_NOT_SUPPORTED; }
  int GetLBAFormats(std::vector<LbaFormat>*, LogCallback) override { return STATUS_OPERATION_NOT_SUPPORTED; }
  int GetMetadataSettings(uint16_t*, LogCallback) override { return STATUS_OPERATION_NOT_SUPPORTED; }
  int GetCurrentLBAFormat(int*, LogCallback) override { return STATUS_OPERATION_NOT_SUPPORTED; }
  StorageDevice* GetStorageDevice() override { return nullptr; }

 private:
  uint32_t id;
  std::string name;
  uint64_t blocks;
  uint32_t size;
  int failure;
};

// The count is given separately from the list, so a drive can claim more spaces than it can give,
// or fewer than it holds.
class ListedDrive : public spaces_test::PathDrive {
 public:
  ListedDrive(std::vector<std::shared_ptr<ListedSpace>> spaces, int count)
      : PathDrive(nullptr), spaces(std::move(spaces)), count(count) {}
  int GetProtocol() override { return 2; }
  NativeAccess* GetNativeAccess() override { return nullptr; }
  int GetAddressableSpaceCount() override { return count; }
  AddressableSpace* GetAddressableSpace(int index, LogCallback) override {
    // Null for an index outside the list as well as for a null entry; the iterator sees both as a
    // space the drive cannot give.
    return index >= 0 && index < static_cast<int>(spaces.size()) ? spaces[index].get() : nullptr;
  }

 private:
  std::vector<std::shared_ptr<ListedSpace>> spaces;
  int count;
};

// Collects the ids in the order the iterator visits them, using the same begin, compare and step
// that callers use.
std::vector<uint32_t> Visit(StorageDevice* drive) {
  std::vector<uint32_t> ids;
  for (auto it = AddressableSpaceIterator(drive); it != AddressableSpaceIterator::End(drive); ++it)
    ids.push_back((*it)->GetId());
  return ids;
}

TEST(AddressableSpaceIteration, StopsAtTheCountOrAtTheFirstSpaceTheDriveCannotGive) {
  auto a = std::make_shared<ListedSpace>(1, "a", 10, 512);
  auto c = std::make_shared<ListedSpace>(3, "c", 10, 512);
  ListedDrive gap({a, nullptr, c}, 3);
  // The drive counts three spaces, but the null at index 1 ends the walk, so space 3 is not
  // reached.
  EXPECT_EQ(Visit(&gap), std::vector<uint32_t>{1});
  ListedDrive counted({a, c}, 1);
  // Here the count is the limit: the list holds two spaces, but only one is counted.
  EXPECT_EQ(Visit(&counted), std::vector<uint32_t>{1});
  ListedDrive none({}, 0);
  EXPECT_TRUE(AddressableSpaceIterator(&none) == AddressableSpaceIterator::End(&none));
  ListedDrive firstMissing({nullptr, c}, 2);
  EXPECT_TRUE(Visit(&firstMissing).empty());

  auto it = AddressableSpaceIterator(&counted);
  // The postfix form returns the old position, index 0, while `it` moves on to the end of this
  // one-space drive.
  const auto old = it++;
  EXPECT_EQ(old.GetIndex(), 0);
  EXPECT_TRUE(it == AddressableSpaceIterator::End(&counted));
  ++it;  // the end stays the end
  EXPECT_TRUE(it == AddressableSpaceIterator::End(&counted));
}

TEST(AddressableSpaceSearch, ByIdByNameAndTotalCapacity) {
  ListedDrive drive({std::make_shared<ListedSpace>(1, "ns-one", 1000, 512),
                     std::make_shared<ListedSpace>(7, "ns-seven", 10, 4096)},
                    2);
  const auto first = AddressableSpaceIterator(&drive), last = AddressableSpaceIterator::End(&drive);
  // The search takes an id but the result is a position: id 7 sits at index 1. A missing id gives
  // the end iterator.
  EXPECT_EQ(FindAddressableSpaceById(first, last, 7).GetIndex(), 1);
  EXPECT_TRUE(FindAddressableSpaceById(first, last, 2) == last);

  bool found = true;
  uint32_t id = 0;
  EXPECT_EQ(FindAddressableSpaceByName(first, last, "ns-seven", &found, &id), 0);
  EXPECT_TRUE(found);
  EXPECT_EQ(id, 7u);
  id = 99;
  // A name that is not there is no error: the status is 0, `found` turns false and `id` keeps the
  // 99 set above.
  EXPECT_EQ(FindAddressableSpaceByName(first, last, "ns-two", &found, &id), 0);
  EXPECT_FALSE(found);
  EXPECT_EQ(id, 99u);
  found = true;
  // An empty range is a bad argument, unlike a miss, but `found` is still reset to false.
  EXPECT_EQ(FindAddressableSpaceByName(last, last, "ns-one", &found, &id), STATUS_BAD_ARGUMENT);
  EXPECT_FALSE(found);

  uint64_t bytes = 1;
  // `bytes` starts at 1 to show that the sum does not build on the caller's value: 512000 + 40960
  // = 552960.
  EXPECT_EQ(GetTotalCapacity(first, last, &bytes, SilentLog), 0);
  EXPECT_EQ(bytes, 1000u * 512 + 10u * 4096);
  // The second space fails with -43, which comes back as STATUS_NAMESPACE_DETACHED after the first
  // space's 4096 bytes were added.
  ListedDrive failing({std::make_shared<ListedSpace>(1, "a", 8, 512), std::make_shared<ListedSpace>(2, "b", 8, 512, -43)},
                      2);
  EXPECT_EQ(GetTotalCapacity(AddressableSpaceIterator(&failing), AddressableSpaceIterator::End(&failing), &bytes,
                             SilentLog),
            STATUS_NAMESPACE_DETACHED);
  EXPECT_EQ(bytes, 8u * 512);  // the partial sum stays
}

TEST(OSUtilsSmallOperations, LinkSpeedsDriversZeroBuffersAndVersion) {
  const struct {
    int kind;
    uint32_t generation;
    float gbps;
  } speeds[] = {{1, 1, 1.5f}, {1, 3, 6.0f}, {1, 4, -1.0f}, {3, 1, 2.5f}, {3, 4, 16.0f}, {3, 5, 32.0f},
                {3, 6, -1.0f}, {3, 0, -1.0f}, {2, 1, -1.0f}, {1, 0, -1.0f}};
  // A generation of 0, one past the highest of its kind, or a kind without speeds gives -1 rather
  // than the nearest known speed.
  for (const auto& s : speeds) EXPECT_EQ(LinkSpeedGbps(s.kind, s.generation), s.gbps) << s.kind << "/" << s.generation;

  const struct {
    const char* name;
    bool supported;
  } drivers[] = {{"IaStorAC.sys", true}, {"storahci", true}, {"AMD_SATA", true}, {"amdsata", true},
                 {"mvs91xx.sys", true},  {"asstor64", true}, {"stornvme", false}, {"", false}, {nullptr, false}};
  // Names are accepted with or without the .sys ending. An empty or null name is simply
  // unsupported, and the message guards against streaming a null pointer.
  for (const auto& d : drivers) EXPECT_EQ(IsSupportedDriver(d.name), d.supported) << (d.name ? d.name : "null");

  const uint8_t zeros[4] = {}, one[4] = {0, 0, 0, 1};
  EXPECT_TRUE(IsAllZero(zeros, 4));
  EXPECT_FALSE(IsAllZero(one, 4));
  // With length 0 no byte is looked at, so even a buffer holding a 1 counts as all zero.
  EXPECT_TRUE(IsAllZero(one, 0));
  EXPECT_EQ(GetLibraryVersion(), "zazoru-6.6.9");
}

// The two namespaces of one NVMe drive show up as separate disks, whose paths differ only in the
// last digit of the instance part.
const char* const kNs1 = "\\\\?\\scsi#disk&ven_nvme&prod_qel_hs770#5&3&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
const char* const kNs2 = "\\\\?\\scsi#disk&ven_nvme&prod_qel_hs770#5&3&0&000001#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
const char* const kSystemDisk =
    "\\\\?\\scsi#disk&ven_&prod_qel_sata_ssd#4&2a5c1f3b&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";

// The machine's path of the given access kind, found by discovery.
std::shared_ptr<DevicePath> Discover(int accessType) {
  std::shared_ptr<PlatformSpecificDiscoveryContext> context;
  Platform::CreateDiscoveryContext(context, SilentLog);
  for (; context && context->IsValid(); ++*context) {
    std::shared_ptr<DevicePath> path;
    if (context->GetPath(path, SilentLog) == STATUS_SUCCESS && path->GetAccessType() == accessType) return path;
  }
  return nullptr;
}

// The NVMe drive with the namespaces its path names, and optionally one Windows does not show.
class NamespaceDrive : public spaces_test::NVMeTestDrive {
 public:
  // The hidden namespace is appended last, so on this machine the visible ones keep indexes 0 and
  // 1 and the hidden one is index 2.
  NamespaceDrive(std::shared_ptr<DevicePath> path, bool withHidden) : NVMeTestDrive(std::move(path)) {
    std::list<NamespaceInfo> records;
    GetDevicePath()->GetNamespaces(records, SilentLog);
    if (withHidden) {
      NamespaceInfo hidden;
      hidden.nsid = 9;
      // No disk of the machine has this unique id, so every lookup of a disk for this namespace
      // comes up empty.
      hidden.uniqueId = "behind-a-raid-volume";
      records.push_back(hidden);
    }
    // The spaces are handed a raw pointer to this drive and are owned by it, so pointers from
    // GetAddressableSpace must not outlive the drive.
    for (const NamespaceInfo& r : records) spaces.push_back(std::make_unique<NVMeAddressableSpaceImpl>(this, this, r));
  }
  int GetAddressableSpaceCount() override { return static_cast<int>(spaces.size()); }
  AddressableSpace* GetAddressableSpace(int index, LogCallback) override {
    return index >= 0 && index < GetAddressableSpaceCount() ? spaces[index].get() : nullptr;
  }
  AddressableSpaceIterator Begin() { return AddressableSpaceIterator(this); }
  AddressableSpaceIterator End() { return AddressableSpaceIterator::End(this); }

 private:
  std::vector<std::unique_ptr<NVMeAddressableSpaceImpl>> spaces;
};

class OSUtilsMachine : public ::testing::Test {
 protected:
  void SetUp() override {
    // The captured log is shared by all tests, so text left by an earlier one could satisfy a
    // check here.
    LogCapture::Clear();
    nvmePath = Discover(ACCESS_STORNVME);
    ataPath = Discover(ACCESS_ATA_PASS_THROUGH);
    // The tests build drives on these paths without checking them again, so a missing one stops
    // the test here.
    ASSERT_TRUE(nvmePath && ataPath);
  }
  std::vector<std::string> Labels(const std::list<VolumeInfo>& volumes) {
    std::vector<std::string> out;
    for (const VolumeInfo& v : volumes) out.push_back(v.mountPoint);
    return out;
  }

  // Declared before the paths, so the machine is still there when they are destroyed.
  testing_support::TestMachine tm{"osutils"};
  std::shared_ptr<DevicePath> nvmePath, ataPath;
};

TEST_F(OSUtilsMachine, EachNamespaceFindsTheDiskThatShowsIt) {
  NamespaceDrive drive(nvmePath, true);
  ASSERT_EQ(drive.GetAddressableSpaceCount(), 3);
  const struct {
    int space;
    int count;
    int status;
    std::string openPath;
  } cases[] = {{0, 1, 0, kNs1}, {1, 1, 0, kNs2}, {2, 0, STATUS_NAMESPACE_NOT_VISIBLE, ""}};
  for (const auto& c : cases) {
    AddressableSpace* space = drive.GetAddressableSpace(c.space, SilentLog);
    int32_t count = -1;
    // Counting succeeds even for the hidden namespace and reports 0 disks; only asking for the
    // disk itself is an error. The -1 above shows that the count was really written.
    EXPECT_EQ(OSUtils::CountBlockDevices(space, &count, SilentLog), 0);
    EXPECT_EQ(count, c.count);
    std::shared_ptr<BlockDevice> disk;
    EXPECT_EQ(OSUtils::GetBlockDevice(space, disk, LogCapture::Log), c.status) << c.space;
    if (c.status == 0) {
      EXPECT_EQ(disk->GetOpenPath(), c.openPath);
    }
    std::shared_ptr<BlockDevice> second;
    // Each visible namespace has exactly one disk, so index 1 fails for all three spaces with the
    // same status.
    EXPECT_EQ(OSUtils::GetBlockDevice(space, 1, second, SilentLog), STATUS_NAMESPACE_NOT_VISIBLE);
  }
  // -42 is STATUS_NAMESPACE_NOT_VISIBLE as the log prints it; the name in brackets is the
  // namespace's unique id.
  EXPECT_TRUE(LogCapture::Logged(0, "OSUtils::GetBlockDevice(behind-a-raid-volume) failed, status:-42"));
  EXPECT_TRUE(LogCapture::Logged(3, "unqiueid mismatch"));

  bool found = false;
  uint32_t nsid = 0;
  // Finds the namespace through the disk that shows it: kNs2 belongs to index 1, and the hidden
  // namespace after it does not spoil the result.
  EXPECT_EQ(OSUtils::FindNamespaceByOsPath(drive.Begin(), drive.End(), kNs2, &found, &nsid, SilentLog), 0);
  EXPECT_TRUE(found);
  EXPECT_EQ(nsid, drive.GetAddressableSpace(1, SilentLog)->GetId());
  EXPECT_EQ(OSUtils::FindNamespaceByOsPath(drive.Begin(), drive.End(), kSystemDisk, &found, &nsid, SilentLog),
            STATUS_BAD_ARGUMENT);  // the last space examined has no disk
  // `found` was left true by the search before, so this also shows that a failing search resets
  // it.
  EXPECT_FALSE(found);
}

TEST_F(OSUtilsMachine, VolumesOfNamespacesAndOfTheWholeDrive) {
  NamespaceDrive drive(nvmePath, true);
  std::list<VolumeInfo> volumes;
  ASSERT_EQ(OSUtils::GetMountedVolumes(drive.GetAddressableSpace(0, SilentLog), volumes, SilentLog), 0);
  EXPECT_EQ(Labels(volumes), (std::vector<std::string>{"D:\\", "E:\\"}));
  // Emptied so that the drive-wide list below cannot owe its D: and E: to the call above.
  volumes.clear();
  EXPECT_EQ(OSUtils::GetMountedVolumes(drive.GetAddressableSpace(2, SilentLog), volumes, SilentLog),
            STATUS_NAMESPACE_NOT_VISIBLE);
  // The drive form skips the namespace Windows does not show.
  ASSERT_EQ(OSUtils::GetMountedVolumes(&drive, volumes, SilentLog), 0);
  EXPECT_EQ(Labels(volumes), (std::vector<std::string>{"D:\\", "E:\\", "F:\\"}));

  std::list<VolumeInfo> all;
  ASSERT_EQ(OSUtils::GetAllVolumes(all, SilentLog), 0);
  // Goes through every volume of the machine, so volumes on other disks are checked for a false
  // answer as well.
  for (const VolumeInfo& v : all) {
    bool used = false;
    ASSERT_EQ(OSUtils::IsVolumeUsedBy(&drive, v, &used, SilentLog), 0) << v.volumeName;
    const bool onDrive = v.mountPoint == "D:\\" || v.mountPoint == "E:\\" || v.mountPoint == "F:\\";
    EXPECT_EQ(used, onDrive) << v.volumeName;
    // Despite its name this holds the answer for index 1, the second namespace, where only F:
    // lies. It starts with the wrong value for F: and for volumes off the drive, so a call that
    // wrote nothing would be noticed.
    bool usedByFirst = !onDrive;
    ASSERT_EQ(OSUtils::IsVolumeUsedBy(drive.GetAddressableSpace(1, SilentLog), v, &usedByFirst, SilentLog), 0);
    EXPECT_EQ(usedByFirst, v.mountPoint == "F:\\");
  }
  ListedDrive empty({}, 0);
  bool used = false;
  // A drive without spaces fails these two queries as unspecified, while trimming it reports an
  // unsupported operation.
  EXPECT_EQ(OSUtils::GetMountedVolumes(&empty, volumes, SilentLog), STATUS_UNSPECIFIED);
  EXPECT_EQ(OSUtils::IsVolumeUsedBy(&empty, all.front(), &used, SilentLog), STATUS_UNSPECIFIED);
  EXPECT_EQ(OSUtils::TrimDevice(&empty, nullptr, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
}

TEST_F(OSUtilsMachine, ANamespaceWindowsDoesNotTrimIsNotTrimmed) {
  tm.machine().Modify([](sim::Json& m) {
    // ONCS is the NVMe field listing optional commands. Zero removes Dataset Management, the
    // command that carries a deallocate request.
    m["drives"]["nvme"]["oncs"] = 0;  // no Dataset Management
  });
  NamespaceDrive drive(nvmePath, false);
  bool supported = true;
  // Lack of support is an answer, not an error: the status is 0 and the flag turns from true to
  // false. Trimming the drive then fails, because no namespace could be trimmed.
  EXPECT_EQ(OSUtils::IsTrimSupported(drive.GetAddressableSpace(0, SilentLog), &supported, SilentLog), 0);
  EXPECT_FALSE(supported);
  EXPECT_EQ(OSUtils::TrimDevice(&drive, nullptr, LogCapture::Log), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_TRUE(LogCapture::Logged(2, "not trimmable"));
}

TEST_F(OSUtilsMachine, OnlyADiskKnownToBeOutOfUseIsSafeToErase) {
  NamespaceDrive drive(nvmePath, false);
  bool safe = false;
  // D:, E: and F: are mounted on these namespaces, yet the answer is safe: mounted volumes alone
  // do not count as use here.
  EXPECT_EQ(OSUtils::IsSafeToErase(drive.Begin(), drive.End(), false, &safe, SilentLog), 0);
  EXPECT_TRUE(safe);

  // A namespace without a disk of its own might be a RAID member in use: not safe.
  NamespaceDrive hidden(nvmePath, true);
  safe = true;
  // Cleared so that the two log checks below see only the messages of the next call.
  LogCapture::Clear();
  EXPECT_EQ(OSUtils::IsSafeToErase(hidden.GetAddressableSpace(2, SilentLog), false, &safe, LogCapture::Log), 0);
  EXPECT_FALSE(safe);
  // Only the disk lookup says why; the answer adds no warning of its own.
  EXPECT_TRUE(LogCapture::Logged(0, "failed, status:-42"));
  EXPECT_FALSE(LogCapture::Logged(1, ""));
  safe = true;
  // One namespace of unknown use decides for the whole range, although the two visible ones are
  // safe by themselves.
  EXPECT_EQ(OSUtils::IsSafeToErase(hidden.Begin(), hidden.End(), false, &safe, SilentLog), 0);
  EXPECT_FALSE(safe);

  // The system disk is not safe unless the caller forces it.
  spaces_test::AtaTestDrive system(ataPath);
  NamespaceInfo record;
  record.uniqueId = kSystemDisk;
  // The unique id in the record is what ties this space to the system disk; the drive behind it is
  // only the SATA test drive.
  NVMeAddressableSpaceImpl systemSpace(&system, nullptr, record);
  safe = true;
  EXPECT_EQ(OSUtils::IsSafeToErase(&systemSpace, false, &safe, SilentLog), 0);
  EXPECT_FALSE(safe);
  // `safe` is false from the unforced call, so the forced one has to set it to true itself.
  EXPECT_EQ(OSUtils::IsSafeToErase(&systemSpace, true, &safe, SilentLog), 0);
  EXPECT_TRUE(safe);

  safe = true;
  // An empty range is an error, and the answer is also set to false, so a caller that ignores the
  // status still does not erase.
  EXPECT_EQ(OSUtils::IsSafeToErase(drive.End(), drive.End(), false, &safe, SilentLog), STATUS_BAD_ARGUMENT);
  EXPECT_FALSE(safe);
}

TEST_F(OSUtilsMachine, TheSystemDiskIsTheSataDrive) {
  NamespaceDrive nvme(nvmePath, true);
  bool system = true;
  // The hidden namespace neither makes the query fail nor turns the answer to true.
  EXPECT_EQ(OSUtils::IsSystemDisk(&nvme, &system, SilentLog), 0);
  EXPECT_FALSE(system);
  std::list<std::string> drives;
  ASSERT_EQ(OSUtils::GetSystemDiskDrives(drives, SilentLog), 0);
  // System disks are listed by their PhysicalDrive names, not by the interface paths used for
  // kSystemDisk.
  EXPECT_EQ(drives, std::list<std::string>{"\\\\.\\PhysicalDrive0"});
}

TEST_F(OSUtilsMachine, RangeOperationsRefuseAnEmptyRangeAndSkipHiddenNamespaces) {
  NamespaceDrive drive(nvmePath, true);
  EXPECT_EQ(OSUtils::UpdateProperties(drive.Begin(), drive.End(), SilentLog), 0);
  EXPECT_EQ(OSUtils::UpdateProperties(drive.End(), drive.End(), SilentLog), STATUS_BAD_ARGUMENT);
  EXPECT_EQ(OSUtils::Unmount(drive.End(), drive.End(), SilentLog), STATUS_BAD_ARGUMENT);
  // With no disk there is nothing to take offline, so this succeeds, whereas GetMountedVolumes
  // reports the same namespace as not visible.
  EXPECT_EQ(OSUtils::Unmount(drive.GetAddressableSpace(2, SilentLog), SilentLog), 0);
  EXPECT_EQ(OSUtils::QueryRemove(drive.End(), drive.End(), SilentLog), STATUS_BAD_ARGUMENT);
}

TEST_F(OSUtilsMachine, UnmountTakesTheVolumesOfTheNamespaceOffline) {
  NamespaceDrive drive(nvmePath, false);
  ASSERT_EQ(OSUtils::Unmount(drive.GetAddressableSpace(1, SilentLog), SilentLog), 0);
  const auto states = tm.machine().Read([](const sim::Json& m) {
    std::vector<std::string> s;
    // A volume gets a "state" entry only when something sets it, so a missing one is read as
    // online.
    for (const auto& v : m["volumes"]) s.push_back(v.value("state", std::string("online")));
    return s;
  });
  // Only the fifth volume, F: on the second namespace, goes offline; D: and E: on the first stay
  // online although they share the drive.
  EXPECT_EQ(states, (std::vector<std::string>{"online", "online", "online", "online", "offline"}));
}

TEST_F(OSUtilsMachine, QueryRemoveLetsTheNamespaceDisksGo) {
  NamespaceDrive drive(nvmePath, false);
  ASSERT_EQ(OSUtils::QueryRemove(drive.Begin(), drive.End(), SilentLog), 0);
  const auto present = tm.machine().Read([](const sim::Json& m) {
    // Takes only devices with a disk number, in machine order: the system disk, then the two
    // namespace disks. A device without a "present" entry counts as present.
    std::vector<bool> p;
    for (const auto& d : m["devices"])
      if (d.contains("diskNumber")) p.push_back(d.value("present", true));
    return p;
  });
  EXPECT_EQ(present, (std::vector<bool>{true, false, false}));
}

TEST_F(OSUtilsMachine, FreeRoomAfterAPartitionEndsAtTheNextOneOrTheDisk) {
  std::list<VolumeInfo> all;
  ASSERT_EQ(OSUtils::GetAllVolumes(all, SilentLog), 0);
  // The namespace disk is 64 Ki blocks of 512 bytes; D: ends at 9 MiB, E: starts at 16 MiB
  // and ends at 24 MiB; C: leaves the 1 MiB the GPT keeps at the end.
  const struct {
    std::string mountPoint;
    // One MiB is 2048 blocks of 512 bytes. D: has 16 - 9 = 7 MiB up to E:, that is 14336 blocks;
    // E: has 8 MiB up to the end of the 32 MiB disk, or 16384; F: ends at block 32768 and leaves
    // as many again.
    uint64_t blocks;
  } cases[] = {{"D:\\", (16 - 9) * 2048}, {"E:\\", (32 - 24) * 2048}, {"C:\\", 2048}, {"F:\\", 65536 - 16 * 2048}};
  for (const auto& c : cases) {
    for (const VolumeInfo& v : all) {
      if (v.mountPoint != c.mountPoint) continue;
      std::shared_ptr<BlockDevice> volume;
      ASSERT_EQ(v.GetBlockDevice(volume, SilentLog), 0);
      // 1234 is a value none of the cases expects, so a call that left `blocks` unset would show.
      uint64_t blocks = 1234, bytes = 0;
      EXPECT_EQ(OSUtils::GetFreeBlocksAfterPartition(*volume, &blocks, SilentLog), 0) << c.mountPoint;
      EXPECT_EQ(blocks, c.blocks) << c.mountPoint;
      EXPECT_EQ(OSUtils::GetFreeBytesAfterPartition(*volume, &bytes, SilentLog), 0);
      EXPECT_EQ(bytes, c.blocks * 512);
    }
  }
  // A whole disk has no parent disk.
  WinPhysicalDriveBlockDevice disk(kNs1, "\\\\.\\PhysicalDrive1", 1);
  uint64_t blocks = 0;
  EXPECT_EQ(OSUtils::GetFreeBlocksAfterPartition(disk, &blocks, SilentLog), STATUS_INVALID_DEVICE);
}

// A volume that answers everything but its sector size (0): the free blocks are known, the
// free bytes cannot be, and that is a failure, not a success with nothing set.
class NoSectorSize : public BlockDevice {
 public:
  // Shares ownership of the real volume, which therefore lives as long as the wrapper.
  explicit NoSectorSize(std::shared_ptr<BlockDevice> real) : real(std::move(real)) {}
  std::string GetOpenPath() override { return real->GetOpenPath(); }
  std::string GetUniqueId() override { return real->GetUniqueId(); }
  int GetDiskNumber() override { return real->GetDiskNumber(); }
  // The size is the return value itself, so 0 is the only sign the caller gets that it is unknown.
  int GetBlockSize(LogCallback) override { return 0; }
  int NumberParents(int& out, LogCallback log) override { return real->NumberParents(out, log); }
  int GetParent(int index, std::shared_ptr<BlockDevice>& out, LogCallback log) override {
    return real->GetParent(index, out, log);
  }
  int GetExtent(BlockExtent& out, LogCallback log) override { return real->GetExtent(out, log); }
  int GetPartitions(std::list<BlockExtent>& out, LogCallback log) override { return real->GetPartitions(out, log); }

 private:
  std::shared_ptr<BlockDevice> real;
};

TEST_F(OSUtilsMachine, FreeBytesOfAVolumeWithoutASectorSizeAreAFailure) {
  std::list<VolumeInfo> all;
  ASSERT_EQ(OSUtils::GetAllVolumes(all, SilentLog), 0);
  for (const VolumeInfo& v : all) {
    if (v.mountPoint != "D:\\") continue;
    std::shared_ptr<BlockDevice> volume;
    ASSERT_EQ(v.GetBlockDevice(volume, SilentLog), 0);
    NoSectorSize broken(volume);
    uint64_t blocks = 0, bytes = 1234;
    // Succeeds because the partition layout comes from the real volume through GetParent and
    // GetExtent; the sector size matters only when blocks are turned into bytes.
    ASSERT_EQ(OSUtils::GetFreeBlocksAfterPartition(broken, &blocks, SilentLog), 0);
    EXPECT_EQ(OSUtils::GetFreeBytesAfterPartition(broken, &bytes, SilentLog), STATUS_UNSPECIFIED);
    // On failure the output keeps the caller's value; a product with sector size 0 would have
    // looked like a full disk.
    EXPECT_EQ(bytes, 1234u);
    // Leaves after the one volume the test is about, so the FAIL below is reached only when the
    // machine has no D:.
    return;
  }
  FAIL() << "no D:";
}

}  // namespace
