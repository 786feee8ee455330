// Disk, partition and volume requests and the volume functions over the storage machine.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "Machine.h"
#include "StorageModel.h"
#include "TestMachine.h"
#include "diskguid.h"
#include "ntddscsi.h"
#include "windows.h"
#include "winioctl.h"

namespace {

constexpr uint64_t MiB = 1ull << 20, GiB = 1ull << 30;
const char* const kData = "\\\\?\\Volume{a0000000-0000-4000-8000-000000000004}\\";
const char* const kSpan = "\\\\?\\Volume{a0000000-0000-4000-8000-000000000007}\\";

std::u16string W(const std::string& s) { return std::u16string(s.begin(), s.end()); }

struct Handle {
  explicit Handle(const std::string& path, DWORD access = GENERIC_READ | GENERIC_WRITE)
      : h(CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr)) {}
  ~Handle() {
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
  HANDLE h;
};

// Sends a request with no input; the Windows error (0 on success) and the bytes returned.
DWORD Ioctl(HANDLE h, DWORD code, void* out, DWORD length, DWORD* returned = nullptr) {
  DWORD n = 0;
  BOOL ok = DeviceIoControl(h, code, nullptr, 0, out, length, &n, nullptr);
  if (returned) *returned = n;
  return ok ? 0 : GetLastError();
}

DWORD QueryProperty(HANDLE h, DWORD id, std::vector<uint8_t>& out) {
  STORAGE_PROPERTY_QUERY q{};
  std::memcpy(&q.PropertyId, &id, sizeof id);
  q.QueryType = PropertyStandardQuery;
  DWORD n = 0;
  BOOL ok = DeviceIoControl(h, IOCTL_STORAGE_QUERY_PROPERTY, &q, sizeof q, out.data(), static_cast<DWORD>(out.size()), &n,
                            nullptr);
  out.resize(ok ? n : 0);
  return ok ? 0 : GetLastError();
}

std::vector<std::string> MultiString(const std::u16string& buffer) {
  std::vector<std::string> out;
  for (size_t i = 0; i < buffer.size() && buffer[i];) {
    std::u16string s(buffer.c_str() + i);
    out.emplace_back(s.begin(), s.end());
    i += s.size() + 1;
  }
  return out;
}

class StorageApiTest : public ::testing::Test {
 protected:
  testing_support::TestMachine machine_{"storage"};
};

}  // namespace

TEST_F(StorageApiTest, GptLayoutListsItsPartitionsInOrder) {
  Handle disk("\\\\.\\PhysicalDrive0");
  ASSERT_NE(disk.h, INVALID_HANDLE_VALUE);
  std::vector<uint8_t> buffer(offsetof(DRIVE_LAYOUT_INFORMATION_EX, PartitionEntry) + 4 * sizeof(PARTITION_INFORMATION_EX));
  ASSERT_EQ(Ioctl(disk.h, IOCTL_DISK_GET_DRIVE_LAYOUT_EX, buffer.data(), static_cast<DWORD>(buffer.size())), 0u);
  const auto* l = reinterpret_cast<const DRIVE_LAYOUT_INFORMATION_EX*>(buffer.data());
  EXPECT_EQ(l->PartitionStyle, DWORD(PARTITION_STYLE_GPT));
  ASSERT_EQ(l->PartitionCount, 4u);
  EXPECT_TRUE(l->PartitionEntry[0].Gpt.PartitionType == PARTITION_SYSTEM_GUID);
  EXPECT_TRUE(l->PartitionEntry[1].Gpt.PartitionType == PARTITION_MSFT_RESERVED_GUID);
  EXPECT_TRUE(l->PartitionEntry[2].Gpt.PartitionType == PARTITION_BASIC_DATA_GUID);
  EXPECT_TRUE(l->PartitionEntry[3].Gpt.PartitionType == PARTITION_MSFT_RECOVERY_GUID);
  for (DWORD i = 0; i < 4; ++i) EXPECT_EQ(l->PartitionEntry[i].PartitionNumber, i + 1);
  EXPECT_EQ(l->PartitionEntry[0].StartingOffset.QuadPart, LONGLONG(MiB));
  EXPECT_EQ(l->PartitionEntry[0].PartitionLength.QuadPart, LONGLONG(100 * MiB));
  EXPECT_EQ(sim::Storage::GuidText(l->PartitionEntry[0].Gpt.PartitionId), "{0e5f1a2b-3c4d-4e5f-8a9b-0c1d2e3f4a5b}");
  EXPECT_EQ(std::u16string(l->PartitionEntry[0].Gpt.Name), u"EFI system partition");
  EXPECT_EQ(l->Gpt.StartingUsableOffset.QuadPart, 34 * 512);
}

TEST_F(StorageApiTest, MbrLayoutKeepsUnusedEntriesAndAsksForRoom) {
  Handle disk("\\\\.\\PhysicalDrive1");
  const size_t head = offsetof(DRIVE_LAYOUT_INFORMATION_EX, PartitionEntry);
  std::vector<uint8_t> small(head + sizeof(PARTITION_INFORMATION_EX));
  EXPECT_EQ(Ioctl(disk.h, IOCTL_DISK_GET_DRIVE_LAYOUT_EX, small.data(), static_cast<DWORD>(small.size())),
            DWORD(ERROR_INSUFFICIENT_BUFFER));
  std::vector<uint8_t> buffer(head + 4 * sizeof(PARTITION_INFORMATION_EX));
  ASSERT_EQ(Ioctl(disk.h, IOCTL_DISK_GET_DRIVE_LAYOUT_EX, buffer.data(), static_cast<DWORD>(buffer.size())), 0u);
  const auto* l = reinterpret_cast<const DRIVE_LAYOUT_INFORMATION_EX*>(buffer.data());
  EXPECT_EQ(l->PartitionStyle, DWORD(PARTITION_STYLE_MBR));
  EXPECT_EQ(l->Mbr.Signature, 0x1234ABCDu);
  ASSERT_EQ(l->PartitionCount, 4u);
  const DWORD numbers[] = {1, 0, 2, 3};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(l->PartitionEntry[i].PartitionNumber, numbers[i]) << i;
  EXPECT_EQ(l->PartitionEntry[1].PartitionLength.QuadPart, 0);
  EXPECT_EQ(l->PartitionEntry[1].Mbr.PartitionType, 0);
  EXPECT_FALSE(l->PartitionEntry[1].Mbr.RecognizedPartition);
  EXPECT_TRUE(l->PartitionEntry[0].Mbr.BootIndicator);
  EXPECT_EQ(l->PartitionEntry[0].Mbr.HiddenSectors, DWORD(MiB / 512));
}

TEST_F(StorageApiTest, GeometryLengthAndDeviceNumberOfADisk) {
  Handle disk("\\\\.\\PhysicalDrive4");
  DISK_GEOMETRY_EX g{};
  DWORD n = 0;
  ASSERT_EQ(Ioctl(disk.h, IOCTL_DISK_GET_DRIVE_GEOMETRY_EX, &g, sizeof g, &n), 0u);
  EXPECT_EQ(g.DiskSize.QuadPart, LONGLONG(8 * GiB));
  EXPECT_EQ(g.Geometry.BytesPerSector, 512u);
  EXPECT_EQ(g.Geometry.MediaType, RemovableMedia);
  // Too small for the geometry and its size.
  EXPECT_EQ(Ioctl(disk.h, IOCTL_DISK_GET_DRIVE_GEOMETRY_EX, &g, sizeof(DISK_GEOMETRY)), DWORD(ERROR_INSUFFICIENT_BUFFER));
  STORAGE_DEVICE_NUMBER number{};
  ASSERT_EQ(Ioctl(disk.h, IOCTL_STORAGE_GET_DEVICE_NUMBER, &number, sizeof number), 0u);
  EXPECT_EQ(number.DeviceType, DWORD(FILE_DEVICE_DISK));
  EXPECT_EQ(number.DeviceNumber, 4u);
  // The length needs read access.
  Handle noAccess("\\\\.\\PhysicalDrive4", 0);
  GET_LENGTH_INFORMATION length{};
  EXPECT_EQ(Ioctl(noAccess.h, IOCTL_DISK_GET_LENGTH_INFO, &length, sizeof length), DWORD(ERROR_ACCESS_DENIED));
  ASSERT_EQ(Ioctl(disk.h, IOCTL_DISK_GET_LENGTH_INFO, &length, sizeof length), 0u);
  EXPECT_EQ(length.Length.QuadPart, LONGLONG(8 * GiB));
}

TEST_F(StorageApiTest, StoragePropertiesComeFromTheNodeAndItsAdapter) {
  Handle disk("\\\\.\\PhysicalDrive0");
  std::vector<uint8_t> header(sizeof(STORAGE_DESCRIPTOR_HEADER));
  ASSERT_EQ(QueryProperty(disk.h, StorageDeviceProperty, header), 0u);
  const DWORD size = reinterpret_cast<const STORAGE_DESCRIPTOR_HEADER*>(header.data())->Size;
  ASSERT_GT(size, sizeof(STORAGE_DEVICE_DESCRIPTOR));
  std::vector<uint8_t> full(size);
  ASSERT_EQ(QueryProperty(disk.h, StorageDeviceProperty, full), 0u);
  const auto* d = reinterpret_cast<const STORAGE_DEVICE_DESCRIPTOR*>(full.data());
  EXPECT_EQ(d->BusType, BusTypeSata);
  EXPECT_STREQ(reinterpret_cast<const char*>(full.data() + d->ProductIdOffset), "QEL SATA SSD");
  EXPECT_STREQ(reinterpret_cast<const char*>(full.data() + d->SerialNumberOffset), "SYS0001");
  EXPECT_EQ(d->VendorIdOffset, 0u);  // no vendor text

  std::vector<uint8_t> adapter(32);
  ASSERT_EQ(QueryProperty(disk.h, StorageAdapterProperty, adapter), 0u);
  EXPECT_EQ(adapter[offsetof(STORAGE_ADAPTER_DESCRIPTOR, BusType)], BusTypeSata);
  std::vector<uint8_t> trim(sizeof(DEVICE_TRIM_DESCRIPTOR));
  ASSERT_EQ(QueryProperty(disk.h, StorageDeviceTrimProperty, trim), 0u);
  EXPECT_TRUE(reinterpret_cast<const DEVICE_TRIM_DESCRIPTOR*>(trim.data())->TrimEnabled);
  // The protocol-specific queries are the port drivers' own.
  std::vector<uint8_t> other(64);
  EXPECT_EQ(QueryProperty(disk.h, 49, other), DWORD(ERROR_INVALID_FUNCTION));
}

TEST_F(StorageApiTest, ScsiAddressAndInquiryDataOfAnAdapter) {
  Handle disk("\\\\.\\PhysicalDrive3");
  SCSI_ADDRESS a{};
  ASSERT_EQ(Ioctl(disk.h, IOCTL_SCSI_GET_ADDRESS, &a, sizeof a), 0u);
  EXPECT_EQ(a.PortNumber, 0);
  EXPECT_EQ(a.TargetId, 2);
  // The adapter answers the same inquiry data by its interface path and by its port name.
  std::vector<uint8_t> byPort(836), byInterface(836);
  DWORD n1 = 0, n2 = 0;
  Handle port("\\\\.\\Scsi0:");
  Handle itf("\\\\?\\pci#ven_8086&dev_a352#3&11583659&0&b8#{2accfe60-c130-11d2-b082-00a0c91efb8b}");
  ASSERT_EQ(Ioctl(port.h, IOCTL_SCSI_GET_INQUIRY_DATA, byPort.data(), 836, &n1), 0u);
  ASSERT_EQ(Ioctl(itf.h, IOCTL_SCSI_GET_INQUIRY_DATA, byInterface.data(), 836, &n2), 0u);
  ASSERT_EQ(n1, n2);
  EXPECT_EQ(std::memcmp(byPort.data(), byInterface.data(), n1), 0);
  const auto* bus = reinterpret_cast<const SCSI_ADAPTER_BUS_INFO*>(byPort.data());
  ASSERT_EQ(bus->NumberOfBuses, 1);
  EXPECT_EQ(bus->BusData[0].NumberOfLogicalUnits, 3);  // the system disk and the two spanned disks
  const auto* first = reinterpret_cast<const SCSI_INQUIRY_DATA*>(byPort.data() + bus->BusData[0].InquiryDataOffset);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(first->InquiryData) + 16, 12), "QEL SATA SSD");
  std::vector<uint8_t> tiny(16);
  EXPECT_EQ(Ioctl(port.h, IOCTL_SCSI_GET_INQUIRY_DATA, tiny.data(), 16), DWORD(ERROR_INSUFFICIENT_BUFFER));
  // The adapter answers its own property, not a disk's.
  std::vector<uint8_t> adapter(32), device(64);
  ASSERT_EQ(QueryProperty(port.h, StorageAdapterProperty, adapter), 0u);
  EXPECT_EQ(adapter[offsetof(STORAGE_ADAPTER_DESCRIPTOR, BusType)], BusTypeSata);
  EXPECT_EQ(QueryProperty(port.h, StorageDeviceProperty, device), DWORD(ERROR_INVALID_FUNCTION));
}

TEST_F(StorageApiTest, VolumeExtentsAskForRoomAsWindowsDoes) {
  Handle span("\\\\.\\Volume{a0000000-0000-4000-8000-000000000007}");
  ASSERT_NE(span.h, INVALID_HANDLE_VALUE);
  std::vector<uint8_t> buffer(sizeof(VOLUME_DISK_EXTENTS));
  DWORD n = 0;
  EXPECT_EQ(Ioctl(span.h, IOCTL_VOLUME_GET_VOLUME_DISK_EXTENTS, buffer.data(), 8), DWORD(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(Ioctl(span.h, IOCTL_VOLUME_GET_VOLUME_DISK_EXTENTS, buffer.data(), static_cast<DWORD>(buffer.size()), &n),
            DWORD(ERROR_MORE_DATA));
  EXPECT_EQ(n, sizeof(VOLUME_DISK_EXTENTS));
  const auto* x = reinterpret_cast<const VOLUME_DISK_EXTENTS*>(buffer.data());
  ASSERT_EQ(x->NumberOfDiskExtents, 2u);
  buffer.resize(offsetof(VOLUME_DISK_EXTENTS, Extents) + 2 * sizeof(DISK_EXTENT));
  ASSERT_EQ(Ioctl(span.h, IOCTL_VOLUME_GET_VOLUME_DISK_EXTENTS, buffer.data(), static_cast<DWORD>(buffer.size()), &n), 0u);
  x = reinterpret_cast<const VOLUME_DISK_EXTENTS*>(buffer.data());
  EXPECT_EQ(x->Extents[0].DiskNumber, 2u);
  EXPECT_EQ(x->Extents[1].DiskNumber, 3u);
  EXPECT_EQ(x->Extents[1].StartingOffset.QuadPart, LONGLONG(MiB));
  // A volume on two disks has no one device number.
  STORAGE_DEVICE_NUMBER number{};
  EXPECT_EQ(Ioctl(span.h, IOCTL_STORAGE_GET_DEVICE_NUMBER, &number, sizeof number), DWORD(ERROR_INVALID_FUNCTION));
  Handle d("\\\\.\\D:");
  ASSERT_EQ(Ioctl(d.h, IOCTL_STORAGE_GET_DEVICE_NUMBER, &number, sizeof number), 0u);
  EXPECT_EQ(number.DeviceNumber, 1u);
  EXPECT_EQ(number.PartitionNumber, 1u);
}

TEST_F(StorageApiTest, VolumeAndPartitionNamesOpenAsDevices) {
  struct Case {
    const char* path;
    DWORD error;
  };
  const Case cases[] = {
      {"\\\\.\\C:", 0},
      {"\\\\?\\C:", 0},
      {"\\\\.\\Volume{a0000000-0000-4000-8000-000000000003}", 0},
      {"\\\\?\\Harddisk0Partition1", 0},
      {"\\\\.\\HARDDISK1PARTITION3", 0},
      {"\\\\.\\Z:", ERROR_FILE_NOT_FOUND},
      {"\\\\?\\Harddisk1Partition9", ERROR_FILE_NOT_FOUND},
      {"\\\\.\\Volume{a0000000-0000-4000-8000-0000000000ff}", ERROR_FILE_NOT_FOUND},
      // With the backslash the name is the volume's root folder, not the volume.
      {"\\\\?\\Volume{a0000000-0000-4000-8000-000000000003}\\", ERROR_ACCESS_DENIED},
      // A folder mount point is a folder of C:.
      {"\\\\.\\C:\\Mount\\Data", ERROR_ACCESS_DENIED},
  };
  for (const Case& c : cases) {
    Handle h(c.path);
    EXPECT_EQ(h.h == INVALID_HANDLE_VALUE ? GetLastError() : 0u, c.error) << c.path;
  }
  Handle efi("\\\\?\\Harddisk0Partition1");
  GET_LENGTH_INFORMATION length{};
  ASSERT_EQ(Ioctl(efi.h, IOCTL_DISK_GET_LENGTH_INFO, &length, sizeof length), 0u);
  EXPECT_EQ(length.Length.QuadPart, LONGLONG(100 * MiB));
  PARTITION_INFORMATION_EX info{};
  ASSERT_EQ(Ioctl(efi.h, IOCTL_DISK_GET_PARTITION_INFO_EX, &info, sizeof info), 0u);
  EXPECT_EQ(info.PartitionNumber, 1u);
}

TEST_F(StorageApiTest, VolumeSearchListsPresentVolumes) {
  char16_t name[60];
  HANDLE search = FindFirstVolumeW(name, 60);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  std::vector<std::u16string> names{name};
  while (FindNextVolumeW(search, name, 60)) names.push_back(name);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_MORE_FILES));
  EXPECT_TRUE(FindVolumeClose(search));
  ASSERT_EQ(names.size(), 9u);
  EXPECT_EQ(names[3], W(kData));

  // Removing the stick takes its volume away; a buffer one character short is refused.
  machine_.machine().Modify([](sim::Json& m) {
    for (auto& d : m["devices"])
      if (d["id"] == "usb") d["present"] = false;
  });
  search = FindFirstVolumeW(name, 60);
  size_t count = 1;
  while (FindNextVolumeW(search, name, 60)) ++count;
  FindVolumeClose(search);
  EXPECT_EQ(count, 8u);
  EXPECT_EQ(FindFirstVolumeW(name, 49), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILENAME_EXCED_RANGE));
}

TEST_F(StorageApiTest, MountPathsOfAVolumeGrowOnMoreData) {
  char16_t small[4];
  DWORD needed = 0;
  EXPECT_FALSE(GetVolumePathNamesForVolumeNameW(W(kData).c_str(), small, 4, &needed));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_MORE_DATA));
  EXPECT_EQ(needed, std::u16string(u"D:\\").size() + 1 + std::u16string(u"C:\\Mount\\Data\\").size() + 1 + 1);
  std::u16string buffer(needed, u'x');
  ASSERT_TRUE(GetVolumePathNamesForVolumeNameW(W(kData).c_str(), buffer.data(), needed, &needed));
  EXPECT_EQ(MultiString(buffer), (std::vector<std::string>{"D:\\", "C:\\Mount\\Data\\"}));
  // The GUID path must end in a backslash.
  std::string noBackslash(kData);
  noBackslash.pop_back();
  EXPECT_FALSE(GetVolumePathNamesForVolumeNameW(W(noBackslash).c_str(), buffer.data(), needed, &needed));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_NAME));
  // A volume without mount points gives the empty list.
  char list[8];
  ASSERT_TRUE(GetVolumePathNamesForVolumeNameA("\\\\?\\Volume{a0000000-0000-4000-8000-000000000003}\\", list, 8, &needed));
  EXPECT_EQ(needed, 1u);
  EXPECT_EQ(list[0], 0);
}

TEST_F(StorageApiTest, VolumeInformationByRoot) {
  struct Case {
    const char* root;
    DWORD error;
    const char* label;
  };
  const Case cases[] = {
      {"C:\\", 0, "Windows"},
      {"c:/", 0, "Windows"},
      {"C:\\Mount\\Data\\", 0, "Data"},
      {"C:\\Mount\\..\\Mount\\Data\\", 0, "Data"},
      {kData, 0, "Data"},
      {"\\\\.\\Volume{a0000000-0000-4000-8000-000000000005}\\", 0, "Archive"},
      {"", 0, "Windows"},  // the current directory's volume
      {"C:\\Users\\", ERROR_DIR_NOT_ROOT, nullptr},
      {"C:\\Mount\\Data", ERROR_INVALID_NAME, nullptr},
      {"Z:\\", ERROR_PATH_NOT_FOUND, nullptr},
      // "\\?\" names are taken as they stand.
      {"\\\\?\\C:\\Mount\\..\\Mount\\Data\\", ERROR_INVALID_NAME, nullptr},
      {"\\\\?\\C:/", ERROR_INVALID_NAME, nullptr},
  };
  for (const Case& c : cases) {
    char16_t label[64] = {}, fs[16] = {};
    DWORD serial = 0;
    BOOL ok = GetVolumeInformationW(W(c.root).c_str(), label, 64, &serial, nullptr, nullptr, fs, 16);
    EXPECT_EQ(ok ? 0u : GetLastError(), c.error) << c.root;
    if (ok && c.label) {
      EXPECT_EQ(label, W(c.label)) << c.root;
    }
  }
  char label[8], fs[8];
  DWORD serial = 0;
  ASSERT_TRUE(GetVolumeInformationA("D:\\", label, 8, &serial, nullptr, nullptr, fs, 8));
  EXPECT_STREQ(fs, "NTFS");
  EXPECT_EQ(serial, 0xDA7A0004u);
  EXPECT_FALSE(GetVolumeInformationA("C:\\", label, 7, nullptr, nullptr, nullptr, fs, 8));  // "Windows" + NUL
  EXPECT_EQ(GetLastError(), DWORD(ERROR_BAD_LENGTH));
}

TEST_F(StorageApiTest, DriveTypesByRoot) {
  struct Case {
    const char* root;
    UINT type;
  };
  const Case cases[] = {{"C:\\", DRIVE_FIXED},        {"G:\\", DRIVE_REMOVABLE},      {"R:\\", DRIVE_FIXED},
                        {"C:\\Archive\\", DRIVE_FIXED}, {"C:\\Users\\", DRIVE_NO_ROOT_DIR}, {"Z:\\", DRIVE_NO_ROOT_DIR},
                        {"\\\\.\\Volume{a0000000-0000-4000-8000-000000000008}\\", DRIVE_REMOVABLE}};
  for (const Case& c : cases) EXPECT_EQ(GetDriveTypeA(c.root), c.type) << c.root;
}

TEST_F(StorageApiTest, FreeSpaceFollowsTheFilesWrittenOnAVolume) {
  ULARGE_INTEGER available{}, total{}, free{};
  ASSERT_TRUE(GetDiskFreeSpaceExW(u"C:\\", &available, &total, &free));
  EXPECT_EQ(total.QuadPart, 60 * GiB);
  EXPECT_EQ(free.QuadPart, 40 * GiB);  // 20 GiB in use
  ASSERT_TRUE(GetDiskFreeSpaceExA("C:\\Mount\\Data\\", &available, &total, &free));
  EXPECT_EQ(total.QuadPart, 8 * GiB);
  const uint64_t before = free.QuadPart;

  HANDLE f = CreateFileA("D:\\notes.bin", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  std::vector<char> block(8192, 'x');
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(f, block.data(), 8192, &written, nullptr));
  CloseHandle(f);
  ASSERT_TRUE(GetDiskFreeSpaceExW(W(kData).c_str(), &available, &total, &free));
  EXPECT_EQ(free.QuadPart, before - 8192);
  DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
  ASSERT_TRUE(GetDiskFreeSpaceA("D:\\", &sectorsPerCluster, &bytesPerSector, &freeClusters, &totalClusters));
  EXPECT_EQ(uint64_t(totalClusters) * sectorsPerCluster * bytesPerSector, 8 * GiB);
  EXPECT_FALSE(GetDiskFreeSpaceExA("D:\\no-such-folder\\", &available, &total, &free));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
}

TEST_F(StorageApiTest, FilesOnAVolumeAreOneFileUnderEachOfItsNames) {
  HANDLE f = CreateFileA("D:\\shared.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(f, "hello", 5, &written, nullptr));
  CloseHandle(f);
  const std::string names[] = {"C:\\Mount\\Data\\shared.txt", std::string(kData) + "shared.txt", "\\\\.\\D:\\shared.txt"};
  for (const std::string& n : names) {
    HANDLE r = CreateFileA(n.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(r, INVALID_HANDLE_VALUE) << n;
    char text[8] = {};
    DWORD read = 0;
    EXPECT_TRUE(ReadFile(r, text, 8, &read, nullptr));
    EXPECT_EQ(std::string(text, read), "hello") << n;
    CloseHandle(r);
  }
  // The file is a real one, in the volume's folder of the machine.
  std::ifstream real(machine_.folder() / "volumes" / "a0000000-0000-4000-8000-000000000004" / "shared.txt");
  std::string text;
  real >> text;
  EXPECT_EQ(text, "hello");
  // A "\\?\" name is not normalised: ".." does not climb out of a folder.
  EXPECT_EQ(CreateFileA("\\\\?\\D:\\..\\shared.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
            INVALID_HANDLE_VALUE);
}

TEST_F(StorageApiTest, DosDeviceNames) {
  char16_t target[40];
  ASSERT_EQ(QueryDosDeviceW(u"C:", target, 40), std::u16string(u"\\Device\\HarddiskVolume2").size() + 2);
  EXPECT_EQ(std::u16string(target), u"\\Device\\HarddiskVolume2");
  ASSERT_GT(QueryDosDeviceW(u"Volume{a0000000-0000-4000-8000-000000000005}", target, 40), 0u);
  EXPECT_EQ(std::u16string(target), u"\\Device\\HarddiskVolume5");
  char narrow[40];
  ASSERT_GT(QueryDosDeviceA("PhysicalDrive3", narrow, 40), 0u);
  EXPECT_STREQ(narrow, "\\Device\\Harddisk3\\DR3");
  EXPECT_EQ(QueryDosDeviceW(u"C:", target, 10), 0u);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(QueryDosDeviceW(u"Q:", target, 40), 0u);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
  char drives[64];
  ASSERT_EQ(GetLogicalDriveStringsA(64, drives), 7u * 4);
  EXPECT_EQ(std::string(drives, 28), std::string("C:\\\0D:\\\0F:\\\0G:\\\0H:\\\0I:\\\0R:\\\0", 28));
  EXPECT_EQ(GetLogicalDrives(), (1u << 2) | (1u << 3) | (1u << 5) | (1u << 6) | (1u << 7) | (1u << 8) | (1u << 17));
}

// A drive with several namespaces shows each as a disk of the namespace's own size (its blocks
// in its LBA format), not of the whole drive; a drive that lists none is one disk over all of
// it. The default machine's three-namespace drive (disks 3 to 5) on a 2 TB drive.
TEST(StorageApiNamespaces, EachNamespaceDiskHasTheNamespacesSize) {
  sim::Json m = sim::Json::parse(sim::Machine::DefaultDescription());
  ASSERT_EQ(m["drives"]["nvme3"]["namespaces"].size(), 3u);
  sim::Json& namespaces = m["drives"]["nvme3"]["namespaces"];
  const uint64_t first = namespaces[0]["blocks"].get<uint64_t>();
  const uint64_t second = namespaces[1]["blocks"].get<uint64_t>() + 65536;
  namespaces[1]["blocks"] = second;
  namespaces[2]["blocks"] = 32768;
  namespaces[2]["format"] = 1;  // the controller's 4096-byte format
  const uint64_t drive = m["drives"]["nvme3"]["capacityBytes"].get<uint64_t>();
  testing_support::TestMachine machine(m.dump());
  const struct {
    int number;
    const char* volume;  // one on the disk, or null
    uint64_t bytes;
  } cases[] = {
      {3, "\\\\.\\F:", first * 512},
      {4, "\\\\.\\G:", second * 512},
      {5, nullptr, 32768ull * 4096},
      {1, nullptr, m["drives"]["nvme0"]["capacityBytes"].get<uint64_t>()},  // lists no namespaces
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    ASSERT_LT(c.bytes, drive);
    // The machine's own model of the disk, which the volumes, simctl and diskpart use.
    const uint64_t modelled = machine.machine().Read([&](const sim::Json& j) {
      auto node = sim::Storage::DiskNodeByNumber(j, c.number);
      return node ? sim::Storage::DiskOf(j, *node).sizeBytes : 0;
    });
    EXPECT_EQ(modelled, c.bytes);
    if (c.volume) {
      // A volume answers with the geometry of its disk.
      Handle volume(c.volume, GENERIC_READ);
      ASSERT_NE(volume.h, INVALID_HANDLE_VALUE);
      DISK_GEOMETRY_EX g{};
      ASSERT_EQ(Ioctl(volume.h, IOCTL_DISK_GET_DRIVE_GEOMETRY_EX, &g, sizeof g), 0u);
      EXPECT_EQ(g.DiskSize.QuadPart, LONGLONG(c.bytes));
    }
    Handle disk("\\\\.\\PhysicalDrive" + std::to_string(c.number));
    ASSERT_NE(disk.h, INVALID_HANDLE_VALUE);
    GET_LENGTH_INFORMATION length{};
    ASSERT_EQ(Ioctl(disk.h, IOCTL_DISK_GET_LENGTH_INFO, &length, sizeof length), 0u);
    EXPECT_EQ(length.Length.QuadPart, LONGLONG(c.bytes));
    DISK_GEOMETRY_EX g{};
    ASSERT_EQ(Ioctl(disk.h, IOCTL_DISK_GET_DRIVE_GEOMETRY_EX, &g, sizeof g), 0u);
    EXPECT_EQ(g.DiskSize.QuadPart, LONGLONG(c.bytes));
  }
}
