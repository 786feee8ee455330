// The platform's questions about the machine: rights, shutdown, version, disks, PCI
// identity, the system disk and the volumes on a disk.
#include <gtest/gtest.h>

#include <list>
#include <string>

#include "LogCapture.h"
#include "Machine.h"
#include "volumes/PlatformDisks.h"
#include "system/PlatformSystem.h"
#include "volumes/PlatformVolumes.h"
#include "common/Status.h"
#include "TestMachine.h"
#include "volumes/WinPartitionBlockDevice.h"
#include "volumes/WinPhysicalDriveBlockDevice.h"
#include "volumes/WinVolBlockDevice.h"
#include "paths/WindowsDevicePathImpl.h"
#include "windows.h"

using namespace qel::zazorucore;
using testing_support::LogCapture;

namespace {

// Checks the platform's system queries against a simulated machine named "storage", whose state is
// a JSON document. A test edits that document or plants API faults in it, calls a Platform
// function, then compares the status, the outputs, the captured log and sometimes the changed
// document. The disk paths here and the PhysicalDrive names are two spellings of the same
// simulated disks. Indexes into the devices and volumes arrays count from zero, so volumes[3] is
// Vol(4), and tests depend on the order of entries in that data.
const char* const kSystemDiskPath = "\\\\?\\scsi#disk&ven_&prod_sys#4&00&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
const char* const kDataDiskPath = "\\\\?\\scsi#disk&ven_&prod_data#4&01&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
const char* const kStickPath = "\\\\?\\scsi#disk&ven_&prod_stick#4&04&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";

// A device path with only the fields the system queries read.
class TestPath : public WindowsDevicePathImpl {
 public:
  // The two remaining path strings are empty and the access type is 0; a query that began to
  // depend on them would need more from this constructor.
  TestPath(int devInst, const char* interfacePath, int protocol)
      : WindowsDevicePathImpl(devInst, interfacePath, "", "", protocol, 0) {}
  // The overrides from here on return fixed results and leave their output arguments untouched, so
  // a query under test gets its facts from the simulated machine and not from this object.
  int GetNamespaces(std::list<NamespaceInfo>&, LogCallback) override { return STATUS_OPERATION_NOT_SUPPORTED; }
  int GetBlockDevices(std::list<BlockDeviceInfo>&, LogCallback) override { return STATUS_OPERATION_NOT_SUPPORTED; }
  int GetDriverNameAndVersion(std::string&, std::string&, LogCallback) override { return STATUS_OPERATION_NOT_SUPPORTED; }
  int GetRaidArrayNames(std::list<std::string>&) override { return STATUS_INVALID_FUNCTION; }
  // Gives no handle, so a query that succeeds with this path has not needed one from Open.
  std::unique_ptr<DeviceHandle> Open(LogCallback) override { return nullptr; }
  int DoAtaCommandOnHandle(HANDLE, AtaTaskFile&, bool, void*, uint32_t, uint32_t, LogCallback) override {
    return STATUS_UNSPECIFIED;
  }
  int DoAtaCommand(AtaTaskFile&, bool, void*, uint32_t, uint32_t, LogCallback) override { return STATUS_UNSPECIFIED; }
  int DoScsiCommand(ScsiCommandBlock&, bool, void*, uint32_t, uint32_t, LogCallback) override {
    return STATUS_UNSPECIFIED;
  }
  int DoJMicronCommand(ScsiCommandBlock&, const uint8_t*, void*, uint32_t, uint32_t, LogCallback) override {
    return STATUS_UNSPECIFIED;
  }
  int DoNvmeAdminCommand(NvmeCommand&, bool, void*, uint32_t, uint32_t, LogCallback) override {
    return STATUS_UNSPECIFIED;
  }
  int SendVendorNvmeE3Read(LogCallback) override { return STATUS_UNSPECIFIED; }
  int SendVendorNvmeE3Select(LogCallback) override { return STATUS_UNSPECIFIED; }
  int SendVendorNvmeE7(const std::vector<uint32_t>&, LogCallback) override { return STATUS_UNSPECIFIED; }
  int SendVendorNvmeE3Data(const std::vector<uint16_t>&, LogCallback) override { return STATUS_UNSPECIFIED; }
};

// Builds a volume name with its closing backslash. The last GUID group has eleven zeros before the
// number, so n must be a single digit: 4 gives the required twelve digits, 10 would give thirteen.
std::string Vol(int n) { return "\\\\?\\Volume{a0000000-0000-4000-8000-00000000000" + std::to_string(n) + "}\\"; }

// Google Test builds a new fixture for each test, so the machine is loaded afresh and edits made
// through Modify do not reach the next test. Read returns its JSON by value, which lets the result
// be examined after the callback has ended.
class PlatformSystemTest : public ::testing::Test {
 protected:
  // Unlike the machine, the captured log is static and would otherwise carry over from an earlier
  // test.
  void SetUp() override { LogCapture::Clear(); }
  void Modify(const std::function<void(sim::Json&)>& f) { machine_.machine().Modify(f); }
  sim::Json Read(const std::function<sim::Json(const sim::Json&)>& f) { return machine_.machine().Read(f); }
  testing_support::TestMachine machine_{"storage"};
};

}  // namespace

TEST_F(PlatformSystemTest, AdministratorFollowsTheToken) {
  EXPECT_TRUE(Platform::IsAdministrator());
  // The same process asks again after the edit, so an answer kept from the first call would fail
  // here.
  Modify([](sim::Json& m) { m["process"]["administrator"] = false; });
  EXPECT_FALSE(Platform::IsAdministrator());
}

TEST_F(PlatformSystemTest, ShutdownAndRebootAreAskedOfWindows) {
  ASSERT_EQ(Platform::Shutdown(LogCapture::Log), 0);
  ASSERT_EQ(Platform::Reboot(LogCapture::Log), 0);
  // The simulated ExitWindowsEx records each request in the document. The array keeps the order of
  // the calls, so the shutdown is entry 0 and the reboot entry 1.
  sim::Json requests = Read([](const sim::Json& m) { return m["os"]["exitWindowsEx"]; });
  ASSERT_EQ(requests.size(), 2u);
  const DWORD reason = SHTDN_REASON_FLAG_PLANNED | SHTDN_REASON_MAJOR_HARDWARE | SHTDN_REASON_MINOR_UPGRADE;
  EXPECT_EQ(requests[0], (sim::Json{{"flags", EWX_SHUTDOWN}, {"reason", reason}}));
  EXPECT_EQ(requests[1], (sim::Json{{"flags", EWX_REBOOT}, {"reason", reason}}));
}

TEST_F(PlatformSystemTest, ShutdownFailures) {
  // Each case breaks one later step of the same sequence: opening the token, looking up the
  // privilege, then the exit call itself. The first two report missing privileges, while a refusal
  // by the exit call gives the unspecified status, even when its error is 1314, privilege not
  // held.
  struct Case {
    const char* name;
    std::function<void(sim::Json&)> arrange;
    int status;
    const char* line;
  };
  const Case cases[] = {
      {"token", [](sim::Json& m) { m["apiFaults"]["OpenProcessToken"] = {{"error", 5}}; }, STATUS_INSUFFICIENT_PRIVILEGES,
       "Platform::CommonShutdownReboot: OpenProcessToken failed;  GetLastError = 5"},
      {"lookup", [](sim::Json& m) { m["apiFaults"]["LookupPrivilegeValueA"] = {{"error", 1313}}; },
       STATUS_INSUFFICIENT_PRIVILEGES, "Platform::CommonShutdownReboot: LookupPrivilegeValue failed;  GetLastError = 1313"},
      // A token without the privilege: the adjustment is answered TRUE and Windows refuses the shutdown.
      {"not held", [](sim::Json& m) { m["process"]["privileges"] = sim::Json::array({"SeChangeNotifyPrivilege"}); },
       STATUS_UNSPECIFIED, "Platform::CommonShutdownReboot: ExitWindowsEx failed;  GetLastError = 1314"},
      {"refused", [](sim::Json& m) { m["apiFaults"]["ExitWindowsEx"] = {{"error", 1115}}; }, STATUS_UNSPECIFIED,
       "Platform::CommonShutdownReboot: ExitWindowsEx failed;  GetLastError = 1115"},
  };
  for (const Case& c : cases) {
    // A new machine for each case keeps the faults from adding up: a leftover OpenProcessToken
    // fault would stop the later cases at the first step. The edits must go through this object,
    // because the fixture's Modify addresses machine_.
    testing_support::TestMachine fresh("storage");
    fresh.machine().Modify(c.arrange);
    LogCapture::Clear();
    EXPECT_EQ(Platform::CommonShutdownReboot(true, LogCapture::Log), c.status) << c.name;
    EXPECT_TRUE(LogCapture::Logged(0, c.line)) << c.name;
    // The key appears once a request has been recorded, so its absence shows that no shutdown got
    // through.
    EXPECT_FALSE(fresh.machine().Read([](const sim::Json& m) { return m["os"].contains("exitWindowsEx"); })) << c.name;
  }
}

TEST_F(PlatformSystemTest, WindowsVersionAndPolicy) {
  EXPECT_TRUE(Platform::IsWindows8OrLater());
  Modify([](sim::Json& m) {
    // Version 6.1 is Windows 7; Windows 8 begins at 6.2, so the minor number has to take part in
    // the comparison.
    m["os"]["major"] = 6;
    m["os"]["minor"] = 1;
  });
  EXPECT_FALSE(Platform::IsWindows8OrLater());
  EXPECT_FALSE(Platform::IsHmbDisabledByPolicy(LogCapture::Log));
  Modify([](sim::Json& m) {
    // A policy value of 0 is the disabling one; the value in the loaded data leaves the feature
    // enabled, as the check before shows.
    m["registry"]["HKLM\\System\\CurrentControlSet\\Control\\StorPort"]["HmbAllocationPolicy"]["data"] = 0;
  });
  EXPECT_TRUE(Platform::IsHmbDisabledByPolicy(LogCapture::Log));
  // True although the registry data is 0, so the result is not the raw policy number.
  EXPECT_TRUE(Platform::GetHmbAllocationPolicy(LogCapture::Log));
}

TEST_F(PlatformSystemTest, DiskSizeNumberAndIdentity) {
  uint64_t bytes = 0;
  ASSERT_EQ(Platform::GetDiskSize(kDataDiskPath, bytes, LogCapture::Log), 0);
  // 32 shifted left by 30 is 34359738368 bytes, or 32 GiB. The ull suffix is needed because the
  // product does not fit in 32 bits.
  EXPECT_EQ(bytes, 32ull << 30);
  EXPECT_EQ(Platform::GetDiskSize("\\\\.\\PhysicalDrive9", bytes, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_EQ(Platform::GetDeviceNumber(kStickPath, LogCapture::Log), 4);
  // A failed query gives -1, which cannot be confused with drive 0.
  EXPECT_EQ(Platform::GetDeviceNumber("\\\\.\\PhysicalDrive9", LogCapture::Log), -1);
  bool same = false;
  EXPECT_EQ(Platform::IsSameDevice("\\\\.\\PhysicalDrive1", kDataDiskPath, same), 0);
  EXPECT_TRUE(same);
  // The variable still holds true from the call before, so the function has to write false itself
  // for differing disks.
  EXPECT_EQ(Platform::IsSameDevice("\\\\.\\PhysicalDrive0", kDataDiskPath, same), 0);
  EXPECT_FALSE(same);
}

TEST_F(PlatformSystemTest, UpdateDiskPropertiesBringsOfflineVolumesBack) {
  // Takes the data disk's first volume offline, so the update has something to bring back.
  Modify([](sim::Json& m) { m["volumes"][3]["state"] = "offline"; });
  WinPhysicalDriveBlockDevice disk(kDataDiskPath, "\\\\.\\PhysicalDrive1", 1);
  ASSERT_EQ(Platform::UpdateDiskProperties(disk, LogCapture::Log), 0);
  EXPECT_EQ(Read([](const sim::Json& m) { return m["volumes"][3]["state"]; }), "online");
  WinPhysicalDriveBlockDevice gone("\\\\.\\PhysicalDrive9", "\\\\.\\PhysicalDrive9", 9);
  // A disk that cannot be opened gives the connection status, distinct from the unspecified status
  // that GetDiskSize returns for the same missing drive.
  EXPECT_EQ(Platform::UpdateDiskProperties(gone, LogCapture::Log), STATUS_COULD_NOT_CONNECT);
}

TEST_F(PlatformSystemTest, QueryRemoveTakesAWholeDiskAway) {
  WinPhysicalDriveBlockDevice stick(kStickPath, "\\\\.\\PhysicalDrive4", 4);
  ASSERT_EQ(Platform::QueryRemove(stick, LogCapture::Log), 0);
  // Success shows in the device entry itself: the disk's node is marked as no longer present.
  EXPECT_EQ(Read([](const sim::Json& m) { return m["devices"][9]["present"]; }), false);
  // A disk that no longer exists has nothing to remove.
  EXPECT_EQ(Platform::QueryRemove(stick, LogCapture::Log), STATUS_INVALID_DEVICE);
}

TEST_F(PlatformSystemTest, QueryRemoveVetoed) {
  Modify([](sim::Json& m) { m["devices"][5]["removeVeto"] = {{"type", 5}, {"name", "D:"}}; });
  WinPhysicalDriveBlockDevice data(kDataDiskPath, "\\\\.\\PhysicalDrive1", 1);
  EXPECT_EQ(Platform::QueryRemove(data, LogCapture::Log), STATUS_UNSPECIFIED);
  // Configuration manager result 23 is CR_REMOVE_VETOED, and veto type 5 means an outstanding open
  // handle. Both numbers go to the log, since the returned status alone does not tell a veto from
  // another failure.
  EXPECT_TRUE(LogCapture::Logged(0, "Query-remove failed, cr:23, vetoType:5"));
  // A missing "present" key counts as present, so the default must be true here and in the scan of
  // devices in the next test.
  EXPECT_EQ(Read([](const sim::Json& m) { return m["devices"][5].value("present", true); }), true);
}

TEST_F(PlatformSystemTest, QueryRemoveRefusesPartitionsAndVolumes) {
  VolumeInfo efi;
  // The name alone is enough for GetBlockDevice to build a partition device; the other fields of
  // the VolumeInfo keep their defaults.
  efi.volumeName = "\\\\?\\Harddisk0Partition1";
  std::shared_ptr<BlockDevice> partition;
  ASSERT_EQ(efi.GetBlockDevice(partition, LogCapture::Log), 0);
  WinVolBlockDevice data("\\\\.\\Volume{a0000000-0000-4000-8000-000000000004}", "D:\\", -1, Vol(4));
  // A volume on removable media has no parent either.
  WinVolBlockDevice stick("\\\\.\\Volume{a0000000-0000-4000-8000-000000000008}", "G:\\", -1, Vol(8));
  // The casts give the braced list a single element type; without them the pointer types differ
  // and the loop does not compile.
  for (BlockDevice* device : {partition.get(), static_cast<BlockDevice*>(&data), static_cast<BlockDevice*>(&stick)})
    EXPECT_EQ(Platform::QueryRemove(*device, LogCapture::Log), STATUS_INVALID_DEVICE) << device->GetOpenPath();
  // Scans the whole device list, because a wrong removal could have hit a parent or a neighbour of
  // the device that was passed in.
  EXPECT_TRUE(Read([](const sim::Json& m) {
    for (const auto& d : m["devices"])
      if (!d.value("present", true)) return false;
    return true;
  }));
}

TEST_F(PlatformSystemTest, PciIdentityAndLinkOfAController) {
  // The expected values of one controller. The devInst and the path lead to the PCI node, and the
  // remaining fields mirror PciInfo, whose host controller id is both an input and an output in
  // this test.
  struct Case {
    const char* name;
    int devInst, protocol;
    const char* interfacePath;
    uint16_t vendor, device, subsystemVendor, subsystem;
    uint8_t revision;
    uint16_t hostController;
    uint32_t bus, deviceNumber, maxSpeed, maxWidth, speed, width;
  };
  const Case cases[] = {
      // A SATA disk: its PCI ancestor, an Intel controller, whose device id is the host controller's.
      {"sata", 4, 0, kSystemDiskPath, 0x8086, 0xA352, 0x1043, 0x8694, 0x10, 0xA352, 0, 23, 3, 1, 3, 1},
      // An NVMe path names its adapter; another vendor leaves the host controller id alone.
      {"nvme", 5, 2, "\\\\.\\Scsi1:", 0x1F9A, 0x000D, 0x1F9A, 0x000D, 0x02, 0xBEEF, 3, 0, 4, 4, 3, 4},
  };
  for (const Case& c : cases) {
    TestPath path(c.devInst, c.interfacePath, c.protocol);
    PciInfo info;
    // A marker that shows whether the field was written. The Intel controller, vendor 0x8086,
    // replaces it with its own device id 0xA352; for vendor 0x1F9A it must still read 0xBEEF
    // afterwards.
    info.hostControllerId = 0xBEEF;
    ASSERT_EQ(Platform::GetPciInfo(&path, info, LogCapture::Log), 0) << c.name;
    EXPECT_EQ(info.vendorId, c.vendor) << c.name;
    EXPECT_EQ(info.deviceId, c.device) << c.name;
    // In a hardware id the SUBSYS part holds the subsystem first and its vendor second:
    // SUBSYS_000D1F9A gives subsystem 0x000D and vendor 0x1F9A. Swapping the halves is an easy
    // mistake.
    EXPECT_EQ(info.subsystemVendorId, c.subsystemVendor) << c.name;
    EXPECT_EQ(info.subsystemId, c.subsystem) << c.name;
    EXPECT_EQ(info.revision, c.revision) << c.name;
    EXPECT_EQ(info.hostControllerId, c.hostController) << c.name;
    EXPECT_EQ(info.busNumber, c.bus) << c.name;
    EXPECT_EQ(info.deviceNumber, c.deviceNumber) << c.name;
    EXPECT_EQ(info.maxLinkSpeed, c.maxSpeed) << c.name;
    EXPECT_EQ(info.maxLinkWidth, c.maxWidth) << c.name;
    EXPECT_EQ(info.currentLinkSpeed, c.speed) << c.name;
    EXPECT_EQ(info.currentLinkWidth, c.width) << c.name;
  }
  EXPECT_TRUE(LogCapture::Logged(3, "Get link properties for PCI\\VEN_1F9A&DEV_000D&SUBSYS_000D1F9A&REV_02"));
}

TEST_F(PlatformSystemTest, PciInfoFailures) {
  TestPath nvme(5, "\\\\.\\Scsi1:", 2);
  PciInfo info;
  // Removes a single link property. The call then fails as a whole, and even the maximum speed,
  // whose property is still there, stays 0.
  Modify([](sim::Json& m) { m["devices"][4]["devProperties"].erase("PciMaxLinkWidth"); });
  EXPECT_EQ(Platform::GetPciInfo(&nvme, info, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_TRUE(LogCapture::Logged(0, "Failed to get PCIe link properties for PCI\\VEN_1F9A"));
  // A failed call can leave the structure partly filled, so callers have to look at the status
  // before trusting the link fields.
  EXPECT_EQ(info.vendorId, 0x1F9A);  // the identity was read before
  EXPECT_EQ(info.maxLinkSpeed, 0u);  // the link fields were not reached
  // The DEV_ part is left out, so the identity cannot be parsed and the call fails before it gets
  // to the link properties. The log shows the id in full, including the instance part after the
  // second backslash.
  Modify([](sim::Json& m) { m["devices"][4]["instanceId"] = "PCI\\VEN_1F9A&SUBSYS_000D1F9A\\4&1"; });
  EXPECT_EQ(Platform::GetPciInfo(&nvme, info, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_TRUE(LogCapture::Logged(0, "Failed to parse hardwareID PCI\\VEN_1F9A&SUBSYS_000D1F9A\\4&1"));
  // With devInst 0 and a drive that does not exist, neither argument leads to a device.
  TestPath lost(0, "\\\\.\\PhysicalDrive9", 0);
  EXPECT_EQ(Platform::GetPciInfo(&lost, info, LogCapture::Log), STATUS_UNSPECIFIED);
}

TEST_F(PlatformSystemTest, SystemDiskAndSafeToErase) {
  std::list<std::string> drives;
  ASSERT_EQ(Platform::GetSystemDiskDrives(drives, LogCapture::Log), 0);
  EXPECT_EQ(drives, (std::list<std::string>{"\\\\.\\PhysicalDrive0"}));
  bool system = false;
  ASSERT_EQ(Platform::IsSystemDisk(kSystemDiskPath, system, LogCapture::Log), 0);
  EXPECT_TRUE(system);
  ASSERT_EQ(Platform::IsSystemDisk(kDataDiskPath, system, LogCapture::Log), 0);
  EXPECT_FALSE(system);
  WinPhysicalDriveBlockDevice sys(kSystemDiskPath, "\\\\.\\PhysicalDrive0", 0);
  bool safe = true;
  ASSERT_EQ(Platform::IsSafeToErase(sys, false, safe, LogCapture::Log), 0);
  EXPECT_FALSE(safe);
  // The second argument overrides the system-disk check: the same disk is reported as safe once it
  // is true. The refusal above is given through the output with status 0, so the status alone does
  // not permit an erase.
  ASSERT_EQ(Platform::IsSafeToErase(sys, true, safe, LogCapture::Log), 0);
  EXPECT_TRUE(safe);
  // A system directory on the spanned volume lies on two drives.
  Modify([](sim::Json& m) { m["os"]["systemDirectory"] = "F:\\Windows\\system32"; });
  // Emptied so that the comparison below covers just the drives found for the new system
  // directory.
  drives.clear();
  ASSERT_EQ(GetPhysicalDrivesUsedBySystemDisk(drives, LogCapture::Log), 0);
  EXPECT_EQ(drives, (std::list<std::string>{"\\\\.\\PhysicalDrive2", "\\\\.\\PhysicalDrive3"}));
  Modify([](sim::Json& m) { m["apiFaults"]["GetSystemDirectoryA"] = {{"error", 5}}; });
  // When the system directory is unknown the query fails outright and does not answer "not a
  // system disk", which could let a system disk be erased.
  EXPECT_EQ(Platform::IsSystemDisk(kSystemDiskPath, system, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_TRUE(LogCapture::Logged(0, "GetPhysicalDrivesUsedBySystemDisk: Could not find system drive. (5)"));
  drives.clear();
  EXPECT_EQ(GetPhysicalDriveNamesUsedByVolume("\\\\.\\Q:", drives, LogCapture::Log), STATUS_COULD_NOT_CONNECT);
  // The last number is the Windows error, 2 for file not found; the caller gets the coarser
  // connection status.
  EXPECT_TRUE(LogCapture::Logged(0, "GetPhysicalDriveNamesUsedByVolume: Could not open \\\\.\\Q:. (NT error 2)"));
}

TEST_F(PlatformSystemTest, VolumesOnEachDisk) {
  struct Case {
    const char* disk;
    std::list<std::string> volumes;
  };
  // The lists are compared in order, so the EFI partition of the system disk has to follow the
  // volumes with GUID names. It goes by its Harddisk0Partition1 name.
  const Case cases[] = {
      {kSystemDiskPath, {Vol(1), Vol(2), Vol(3), "\\\\?\\Harddisk0Partition1"}},
      {kDataDiskPath, {Vol(4), Vol(5), Vol(6)}},
      // The spanned volume lies on both of its disks.
      {"\\\\.\\PhysicalDrive2", {Vol(7)}},
      {"\\\\.\\PhysicalDrive3", {Vol(7)}},
      // Removable media hold no fixed volume.
      {kStickPath, {}},
  };
  for (const Case& c : cases) {
    std::list<std::string> names;
    // A disk without volumes is a success with an empty list, as the stick shows, and not an
    // error.
    EXPECT_EQ(Platform::GetVolumeNamesOnDisk(c.disk, names, LogCapture::Log), 0) << c.disk;
    EXPECT_EQ(names, c.volumes) << c.disk;
  }
}

TEST_F(PlatformSystemTest, AVolumeWhoseDisksCannotBeReadFailsTheLookup) {
  // The data volume opens for its description, then no more: it might be on the disk.
  Modify([](sim::Json& m) { m["volumes"][3]["faults"] = sim::Json::array({{{"on", "open"}, {"skip", 1}, {"error", 5}}}); });
  std::list<std::string> names;
  // One unreadable volume makes the whole lookup fail, since a caller must not take the list for
  // complete. The scan still runs on past Vol(4) and keeps Vol(5) and Vol(6), so a partly filled
  // list can come with an error.
  EXPECT_EQ(Platform::GetVolumeNamesOnDisk(kDataDiskPath, names, LogCapture::Log), STATUS_COULD_NOT_CONNECT);
  EXPECT_EQ(names, (std::list<std::string>{Vol(5), Vol(6)}));
}

TEST_F(PlatformSystemTest, VolumeSearchFailures) {
  std::list<VolumeInfo> volumes;
  // With a count of 1 the fault is used up by this one search, so the second GetVolumes call gets
  // past FindFirstVolumeW and reaches the fault planted in FindNextVolumeW.
  Modify([](sim::Json& m) { m["apiFaults"]["FindFirstVolumeW"] = {{"error", 21}, {"count", 1}}; });
  EXPECT_EQ(Platform::GetVolumes(volumes, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_TRUE(LogCapture::Logged(0, "GetVolumesMountedOnDisk: Could not find first volume. (21)"));
  // A failing step of the search skips the EFI system partitions.
  Modify([](sim::Json& m) { m["apiFaults"]["FindNextVolumeW"] = {{"error", 21}, {"count", 1}}; });
  EXPECT_EQ(Platform::GetVolumes(volumes, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_TRUE(LogCapture::Logged(0, "GetVolumesMountedOnDisk: Could not find next volume. (21)"));
  // The entry from FindFirstVolumeW stays in the list although the next step failed. An EFI
  // partition added after the failure would make the size 2.
  EXPECT_EQ(volumes.size(), 1u);
}
