// SetupAPI, the configuration manager, the registry and device files over a small machine.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "TestMachine.h"
#include "cfgmgr32.h"
#include "devpkey.h"
#include "setupapi.h"
#include "winioctl.h"

namespace {

DEFINE_GUID(kDiskInterface, 0x53f56307, 0xb6bf, 0x11d0, 0x94, 0xf2, 0x00, 0xa0, 0xc9, 0x1e, 0xfb, 0x8b);
DEFINE_GUID(kDiskClass, 0x4d36e967, 0xe325, 0x11ce, 0xbf, 0xc1, 0x08, 0x00, 0x2b, 0xe1, 0x03, 0x18);

std::vector<DWORD> Members(HDEVINFO set) {
  std::vector<DWORD> out;
  for (DWORD i = 0;; ++i) {
    SP_DEVINFO_DATA d{};
    d.cbSize = sizeof d;
    if (!SetupDiEnumDeviceInfo(set, i, &d)) {
      EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_MORE_ITEMS));
      break;
    }
    out.push_back(d.DevInst);
  }
  return out;
}

class DeviceTreeApiTest : public ::testing::Test {
 protected:
  testing_support::TestMachine machine_{"tree"};
};

}  // namespace

TEST_F(DeviceTreeApiTest, ClassSetsHoldPresentDevicesOfTheClass) {
  HDEVINFO present = SetupDiGetClassDevsA(&kDiskClass, nullptr, nullptr, DIGCF_PRESENT);
  EXPECT_EQ(Members(present), (std::vector<DWORD>{4, 6}));
  SetupDiDestroyDeviceInfoList(present);
  HDEVINFO all = SetupDiGetClassDevsA(&kDiskClass, nullptr, nullptr, 0);
  EXPECT_EQ(Members(all), (std::vector<DWORD>{4, 5, 6}));
  SetupDiDestroyDeviceInfoList(all);
  HDEVINFO pci = SetupDiGetClassDevsA(nullptr, "pci", nullptr, DIGCF_ALLCLASSES | DIGCF_PRESENT);
  EXPECT_EQ(Members(pci), (std::vector<DWORD>{2, 3}));
  SetupDiDestroyDeviceInfoList(pci);
}

// A device opened by its instance id joins the set after the devices of the set's class,
// once, whether it was opened before the set was first enumerated or after; a member never
// opened answers its properties as well.
TEST_F(DeviceTreeApiTest, DevicesOpenedByInstanceIdFollowTheClassDevicesOnce) {
  auto open = [](HDEVINFO set, const char* id) {
    SP_DEVINFO_DATA d{};
    d.cbSize = sizeof d;
    EXPECT_TRUE(SetupDiOpenDeviceInfoA(set, id, nullptr, 0, &d)) << id;
    return d.DevInst;
  };
  const char* ctrl0 = "PCI\\VEN_8086&DEV_A352\\3&1&0&B8";
  const char* disk2 = "SCSI\\DISK&VEN_NVME&PROD_TWO\\5&EF&0&000000";
  struct Case {
    const char* what;
    std::vector<const char*> before, after;  // opened before and after the first enumeration
    std::vector<DWORD> members;
  };
  const std::vector<Case> cases = {
      {"another class's device opened first", {ctrl0}, {}, {4, 6, 2}},
      {"a device of the class opened first", {disk2}, {}, {4, 6}},
      {"both, twice", {disk2, ctrl0, ctrl0}, {}, {4, 6, 2}},
      {"opened after the enumeration", {}, {ctrl0, disk2}, {4, 6, 2}},
  };
  for (const Case& c : cases) {
    HDEVINFO set = SetupDiGetClassDevsA(&kDiskClass, nullptr, nullptr, DIGCF_PRESENT);
    for (const char* id : c.before) open(set, id);
    if (!c.after.empty()) { EXPECT_EQ(Members(set), (std::vector<DWORD>{4, 6})) << c.what; }
    for (const char* id : c.after) open(set, id);
    EXPECT_EQ(Members(set), c.members) << c.what;
    SetupDiDestroyDeviceInfoList(set);
  }
  // A member reached by its DevInst alone, on a set nothing was enumerated from yet.
  HDEVINFO set = SetupDiGetClassDevsA(&kDiskClass, nullptr, nullptr, DIGCF_PRESENT);
  SP_DEVINFO_DATA d{};
  d.cbSize = sizeof d;
  d.DevInst = 4;
  char name[64] = {};
  DWORD type = 0;
  EXPECT_TRUE(SetupDiGetDeviceRegistryPropertyA(set, &d, SPDRP_CLASSGUID, &type, reinterpret_cast<PBYTE>(name),
                                                sizeof name, nullptr));
  d.DevInst = 2;  // not of the class, never opened: no member
  EXPECT_FALSE(SetupDiGetDeviceRegistryPropertyA(set, &d, SPDRP_SERVICE, &type, reinterpret_cast<PBYTE>(name),
                                                 sizeof name, nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
  SetupDiDestroyDeviceInfoList(set);
}

TEST_F(DeviceTreeApiTest, InterfaceDetailNeedsItsSizeQueryAndTheRightCbSize) {
  HDEVINFO set = SetupDiGetClassDevsA(&kDiskInterface, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
  SP_DEVICE_INTERFACE_DATA itf{};
  itf.cbSize = sizeof itf;
  ASSERT_TRUE(SetupDiEnumDeviceInterfaces(set, nullptr, &kDiskInterface, 0, &itf));
  EXPECT_FALSE(SetupDiEnumDeviceInterfaces(set, nullptr, &kDiskInterface, 1, &itf));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_MORE_ITEMS));

  DWORD required = 0;
  EXPECT_FALSE(SetupDiGetDeviceInterfaceDetailA(set, &itf, nullptr, 0, &required, nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
  const std::string expected = "\\\\?\\SCSI#Disk&Ven_&Prod_TEST#4&ab&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";
  EXPECT_EQ(required, offsetof(SP_DEVICE_INTERFACE_DETAIL_DATA_A, DevicePath) + expected.size() + 1);

  std::vector<uint8_t> buffer(required);
  auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_A*>(buffer.data());
  detail->cbSize = required;  // a common mistake: the whole size instead of the fixed part
  EXPECT_FALSE(SetupDiGetDeviceInterfaceDetailA(set, &itf, detail, required, nullptr, nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_USER_BUFFER));
  detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A);
  SP_DEVINFO_DATA dev{};
  dev.cbSize = sizeof dev;
  ASSERT_TRUE(SetupDiGetDeviceInterfaceDetailA(set, &itf, detail, required, nullptr, &dev));
  EXPECT_EQ(std::string(detail->DevicePath), expected);
  EXPECT_EQ(dev.DevInst, 4u);
  SetupDiDestroyDeviceInfoList(set);
}

TEST_F(DeviceTreeApiTest, RegistryPropertiesAnswerSizeQueriesAndTypes) {
  HDEVINFO set = SetupDiGetClassDevsA(nullptr, nullptr, nullptr, DIGCF_ALLCLASSES | DIGCF_PRESENT);
  SP_DEVINFO_DATA d{};
  d.cbSize = sizeof d;
  ASSERT_TRUE(SetupDiOpenDeviceInfoA(set, "pci\\ven_8086&dev_a352\\3&1&0&b8", nullptr, 0, &d));
  EXPECT_EQ(d.DevInst, 2u);

  DWORD type = 0, required = 0;
  EXPECT_FALSE(SetupDiGetDeviceRegistryPropertyW(set, &d, SPDRP_SERVICE, &type, nullptr, 0, &required));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(type, DWORD(REG_SZ));
  EXPECT_EQ(required, 2u * (8 + 1));  // "storahci" and its terminator in UTF-16
  char16_t service[16];
  ASSERT_TRUE(SetupDiGetDeviceRegistryPropertyW(set, &d, SPDRP_SERVICE, &type, reinterpret_cast<PBYTE>(service),
                                                sizeof service, &required));
  EXPECT_EQ(std::u16string(service), u"storahci");

  char ids[64];
  ASSERT_TRUE(SetupDiGetDeviceRegistryPropertyA(set, &d, SPDRP_HARDWAREID, &type, reinterpret_cast<PBYTE>(ids),
                                                sizeof ids, &required));
  EXPECT_EQ(type, DWORD(REG_MULTI_SZ));
  EXPECT_EQ(std::string(ids, required), std::string("PCI\\VEN_8086&DEV_A352\0PCI\\VEN_8086\0\0", 36));

  DWORD address = 0;
  ASSERT_TRUE(SetupDiGetDeviceRegistryPropertyA(set, &d, SPDRP_ADDRESS, &type, reinterpret_cast<PBYTE>(&address),
                                                sizeof address, nullptr));
  EXPECT_EQ(type, DWORD(REG_DWORD));
  EXPECT_EQ(address, 184u);
  EXPECT_FALSE(SetupDiGetDeviceRegistryPropertyA(set, &d, SPDRP_FRIENDLYNAME, &type, reinterpret_cast<PBYTE>(ids),
                                                 sizeof ids, nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_DATA));

  DEVPROPTYPE ptype = 0;
  uint32_t speed = 0;
  ASSERT_TRUE(SetupDiGetDevicePropertyW(set, &d, &DEVPKEY_PciDevice_CurrentLinkSpeed, &ptype,
                                        reinterpret_cast<PBYTE>(&speed), sizeof speed, nullptr, 0));
  EXPECT_EQ(ptype, DWORD(DEVPROP_TYPE_UINT32));
  EXPECT_EQ(speed, 3u);
  EXPECT_FALSE(SetupDiGetDevicePropertyW(set, &d, &DEVPKEY_PciDevice_MaxLinkSpeed, &ptype,
                                         reinterpret_cast<PBYTE>(&speed), sizeof speed, nullptr, 0));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_NOT_FOUND));

  EXPECT_FALSE(SetupDiOpenDeviceInfoA(set, "SCSI\\DISK&VEN_&PROD_GONE\\4&CD&0&010000", nullptr, 0, &d));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_SUCH_DEVINST));
  SetupDiDestroyDeviceInfoList(set);
}

TEST_F(DeviceTreeApiTest, ConfigurationManagerWalksPresentNodes) {
  DEVINST root = 0, child = 0, sibling = 0, parent = 0;
  ASSERT_EQ(CM_Locate_DevNodeA(&root, nullptr, 0), DWORD(CR_SUCCESS));
  EXPECT_EQ(root, 1u);
  ASSERT_EQ(CM_Get_Child(&child, root, 0), DWORD(CR_SUCCESS));
  EXPECT_EQ(child, 2u);
  ASSERT_EQ(CM_Get_Sibling(&sibling, child, 0), DWORD(CR_SUCCESS));
  EXPECT_EQ(sibling, 3u);
  EXPECT_EQ(CM_Get_Sibling(&sibling, 3, 0), DWORD(CR_NO_SUCH_DEVNODE));
  // The unplugged disk between disk0 and nothing is passed over.
  EXPECT_EQ(CM_Get_Sibling(&sibling, 4, 0), DWORD(CR_NO_SUCH_DEVNODE));
  ASSERT_EQ(CM_Get_Parent(&parent, 6, 0), DWORD(CR_SUCCESS));
  EXPECT_EQ(parent, 3u);
  EXPECT_EQ(CM_Get_Parent(&parent, 5, 0), DWORD(CR_NO_SUCH_DEVNODE));
  EXPECT_EQ(CM_Get_Parent(&parent, 99, 0), DWORD(CR_INVALID_DEVNODE));

  ULONG length = 0;
  ASSERT_EQ(CM_Get_Device_ID_Size(&length, 2, 0), DWORD(CR_SUCCESS));
  std::vector<char> id(length + 1);
  EXPECT_EQ(CM_Get_Device_IDA(2, id.data(), length, 0), DWORD(CR_BUFFER_SMALL));
  ASSERT_EQ(CM_Get_Device_IDA(2, id.data(), length + 1, 0), DWORD(CR_SUCCESS));
  EXPECT_STREQ(id.data(), "PCI\\VEN_8086&DEV_A352\\3&1&0&B8");
}

TEST_F(DeviceTreeApiTest, RegistryValuesOfEveryTypeAndTheMoreDataRule) {
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Services\\stornvme", 0, KEY_READ, &key),
            ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SYSTEM\\Nowhere", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "system\\currentcontrolset\\services\\stornvme\\parameters\\device", 0,
                          KEY_READ, &key),
            ERROR_SUCCESS);
  DWORD type = 0, value = 0, size = sizeof value;
  EXPECT_EQ(RegQueryValueExA(key, "IdlePowerMode", nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size),
            ERROR_SUCCESS);
  EXPECT_EQ(type, DWORD(REG_DWORD));
  EXPECT_EQ(value, 1u);

  char text[4];
  size = sizeof text;
  EXPECT_EQ(RegQueryValueExA(key, "Name", nullptr, &type, reinterpret_cast<LPBYTE>(text), &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 7u);
  char16_t wide[8];
  size = sizeof wide;
  EXPECT_EQ(RegQueryValueExW(key, u"Name", nullptr, &type, reinterpret_cast<LPBYTE>(wide), &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 14u);
  EXPECT_EQ(std::u16string(wide), u"in-box");

  uint8_t bytes[4];
  size = sizeof bytes;
  EXPECT_EQ(RegQueryValueExA(key, "Bytes", nullptr, &type, bytes, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, DWORD(REG_BINARY));
  ASSERT_EQ(size, 2u);
  EXPECT_EQ(bytes[0], 0x0A);
  EXPECT_EQ(bytes[1], 0xFF);
  EXPECT_EQ(RegQueryValueExA(key, "Missing", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegGetValueA(key, nullptr, "Name", RRF_RT_REG_DWORD, &type, &value, &size), ERROR_UNSUPPORTED_TYPE);
  RegCloseKey(key);
}

TEST_F(DeviceTreeApiTest, DevicePathsOpenPresentNodesOnly) {
  HANDLE h = CreateFileA("\\\\.\\PhysicalDrive0", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  DWORD returned = 123;
  uint8_t out[16];
  // This node's driver has no model: every request fails as an unknown function would.
  EXPECT_FALSE(DeviceIoControl(h, CTL_CODE(IOCTL_STORAGE_BASE, 0x0500, METHOD_BUFFERED, FILE_ANY_ACCESS), nullptr, 0,
                               out, sizeof out, &returned, nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_FUNCTION));
  EXPECT_EQ(returned, 0u);
  CloseHandle(h);

  h = CreateFileA("\\\\?\\scsi#disk&ven_&prod_test#4&AB&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}", 0, 0,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  // A control code that needs read access fails on a handle opened without it.
  EXPECT_FALSE(DeviceIoControl(h, CTL_CODE(IOCTL_STORAGE_BASE, 0x0400, METHOD_BUFFERED, FILE_READ_ACCESS), nullptr, 0,
                               out, sizeof out, &returned, nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
  CloseHandle(h);

  for (const char* path : {"\\\\.\\PhysicalDrive1", "\\\\.\\PhysicalDrive7", "\\\\.\\Scsi9:"}) {
    EXPECT_EQ(CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE) << path;
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
  }
  h = CreateFileA("\\\\.\\Scsi1:", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_NE(h, INVALID_HANDLE_VALUE);
  CloseHandle(h);
}

TEST_F(DeviceTreeApiTest, OnlyAnAdministratorOpensADiskForAccess) {
  machine_.machine().Modify([](sim::Json& m) { m["process"]["administrator"] = false; });
  EXPECT_EQ(CreateFileA("\\\\.\\PhysicalDrive0", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
  HANDLE h = CreateFileA("\\\\.\\PhysicalDrive0", 0, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_NE(h, INVALID_HANDLE_VALUE);
  CloseHandle(h);
}
