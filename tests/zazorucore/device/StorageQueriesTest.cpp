// The storage, disk, volume, device-tree and settings questions put to Windows.
#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "system/DeviceHandle.h"
#include "discovery/DeviceInfoSetGuard.h"
#include "LogCapture.h"
#include "Machine.h"
#include "system/OpenDeviceHandle.h"
#include "common/Status.h"
#include "TestMachine.h"
#include "discovery/WindowsHelpersDeviceTree.h"
#include "passthrough/WindowsHelpersStorage.h"
#include "system/WindowsHelpersSystem.h"
#include "volumes/WindowsHelpersVolumes.h"
#include "winioctl.h"

using namespace qel::zazorucore;
using testing_support::LogCapture;

namespace {

// DevInst = position in the machine's device list + 1.
constexpr DEVINST kAhci = 3, kSystemDisk = 4, kNvme = 5, kDataDisk = 6;
// These strings must agree exactly with the interface paths of the "storage" machine, because the
// device-tree tests compare the paths they find with them.
const char* const kSystemDiskPath = "\\\\?\\scsi#disk&ven_&prod_sys#4&00&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
const char* const kDataDiskPath = "\\\\?\\scsi#disk&ven_&prod_data#4&01&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
const char* const kStickPath = "\\\\?\\scsi#disk&ven_&prod_stick#4&04&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
const char* const kNvmePort = "\\\\?\\pci#ven_1f9a&dev_000d#4&1d3b7c1&0&0008#{2accfe60-c130-11d2-b082-00a0c91efb8b}";

// Places n as the last digit after eleven zeros, so it must be a single digit: Vol(4) ends in
// 000000000004. Copying char by char into UTF-16 is correct because the text is plain ASCII.
std::u16string Vol(int n) {
  std::string s = "\\\\?\\Volume{a0000000-0000-4000-8000-00000000000" + std::to_string(n) + "}\\";
  return std::u16string(s.begin(), s.end());
}

class StorageQueriesTest : public ::testing::Test {
 protected:
  // The captured log is shared by the whole program, so messages of an earlier test would
  // otherwise satisfy or break the Logged checks of this one.
  void SetUp() override { LogCapture::Clear(); }
  void Modify(const std::function<void(sim::Json&)>& f) { machine_.machine().Modify(f); }
  // gtest builds a new fixture for each test, so each one starts with its own machine.
  testing_support::TestMachine machine_{"storage"};
};

}  // namespace

TEST_F(StorageQueriesTest, DeviceNumbersAndAliases) {
  EXPECT_EQ(WindowsHelpers::GetDeviceNumber(kDataDiskPath), 1);
  EXPECT_EQ(WindowsHelpers::GetDeviceNumber("\\\\.\\PhysicalDrive9"), -1);
  EXPECT_TRUE(WindowsHelpers::IsSameDisk("\\\\.\\PhysicalDrive1", kDataDiskPath));
  EXPECT_FALSE(WindowsHelpers::IsSameDisk("\\\\.\\PhysicalDrive0", kDataDiskPath));
  // Both lookups give -1 here. Two failed lookups must not count as the same disk just because
  // their results are equal.
  EXPECT_FALSE(WindowsHelpers::IsSameDisk("\\\\.\\PhysicalDrive9", "\\\\.\\PhysicalDrive8"));
  std::string alias;
  int32_t number = -1;
  ASSERT_EQ(WindowsHelpers::GetPhysicalDriveAlias(kDataDiskPath, alias, &number), 0);
  EXPECT_EQ(alias, "\\\\.\\PhysicalDrive1");
  EXPECT_EQ(number, 1);
  EXPECT_EQ(WindowsHelpers::GetPhysicalDriveAlias("\\\\.\\PhysicalDrive9", alias, &number), STATUS_UNSPECIFIED);
  // A device that answers with another device type has no disk number.
  Modify([](sim::Json& m) { m["devices"][5]["deviceType"] = FILE_DEVICE_CD_ROM; });
  // Index 5 in the change above is DevInst 6, kDataDisk. Without an accepted number IsSameDisk has
  // nothing to compare, so it says no although both names still mean one disk.
  EXPECT_EQ(WindowsHelpers::GetDeviceNumber(kDataDiskPath), -1);
  EXPECT_FALSE(WindowsHelpers::IsSameDisk("\\\\.\\PhysicalDrive1", kDataDiskPath));
}

TEST_F(StorageQueriesTest, StorageDescriptorAndItsTexts) {
  std::vector<uint8_t> d(40);
  ASSERT_EQ(GetStorageDeviceDescriptor(kSystemDiskPath, d, LogCapture::Log), 0);
  const auto* h = reinterpret_cast<const STORAGE_DEVICE_DESCRIPTOR*>(d.data());
  // The vector ends up exactly as long as the descriptor says it is, whatever size it came in
  // with. DescriptorText relies on that length as the limit for offsets.
  EXPECT_EQ(d.size(), h->Size);
  EXPECT_EQ(DescriptorText(d, h->SerialNumberOffset), "SYS0001");
  EXPECT_EQ(GetStorageDeviceDescriptor("\\\\.\\PhysicalDrive9", d, LogCapture::Log), STATUS_COULD_NOT_CONNECT);
  HANDLE disk = OpenDeviceHandle(kSystemDiskPath, LogCapture::Log);
  EXPECT_EQ(WindowsHelpers::GetAdapterBusType(disk), BusTypeSata);
  CloseHandle(disk);
}

TEST(DescriptorTextTest, OffsetsOutsideTheDescriptorNameNothing) {
  std::vector<uint8_t> d(48, 0);
  std::memcpy(d.data() + 40, "ABCDEFGH", 8);  // no terminator before the end
  // Windows uses offset 0 for a text the device does not supply, so it must not be read as the
  // start of the header.
  EXPECT_EQ(DescriptorText(d, 0), "");
  // 48 is one past the last byte, index 47, and is the first offset to be refused at the upper
  // end.
  EXPECT_EQ(DescriptorText(d, 48), "");
  EXPECT_EQ(DescriptorText(d, 0xFFFFFFFF), "");
  // Four bytes remain from 44 to the end at 48. The text stops there although no zero byte
  // follows.
  EXPECT_EQ(DescriptorText(d, 44), "EFGH");
}

TEST_F(StorageQueriesTest, ScsiAddressAndPortNames) {
  SCSI_ADDRESS a{};
  std::string port;
  ASSERT_EQ(WindowsHelpers::GetScsiAddress(kDataDiskPath, a, port, LogCapture::Log), 0);
  EXPECT_EQ(port, "\\\\.\\Scsi1:");
  EXPECT_EQ(WindowsHelpers::GetScsiAddress("\\\\.\\PhysicalDrive9", a, port, LogCapture::Log), STATUS_COULD_NOT_CONNECT);
  EXPECT_TRUE(LogCapture::Logged(0, "Failed to open \\\\.\\PhysicalDrive9"));
  // The adapter's inquiry data match those of port 1 only.
  ASSERT_EQ(WindowsHelpers::FindScsiPortByInquiry(kNvmePort, port, LogCapture::Log), 0);
  EXPECT_EQ(port, "\\\\.\\Scsi1:");
  // A disk that is no adapter and a name that does not open get the same status here, while
  // GetScsiAddress reports the second case as STATUS_COULD_NOT_CONNECT.
  EXPECT_EQ(WindowsHelpers::FindScsiPortByInquiry(kDataDiskPath, port, LogCapture::Log), STATUS_PATH_QUERY_FAILED);
  EXPECT_EQ(WindowsHelpers::FindScsiPortByInquiry("\\\\.\\PhysicalDrive9", port, LogCapture::Log), STATUS_PATH_QUERY_FAILED);
}

TEST_F(StorageQueriesTest, NvmeControllerOfADisk) {
  struct Case {
    const char* path;
    int status;
    const char* port;
  };
  // An NVMe bus counts even when no NVMe driver answers the probe; a USB disk never does.
  const Case cases[] = {{kDataDiskPath, 0, "\\\\.\\Scsi1:"},
                        {kSystemDiskPath, STATUS_UNSPECIFIED, ""},
                        {kStickPath, STATUS_UNSPECIFIED, ""},
                        {"\\\\.\\PhysicalDrive9", STATUS_UNSPECIFIED, ""}};
  for (const Case& c : cases) {
    // The stick's row checks that a message is absent, so the lines logged for the rows before it
    // have to go first.
    LogCapture::Clear();
    // New for each row: the failing rows expect an empty port, and a name left from the first row
    // would not be empty.
    std::string port;
    int32_t lun = -1;
    EXPECT_EQ(WindowsHelpers::FindNVMeScsiPort(c.path, port, true, &lun, LogCapture::Log), c.status) << c.path;
    EXPECT_EQ(port, c.port) << c.path;
    // This compares addresses, not characters. It works because the table row holds the very
    // pointer kStickPath; a copy of the text would not match.
    if (c.path == kStickPath) {
      // 7 is BusTypeUsb. The decision falls on the bus type alone, which is why the port lookup
      // leaves no trace in the log.
      EXPECT_TRUE(LogCapture::Logged(3, "bus type = 7"));
      EXPECT_FALSE(LogCapture::Logged(3, "scsiName"));  // the port is not looked at
    }
  }
}

TEST_F(StorageQueriesTest, LayoutsAndExtentsGrowTheirBuffers) {
  // Room for the layout header alone. Four partition entries of 144 bytes bring the need to 48 + 4
  // * 144 = 624 bytes, so the query cannot succeed with the size it is given.
  std::vector<uint8_t> layout(48);
  ASSERT_EQ(WindowsHelpers::GetDriveLayout("\\\\.\\PhysicalDrive1", layout, LogCapture::Log), 0);
  // At least, not exactly: the buffer may grow past the need, so callers must go by PartitionCount
  // and not by the size of the vector.
  EXPECT_GE(layout.size(), 48 + 4 * sizeof(PARTITION_INFORMATION_EX));
  EXPECT_EQ(reinterpret_cast<const DRIVE_LAYOUT_INFORMATION_EX*>(layout.data())->PartitionCount, 4u);
  // A vector without room even for the header must work as well.
  std::vector<uint8_t> empty;
  EXPECT_EQ(WindowsHelpers::GetDriveLayout("\\\\.\\PhysicalDrive0", empty, LogCapture::Log), 0);
  EXPECT_EQ(WindowsHelpers::GetDriveLayout("\\\\.\\PhysicalDrive9", layout, LogCapture::Log), STATUS_COULD_NOT_CONNECT);

  // Without the backslash at the end the name opens the volume itself; with it, Windows would open
  // the root directory.
  HANDLE span = OpenDeviceHandle("\\\\.\\Volume{a0000000-0000-4000-8000-000000000007}", LogCapture::Log);
  // 32 bytes hold the 8-byte header and one 24-byte extent. This volume spans two disks and needs
  // 8 + 2 * 24 = 56.
  std::vector<uint8_t> extents(32);
  ASSERT_EQ(WindowsHelpers::GetVolumeDiskExtents(span, extents, LogCapture::Log), 0);
  EXPECT_EQ(reinterpret_cast<const VOLUME_DISK_EXTENTS*>(extents.data())->NumberOfDiskExtents, 2u);
  CloseHandle(span);
  // A volume on "disk -1" is a RAM disk: no extents.
  HANDLE ram = OpenDeviceHandle("\\\\.\\R:", LogCapture::Log);
  ASSERT_EQ(WindowsHelpers::GetVolumeDiskExtents(ram, extents, LogCapture::Log), 0);
  // The vector still has the size and contents of the previous volume, so the count must be
  // written as 0 and not merely left alone.
  EXPECT_EQ(reinterpret_cast<const VOLUME_DISK_EXTENTS*>(extents.data())->NumberOfDiskExtents, 0u);
  EXPECT_TRUE(LogCapture::Logged(0, "IOCTL_VOLUME_GET_VOLUME_DISK_EXTENTS reports disk#-1"));
  CloseHandle(ram);
  HANDLE disk = OpenDeviceHandle("\\\\.\\PhysicalDrive0", LogCapture::Log);
  // A physical disk is no volume and rejects the request with error 1, ERROR_INVALID_FUNCTION.
  // That counts as a failure, unlike the RAM disk, which succeeds with no extents.
  EXPECT_EQ(WindowsHelpers::GetVolumeDiskExtents(disk, extents, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_TRUE(LogCapture::Logged(0, "IOCTL_VOLUME_GET_VOLUME_DISK_EXTENTS failed, ntError 0x1"));
  CloseHandle(disk);
}

TEST_F(StorageQueriesTest, VolumePathNamesGrowFromFiveCharacters) {
  std::vector<char16_t> names;
  ASSERT_EQ(WindowsHelpers::GetVolumePathNames(Vol(4).c_str(), names), 0);
  EXPECT_EQ(std::u16string(names.data()), u"D:\\");
  // The names follow each other in one buffer, each ended by a zero. "D:\" takes three characters
  // and its zero, so the second name starts at index 4.
  EXPECT_EQ(std::u16string(names.data() + 4), u"C:\\Mount\\Data\\");
  std::vector<char> narrow;
  ASSERT_EQ(WindowsHelpers::GetVolumePathNames("\\\\?\\Volume{a0000000-0000-4000-8000-000000000005}\\", narrow), 0);
  EXPECT_STREQ(narrow.data(), "C:\\Archive\\");
  EXPECT_EQ(WindowsHelpers::GetVolumePathNames(u"\\\\?\\Volume{a0000000-0000-4000-8000-0000000000ff}\\", names),
            STATUS_UNSPECIFIED);
}

TEST_F(StorageQueriesTest, VolumeWithoutMountPathIsDescribedByItsOwnName) {
  // The current directory lies on C: ("Windows"); the recovery volume has no mount path.
  VolumeInfo info;
  ASSERT_EQ(WindowsHelpers::QueryVolumeInfo(Vol(3).c_str(), info, LogCapture::Log), 0);
  EXPECT_EQ(info.mountPoint, "");
  // "Windows" here would mean that the empty mount path had been used as the root to query.
  EXPECT_EQ(info.properties["LABEL"], "Recovery");
  // The 32-bit serial number is written as two groups of four hex digits, and leading zeros are
  // kept.
  EXPECT_EQ(info.serial, "0000-BEEF");
}

TEST_F(StorageQueriesTest, VolumesThatAreNoFixedDisksAreLeftOut) {
  VolumeInfo info;
  // A status of its own, so that a caller can tell a volume to leave out from one whose query
  // failed.
  EXPECT_EQ(WindowsHelpers::QueryVolumeInfo(Vol(8).c_str(), info, LogCapture::Log), STATUS_DEVICE_NOT_SUPPORTED);
  EXPECT_EQ(WindowsHelpers::QueryVolumeInfo(Vol(9).c_str(), info, LogCapture::Log), STATUS_DEVICE_NOT_SUPPORTED);
}

TEST_F(StorageQueriesTest, AnUnreadableFileSystemIsUnknown) {
  // The list index is one less than the number given to Vol, so entry 3 is volume 4.
  Modify([](sim::Json& m) { m["volumes"][3]["state"] = "offline"; });
  VolumeInfo info;
  ASSERT_EQ(WindowsHelpers::QueryVolumeInfo(Vol(4).c_str(), info, LogCapture::Log), 0);
  EXPECT_EQ(info.fileSystem, "Unknown");
  EXPECT_EQ(info.mountPoint, "D:\\");
  // Uses count because operator[] would insert the missing key while looking for it.
  EXPECT_EQ(info.properties.count("LABEL"), 0u);
  // A volume that does not open is still described, with a warning.
  Modify([](sim::Json& m) { m["volumes"][4]["faults"] = sim::Json::array({{{"on", "open"}, {"error", 5}}}); });
  // A separate object, so that nothing read for the previous volume can pass for a result of this
  // one.
  VolumeInfo archive;
  ASSERT_EQ(WindowsHelpers::QueryVolumeInfo(Vol(5).c_str(), archive, LogCapture::Log), 0);
  EXPECT_EQ(archive.mountPoint, "C:\\Archive\\");
  EXPECT_TRUE(LogCapture::Logged(1, "Failed to open \\\\.\\Volume{a0000000-0000-4000-8000-000000000005}, nterr:0x5"));
}

TEST_F(StorageQueriesTest, DeviceTreeWalks) {
  std::string id;
  ASSERT_EQ(GetDeviceId(kAhci, id, LogCapture::Log), 0);
  EXPECT_EQ(id, "PCI\\VEN_8086&DEV_A352&SUBSYS_86941043&REV_10\\3&11583659&0&B8");
  // No device has this number. The failure comes from the first of two steps, asking for the
  // length of the id, before any text is fetched.
  EXPECT_EQ(GetDeviceId(99, id, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_TRUE(LogCapture::Logged(0, "GetDeviceId() failed to get size"));
  DEVINST pci = 0;
  ASSERT_EQ(WindowsHelpers::FindPciParent(kSystemDisk, &pci, LogCapture::Log), 0);
  EXPECT_EQ(pci, kAhci);
  // The search begins at the parent, not at the device passed in. kAhci is a PCI device itself,
  // and starting there would have found it.
  EXPECT_EQ(WindowsHelpers::FindPciParent(kAhci, &pci, LogCapture::Log), STATUS_UNSPECIFIED);  // the root is no PCI device
  uint32_t children = 0;
  ASSERT_EQ(WindowsHelpers::CountChildren(kAhci, &children), 0);
  EXPECT_EQ(children, 3u);
  std::string path;
  ASSERT_EQ(WindowsHelpers::FindDiskInterfaceByNumber(1, path), 0);
  EXPECT_EQ(path, kDataDiskPath);
  EXPECT_EQ(WindowsHelpers::FindDiskInterfaceByNumber(9, path), STATUS_PATH_QUERY_FAILED);
  DEVINST parent = 0;
  ASSERT_EQ(WindowsHelpers::GetParentStoragePortPath(kDataDisk, path, &parent), 0);
  EXPECT_EQ(path, kNvmePort);
  EXPECT_EQ(parent, kNvme);
  // The interface class matters, not just the device: the controller has a storage port interface
  // but no disk interface.
  EXPECT_EQ(WindowsHelpers::GetInterfacePathOfDevInst(kNvme, &GUID_DEVINTERFACE_DISK, path), STATUS_UNSPECIFIED);
  std::string name;
  ASSERT_EQ(WindowsHelpers::GetFriendlyName(kDataDisk, &GUID_DEVINTERFACE_DISK, name), 0);
  EXPECT_EQ(name, "Test Disk 1");
}

TEST_F(StorageQueriesTest, ChildDisksOfAController) {
  std::list<ChildDiskInfo> disks;
  ASSERT_EQ(WindowsHelpers::EnumerateChildDisks(kAhci, disks, LogCapture::Log), 0);
  ASSERT_EQ(disks.size(), 3u);
  const ChildDiskInfo& first = disks.front();
  // The first child of the controller comes first in the list, and the checks below depend on that
  // order.
  EXPECT_EQ(first.interfacePath, kSystemDiskPath);
  EXPECT_EQ(first.alias, "\\\\.\\PhysicalDrive0");
  EXPECT_EQ(first.deviceNumber, 0);
  EXPECT_EQ(first.friendlyName, "Test Disk 0");
  EXPECT_EQ(first.serialNumber, "SYS0001");
  EXPECT_EQ(first.nsid, -1);  // no driver of the maker answers
  EXPECT_EQ(disks.back().alias, "\\\\.\\PhysicalDrive3");
  // A child whose alias cannot be read ends the walk.
  Modify([](sim::Json& m) { m["devices"][6]["deviceType"] = FILE_DEVICE_CD_ROM; });
  // Emptied so that the size below counts the results of the second walk alone.
  disks.clear();
  EXPECT_EQ(WindowsHelpers::EnumerateChildDisks(kAhci, disks, LogCapture::Log), STATUS_UNSPECIFIED);
  // Index 6 in the change above is DevInst 7, the second child. The first disk was already added
  // and stays in the list, and the third is not reached, so a failed call can leave a partial
  // result.
  EXPECT_EQ(disks.size(), 1u);
  EXPECT_TRUE(LogCapture::Logged(0, "Failed to get alias for"));
}

TEST_F(StorageQueriesTest, NvmeCapablePortsByTheirService) {
  struct Case {
    const char* service;
    int status;
  };
  // The service name must match as a whole: "stornvme2" begins with the right name and is still
  // refused.
  for (Case c : {Case{"stornvme", 0}, Case{"stornvme2", STATUS_UNSPECIFIED}, Case{"storahci", STATUS_UNSPECIFIED}}) {
    Modify([&](sim::Json& m) { m["devices"][4]["service"] = c.service; });
    // Built after the change and anew in each round, so the set is read from a machine that
    // already has the new service name.
    DeviceInfoSetGuard ports(&GUID_DEVINTERFACE_STORAGEPORT, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE, nullptr);
    ports.EnumerateDevices(true, &GUID_DEVINTERFACE_STORAGEPORT);
    auto nvme = ports.FindByDevInst(kNvme);
    // Has to stop the test on failure, because the next line dereferences the iterator.
    ASSERT_NE(nvme, ports.End());
    EXPECT_EQ(WindowsHelpers::IsNVMeCapablePort(*nvme, LogCapture::Log), c.status) << c.service;
  }
}

TEST_F(StorageQueriesTest, TrimAndHostMemoryBufferSettings) {
  const std::string fs = "HKLM\\System\\CurrentControlSet\\Control\\FileSystem";
  const std::string port = "HKLM\\System\\CurrentControlSet\\Control\\StorPort";
  struct Case {
    sim::Json value;  // null: absent
    int status;
    bool disabled;
  };
  // Only a DWORD counts as a setting. The text "1" is refused like a missing value and is not
  // converted, so it does not report trim as disabled.
  const Case trim[] = {{{{"type", "REG_DWORD"}, {"data", 0}}, 0, false},
                       {{{"type", "REG_DWORD"}, {"data", 1}}, 0, true},
                       {"1", STATUS_REGISTRY_FAILED, false},
                       {nullptr, STATUS_REGISTRY_FAILED, false}};
  for (const Case& c : trim) {
    Modify([&](sim::Json& m) {
      if (c.value.is_null())
        m["registry"][fs].erase("DisableDeleteNotification");
      else
        m["registry"][fs]["DisableDeleteNotification"] = c.value;
    });
    bool disabled = false;
    EXPECT_EQ(WindowsHelpers::IsTrimDisabledByOs(&disabled), c.status) << c.value.dump();
    EXPECT_EQ(disabled, c.disabled) << c.value.dump();
  }
  // The sense is the reverse of the trim value: here 0 means disabled and 2 does not.
  const Case hmb[] = {{{{"type", "REG_DWORD"}, {"data", 2}}, 0, false},
                      {{{"type", "REG_DWORD"}, {"data", 0}}, 0, true},
                      {nullptr, STATUS_REGISTRY_FAILED, false}};
  for (const Case& c : hmb) {
    Modify([&](sim::Json& m) {
      if (c.value.is_null())
        m["registry"][port].erase("HmbAllocationPolicy");
      else
        m["registry"][port]["HmbAllocationPolicy"] = c.value;
    });
    // Starts as true on purpose. The row without a value expects false, so IsHmbDisabledByPolicy
    // must write its output even when it returns a failure.
    bool disabled = true;
    EXPECT_EQ(WindowsHelpers::IsHmbDisabledByPolicy(&disabled), c.status) << c.value.dump();
    EXPECT_EQ(disabled, c.disabled) << c.value.dump();
  }
}

TEST_F(StorageQueriesTest, WindowsVersion) {
  struct Case {
    int major, minor;
    int32_t version;
    bool windows8;
  };
  // The major version goes into the upper 16 bits and the minor into the lower, so 10.0 becomes
  // 0xA0000 and versions can be compared as plain numbers. Windows 8 is 6.2, which puts the
  // boundary between the first two rows.
  for (Case c : {Case{6, 1, 0x60001, false}, Case{6, 2, 0x60002, true}, Case{6, 3, 0x60003, true}, Case{10, 0, 0xA0000, true}}) {
    Modify([&](sim::Json& m) {
      m["os"]["major"] = c.major;
      m["os"]["minor"] = c.minor;
    });
    EXPECT_EQ(WindowsHelpers::GetWindowsVersion(), c.version);
    EXPECT_EQ(WindowsHelpers::IsWindows8OrLater(LogCapture::Log), c.windows8);
  }
  Modify([](sim::Json& m) { m["apiFaults"]["GetVersionExA"] = {{"error", 31}}; });
  // The failure value must stay signed: -1 lies below the versions above, but read as unsigned it
  // would be greater than all of them and pass for a new Windows.
  EXPECT_EQ(WindowsHelpers::GetWindowsVersion(), -1);
  EXPECT_FALSE(WindowsHelpers::IsWindows8OrLater(LogCapture::Log));
  EXPECT_TRUE(LogCapture::Logged(0, "Couldn't not determine if win8, assuming not"));
}

TEST(TextConversionTest, Utf8WideAndDevicePaths) {
  // The two letters outside ASCII take two bytes each in UTF-8 and one unit in UTF-16, so six
  // bytes become four units. C3 BC, for example, is U+00FC.
  EXPECT_EQ(WindowsHelpers::Utf8ToWide("Gr\xC3\xBC\xC3\x9F"), u"Gr\u00fc\u00df");
  EXPECT_EQ(WindowsHelpers::WideToUtf8(u"Gr\u00fc\u00df"), "Gr\xC3\xBC\xC3\x9F");
  EXPECT_EQ(WindowsHelpers::Utf8ToWide(""), u"");
  EXPECT_EQ(WindowsHelpers::ToDevicePath(std::string("\\\\?\\Volume{x}\\")), "\\\\.\\Volume{x}");
  EXPECT_EQ(WindowsHelpers::ToDevicePath(std::u16string(u"\\\\?\\Volume{x}")), u"\\\\.\\Volume{x}");
  // Exactly one backslash is removed, so of two at the end the first remains.
  EXPECT_EQ(WindowsHelpers::ToDevicePath(std::string("\\\\?\\Volume{x}\\\\")), "\\\\.\\Volume{x}\\");
}
