// A drive on the maker's NVMe driver, built by the storage device factory, names its
// namespace by the disk the machine shows for it: the hotplug thread matches disk events
// to the drive by these texts.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "device/AddressableSpace.h"
#include "factory/StorageDeviceFactory.h"
#include "TestMachine.h"

namespace {
namespace zc = qel::zazorucore;

struct DiskOfNamespace {
  const char* machine;              // a fixture name, or "default" for the machine scripts/run shows
  const char* controllerInterface;  // the controller's storage port interface
  const char* diskInterface;        // the namespace disk's disk interface
  const char* osDeviceName;
};

std::string MachineText(const std::string& name) {
  if (name != "default") return name;
  std::ifstream file(TRESTAN_SOURCE_ROOT "/sim/machines/default.json");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::shared_ptr<zc::StorageDevice> DriveWithInterface(const std::string& interfacePath) {
  for (zc::StorageDeviceIterator it = zc::StorageDeviceFactory::GetIterator(zc::SilentLog); it.IsValid(); it.Next()) {
    std::shared_ptr<zc::StorageDevice> device;
    if (it.GetStorageDevice(device, zc::SilentLog) == 0 && device && device->GetInterfacePath() == interfacePath)
      return device;
  }
  return nullptr;
}

class MakerNvmeNamespaceTest : public ::testing::TestWithParam<DiskOfNamespace> {};

TEST_P(MakerNvmeNamespaceTest, NamespaceTextsNameItsDisk) {
  const DiskOfNamespace& c = GetParam();
  testing_support::TestMachine tm(MachineText(c.machine));
  std::shared_ptr<zc::StorageDevice> drive = DriveWithInterface(c.controllerInterface);
  ASSERT_NE(drive, nullptr);
  ASSERT_GE(drive->GetAddressableSpaceCount(), 1);
  zc::AddressableSpace* space = drive->GetAddressableSpace(0, zc::SilentLog);
  ASSERT_NE(space, nullptr);
  EXPECT_EQ(space->GetId(), 1u);
  EXPECT_EQ(space->GetUniqueId(), c.diskInterface);
  EXPECT_EQ(space->GetOSPath(), c.diskInterface);
  EXPECT_EQ(space->GetOSDeviceName(), c.osDeviceName);
  EXPECT_EQ(space->GetDiskNumber(), std::stoi(std::string(c.osDeviceName).substr(17)));
}

INSTANTIATE_TEST_SUITE_P(
    Machines, MakerNvmeNamespaceTest,
    ::testing::Values(
        DiskOfNamespace{"hotplug", "\\\\?\\pci#ven_1f9a&dev_0119#4&11&0&00e8#{2accfe60-c130-11d2-b082-00a0c91efb8b}",
                        "\\\\?\\scsi#disk&ven_nvme&prod_qel_ns#5&1&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}",
                        "\\\\.\\PhysicalDrive2"},
        DiskOfNamespace{
            "default",
            "\\\\?\\pci#ven_1f9a&dev_0119&subsys_01191f9a&rev_00#4&11&0&00e8#{2accfe60-c130-11d2-b082-00a0c91efb8b}",
            "\\\\?\\scsi#disk&ven_nvme&prod_qel_qn7#5&1&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}",
            "\\\\.\\PhysicalDrive6"}));

}  // namespace
