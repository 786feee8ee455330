// The NVMe, RST and CSMI device paths against the machine with every transport, and what
// every path says of its driver and interface.
#include <gtest/gtest.h>

#include "MachinePaths.h"
#include "nvme/NvmeCommand.h"
#include "scsi/ScsiCommandBlock.h"
#include "common/Status.h"
#include "TestMachine.h"
#include "paths/WindowsAtaViaCSMIDevicePathImpl.h"
#include "WrapperTestSupport.h"

using testing_support::LogCapture;
using namespace qel::zazorucore;
using machine_paths::DevInstOf;
using machine_paths::InterfacePathOf;
using machine_paths::PathOf;

namespace {

// The helpers build the string lists from which PathOf makes a device path: the path type first,
// then the adapter's device instance in decimal, then the type's own fields. Each test constructs
// its own machine_, and the node ids passed to the helpers belong to it.
class ControllerDevicePathTest : public testing::Test {
 protected:
  ControllerDevicePathTest() : machine_("transports") { LogCapture::Clear(); }

  std::shared_ptr<DevicePath> StorNvme(const std::string& adapter, const std::string& port, const std::string& disk) {
    return PathOf({"MSNVMe", std::to_string(DevInstOf(adapter)), InterfacePathOf(adapter), port, disk});
  }
  std::shared_ptr<DevicePath> MakersNvme() {
    return PathOf({"QELNVMe", std::to_string(DevInstOf("qel")), InterfacePathOf("qel"), "\\\\.\\Scsi4:", "variable"});
  }
  // The third field is the controller's SCSI port, where the two NVMe helpers pass an interface
  // path. The drive path fills both remaining fields.
  std::shared_ptr<DevicePath> Rst(const std::string& drivePath) {
    return PathOf({"IntelRST", std::to_string(DevInstOf("rst")), "\\\\.\\Scsi5:", drivePath, drivePath});
  }

  testing_support::TestMachine machine_;
};

// Opcode 0x06 is Identify, and the 1 in dword 10 asks for the controller structure. The reply is
// 4096 bytes, which is why callers pass a buffer of that size.
NvmeCommand IdentifyController() {
  NvmeCommand c;
  c.cdw[0] = 0x06;
  c.cdw[10] = 1;
  return c;
}

ScsiCommandBlock Inquiry() {
  ScsiCommandBlock b;
  b.cdb[0] = 0x12;
  // The allocation length, equal to the 36-byte buffers the callers pass. An INQUIRY command block
  // is six bytes long.
  b.cdb[4] = 36;
  b.cdbLength = 6;
  return b;
}

TEST_F(ControllerDevicePathTest, NamespacesAndBlockDevicesOfAStorNvmeDrivePair) {
  auto path = StorNvme("nvme-three", "\\\\.\\Scsi3:", InterfacePathOf("nvme-three-ns1"));
  std::list<NamespaceInfo> namespaces;
  std::list<BlockDeviceInfo> blocks;
  ASSERT_EQ(path->GetNamespaces(namespaces, SilentLog), STATUS_SUCCESS);
  ASSERT_EQ(path->GetBlockDevices(blocks, SilentLog), STATUS_SUCCESS);
  ASSERT_EQ(namespaces.size(), 3u);
  // The loop walks both lists together, so equal sizes must be established before `b` is advanced.
  ASSERT_EQ(blocks.size(), 3u);
  auto b = blocks.begin();
  // The adapter's disks are numbered 3, 4 and 5 on this machine, and both lists are expected in
  // that order.
  int number = 3;
  for (const NamespaceInfo& ns : namespaces) {
    EXPECT_EQ(ns.nsid, 0xFFFFFFFFu);  // stornvme does not say
    // With no namespace number to go by, the interface path serves as the identity. The block
    // device at the same position must name exactly that one id.
    EXPECT_EQ(ns.uniqueId, ns.interfacePath);
    EXPECT_EQ(ns.diskNumber, number);
    EXPECT_EQ(ns.osDeviceName, "\\\\.\\PhysicalDrive" + std::to_string(number));
    EXPECT_EQ(b->namespaceIds, std::list<std::string>{ns.uniqueId});
    EXPECT_EQ(b->diskNumber, number);
    ++b;
    ++number;
  }
}

TEST_F(ControllerDevicePathTest, TheMakersDriverNamesItsNamespaces) {
  auto path = MakersNvme();
  std::list<NamespaceInfo> namespaces;
  ASSERT_EQ(path->GetNamespaces(namespaces, SilentLog), STATUS_SUCCESS);
  ASSERT_EQ(namespaces.size(), 1u);
  EXPECT_EQ(namespaces.front().nsid, 1u);
  // NVMe commands go to the adapter, through the driver's miniport interface.
  uint8_t identify[4096] = {};
  NvmeCommand command = IdentifyController();
  // Empties the log so that the check for "fudged" below covers this command alone.
  LogCapture::Clear();
  EXPECT_EQ(path->DoNvmeAdminCommand(command, true, identify, sizeof identify, 10, LogCapture::Log),
            STATUS_SUCCESS);
  // The model number starts at byte 24 of the controller structure. Its field is longer than the
  // name, so just the 13 characters of the name are compared.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(identify + 24), 13), "QEL QN7 512GB");
  // "fudged" belongs to the message logged when a path does not support the call, as in
  // StorNvmeTakesNoMiniportCommands.
  EXPECT_FALSE(LogCapture::Logged("fudged"));
}

TEST_F(ControllerDevicePathTest, DrivesWithoutANamespace) {
  auto blank = StorNvme("nvme-blank", "\\\\.\\Scsi10:", "variable");
  std::list<NamespaceInfo> namespaces;
  std::list<BlockDeviceInfo> blocks;
  // Having no namespace is a valid state, not an error: both queries succeed and leave their lists
  // empty. It is the SCSI command below that fails, as it has no disk to go to.
  EXPECT_EQ(blank->GetNamespaces(namespaces, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(blank->GetBlockDevices(blocks, SilentLog), STATUS_SUCCESS);
  EXPECT_TRUE(namespaces.empty());
  EXPECT_TRUE(blocks.empty());
  ScsiCommandBlock block = Inquiry();
  uint8_t data[36];
  EXPECT_EQ(blank->DoScsiCommand(block, true, data, sizeof data, 10, SilentLog), STATUS_COULD_NOT_CONNECT);
  // The maker's driver with its namespace disk gone.
  machine_paths::SetNodeField("qel-ns1", "present", false);
  // The same command with no disk behind it gives a different status here than on stornvme, so
  // callers cannot test for just one of them. The path is built after the node has been changed.
  EXPECT_EQ(MakersNvme()->DoScsiCommand(block, true, data, sizeof data, 10, SilentLog), STATUS_NAMESPACE_NOT_VISIBLE);
}

TEST_F(ControllerDevicePathTest, StorNvmeTakesNoMiniportCommands) {
  auto path = StorNvme("nvme-one", "\\\\.\\Scsi2:", InterfacePathOf("nvme-one-ns1"));
  NvmeCommand command = IdentifyController();
  uint8_t identify[4096];
  // Any negative status will do; the log line below is what identifies the reason as an
  // unsupported call.
  EXPECT_LT(path->DoNvmeAdminCommand(command, true, identify, sizeof identify, 10, LogCapture::Log), 0);
  EXPECT_TRUE(LogCapture::Logged("Unsupported call to DoNvmeAdminCommand() --- fudged"));
}

TEST_F(ControllerDevicePathTest, RstReachesTheDriveThroughTheControllersPort) {
  const std::string disk = InterfacePathOf("rst-nvme");
  auto path = Rst(disk);
  uint8_t identify[4096] = {};
  NvmeCommand command = IdentifyController();
  EXPECT_EQ(path->DoNvmeAdminCommand(command, true, identify, sizeof identify, 10, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(identify + 24), 13), "QEL KB2 256GB");
  std::list<NamespaceInfo> namespaces;
  std::list<BlockDeviceInfo> blocks;
  ASSERT_EQ(path->GetNamespaces(namespaces, LogCapture::Log), STATUS_SUCCESS);
  ASSERT_EQ(namespaces.size(), 1u);
  // The drive path given to Rst comes back as the namespace's unique id, and the block device
  // refers to the namespace by the same string.
  EXPECT_EQ(namespaces.front().uniqueId, disk);
  EXPECT_EQ(namespaces.front().diskNumber, 7);
  EXPECT_TRUE(LogCapture::Logged("WindowsDevicePath_NVMeOverRST::GetNamespaces status 0 size 1"));
  EXPECT_EQ(path->GetBlockDevices(blocks, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(blocks.front().namespaceIds, std::list<std::string>{disk});

  // A drive path that does not open.
  auto gone = Rst("\\\\?\\scsi#disk&gone");
  // The lists still hold the drive found above. Clearing them keeps the emptiness check from
  // depending on whether GetNamespaces empties its argument.
  namespaces.clear();
  blocks.clear();
  LogCapture::Clear();
  // A drive that cannot be opened is reported as success with no namespaces, whereas the block
  // device query and the NVMe command fail. An empty list therefore does not show that the drive
  // path works.
  EXPECT_EQ(gone->GetNamespaces(namespaces, LogCapture::Log), STATUS_SUCCESS);
  EXPECT_TRUE(namespaces.empty());
  EXPECT_TRUE(LogCapture::Logged("GetNamespaces status 0 size 0"));
  EXPECT_EQ(gone->GetBlockDevices(blocks, SilentLog), STATUS_UNSPECIFIED);
  EXPECT_EQ(gone->DoNvmeAdminCommand(command, true, identify, sizeof identify, 10, SilentLog), STATUS_UNSPECIFIED);
}

// The sixth field is the member's address in decimal, 0x30000 = 196608. The same number appears as
// the member in the set description "11,Volume0,196608,".
TEST_F(ControllerDevicePathTest, CsmiCarriesAtaCommandsToTheMemberAtItsAddress) {
  auto path = PathOf({"CSMI", std::to_string(DevInstOf("csmi")), "\\\\.\\Scsi6:", "\\\\.\\PhysicalDrive11", "none",
                      std::to_string(0x30000), "11,Volume0,196608,"});
  ASSERT_TRUE(path);
  uint8_t identify[512] = {};
  AtaTaskFile task;
  // IDENTIFY DEVICE returns one 512-byte sector by PIO, so the count of 1, the protocol and the
  // buffer size have to agree.
  task.command = 0xEC;
  task.countLow = 1;
  task.protocol = PioDataIn;
  EXPECT_EQ(path->DoAtaCommand(task, true, identify, sizeof identify, 10, SilentLog), STATUS_SUCCESS);
  // Model number, IDENTIFY words 27-46, byte-swapped.
  std::string model;
  // Word 27 starts at byte 54, and each word holds its first character in the high byte. Byte 55
  // is therefore taken before byte 54, then 57 before 56, for 16 characters in all.
  for (int i = 54; i < 54 + 16; i += 2) model += {char(identify[i + 1]), char(identify[i])};
  EXPECT_EQ(model, "QEL SATA SSD 1TB");
  // Another address reaches no drive.
  auto other = PathOf({"CSMI", std::to_string(DevInstOf("csmi")), "\\\\.\\Scsi6:", "o", "d", "1"});
  // Rebuilt from defaults so that nothing left from the first command can reach the second.
  task = AtaTaskFile{};
  task.command = 0xEC;
  task.countLow = 1;
  task.protocol = PioDataIn;
  LogCapture::Clear();
  EXPECT_NE(other->DoAtaCommand(task, true, identify, sizeof identify, 10, LogCapture::Log), STATUS_SUCCESS);
  EXPECT_TRUE(LogCapture::Logged("CSMI failed, cmd:ec"));
  // The controller shows no disk of its own: no set names, no block devices.
  std::list<std::string> names{"x"};
  EXPECT_EQ(path->GetRaidArrayNames(names), STATUS_SUCCESS);
  EXPECT_TRUE(names.empty());
  std::list<BlockDeviceInfo> blocks;
  EXPECT_EQ(path->GetBlockDevices(blocks, SilentLog), STATUS_SUCCESS);
  EXPECT_TRUE(blocks.empty());
}

// A set is reported when the controller presents an OS disk with the set's disk number. The added
// node has number 11, which matches the first description; no disk 12 is added for "12,Other,",
// and one block device is expected.
TEST_F(ControllerDevicePathTest, CsmiNamesTheSetsOfTheDisksItPresents) {
  // The RAID set's volume as an OS disk below the controller.
  sim::Machine::Current().Modify([](sim::Json& m) {
    // Added before the path is created and queried. The parent places the disk below the CSMI
    // controller, and the disk number links it to the set.
    m["devices"].push_back({{"id", "csmi-volume"}, {"instanceId", "SCSI\\DISK&VEN_RAID&PROD_VOLUME0\\5&9&0&000000"},
                            {"parent", "csmi"}, {"classGuid", "{4d36e967-e325-11ce-bfc1-08002be10318}"},
                            {"friendlyName", "RAID Volume0"}, {"upperDrivers", {"disk"}}, {"driver", "none"},
                            {"diskNumber", 11}, {"sizeBytes", 16777216},
                            {"interfaces", {{{"class", "{53f56307-b6bf-11d0-94f2-00a0c91efb8b}"},
                                             {"path", "\\\\?\\scsi#disk&ven_raid&prod_volume0#5&9&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}"}}}}});
  });
  auto path = PathOf({"CSMI", std::to_string(DevInstOf("csmi")), "\\\\.\\Scsi6:", "\\\\.\\PhysicalDrive11", "none",
                      std::to_string(0x30000), "11,Volume0,196608,262144,", "12,Other,"});
  std::list<std::string> names;
  EXPECT_EQ(path->GetRaidArrayNames(names), STATUS_SUCCESS);
  // The name is the OS disk's friendly name, not the "Volume0" in the set description.
  EXPECT_EQ(names, std::list<std::string>{"RAID Volume0"});
  std::list<BlockDeviceInfo> blocks;
  ASSERT_EQ(path->GetBlockDevices(blocks, SilentLog), STATUS_SUCCESS);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks.front().diskNumber, 11);
  const std::string id = "CSMI" + machine_paths::Sep() + std::to_string(DevInstOf("csmi")) + machine_paths::Sep();
  // The members are listed in decimal in the set description but in hex in the ids: 196608 becomes
  // sas30000 and 262144 becomes sas40000.
  EXPECT_EQ(blocks.front().namespaceIds, (std::list<std::string>{id + "sas30000", id + "sas40000"}));
  std::list<NamespaceInfo> namespaces;
  path->GetNamespaces(namespaces, SilentLog);
  EXPECT_EQ(namespaces.front().uniqueId, id + "sas30000");  // pairs with the set's first member
}

TEST_F(ControllerDevicePathTest, DriverNamesComeFromTheAdapter) {
  struct Case {
    std::shared_ptr<DevicePath> path;
    const char* name;
    const char* version;
  } cases[] = {
      {machine_paths::DiskPath("ATA", "sata-ahci"), "storahci.sys", "10.0.19041.3636"},
      {StorNvme("nvme-one", "\\\\.\\Scsi2:", "variable"), "stornvme.sys", "10.0.19041.3636"},
      {MakersNvme(), "qelnvme.sys", "3.2.1.0"},
      {Rst(InterfacePathOf("rst-nvme")), "iaStorAC.sys", "17.11.0.1000"},
  };
  for (const Case& c : cases) {
    // Declared inside the loop so that a path which fills in nothing cannot pass on the previous
    // case's values.
    std::string name, version;
    EXPECT_EQ(c.path->GetDriverNameAndVersion(name, version, SilentLog), STATUS_SUCCESS) << c.name;
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(version, c.version);
  }
  // A disk on an IDE channel takes its controller's driver.
  machine_paths::SetNodeField("ahci", "service", "atapi");
  sim::Machine::Current().Modify([](sim::Json& m) {
    // The index is dereferenced without a check, so the machine must contain a node with the id
    // "pci".
    sim::Json& pci = m["devices"][*sim::DeviceTree::IndexOfId(m, "pci")];
    pci["driverRegistry"] = {{"DriverVersion", "1.2.3"}};
  });
  std::string name, version;
  EXPECT_EQ(machine_paths::DiskPath("ATA", "sata-ahci")->GetDriverNameAndVersion(name, version, SilentLog),
            STATUS_SUCCESS);
  EXPECT_EQ(name, "pci.sys");
  EXPECT_EQ(version, "1.2.3");
}

// The type does not follow from the kind of path: a "SCSI" path gives 2 for the SCSI disk but is
// unsupported for the disk on the RAID bus.
TEST_F(ControllerDevicePathTest, InterfaceTypesFollowTheBus) {
  const std::pair<std::shared_ptr<DevicePath>, int> cases[] = {
      {machine_paths::DiskPath("ATA", "sata-ahci"), 1},
      {machine_paths::DiskPath("SCSI", "scsi-disk"), 2},
      {MakersNvme(), 3},
      {machine_paths::DiskPath("ATA12_SCSI", "usb-p1-disk"), 4},
      {machine_paths::DiskPath("SCSI", "rst-nvme"), STATUS_DEVICE_NOT_SUPPORTED},  // a RAID bus
      {PathOf({"ATA", "1", "\\\\?\\nothing", "x"}), STATUS_COULD_NOT_CONNECT},
  };
  // GetInterfaceType returns either a type or an error status in the same int, so the failing
  // cases are checked in the same way as the others.
  for (const auto& [path, type] : cases) EXPECT_EQ(Platform::GetInterfaceType(path.get(), SilentLog), type);
}

}  // namespace
