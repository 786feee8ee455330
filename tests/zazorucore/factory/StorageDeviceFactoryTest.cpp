// The storage device factory over a machine with one drive of each kind it tells apart:
// the class, controller type, temperatures and DeviceInfo of each, and what it refuses.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "LogCapture.h"
#include "Machine.h"
#include "paths/PlatformDevicePath.h"
#include "ata/SataStorageDeviceImpl.h"
#include "discovery/PciInfo.h"
#include "common/Status.h"
#include "factory/StorageDeviceFactory.h"
#include "TestMachine.h"

using namespace qel::zazorucore;
using testing_support::LogCapture;

namespace {

// Gives the class a drive was really built as, without its namespaces. typeid on a reference to a
// polymorphic object yields the dynamic type, and the text after the last "::" is kept, so
// qel::zazorucore::KB2StorageDeviceImpl becomes KB2StorageDeviceImpl. The demangled name is a
// malloc block, hence the free.
std::string ClassOf(StorageDevice& device) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(device).name(), nullptr, nullptr, &status);
  std::string text = status == 0 && name ? name : typeid(device).name();
  std::free(name);
  const size_t colon = text.rfind("::");
  return colon == std::string::npos ? text : text.substr(colon + 2);
}

// The drive behind each OS path the discovery gives: a disk by its number, an NVMe
// controller by its SCSI port.
std::map<std::string, std::string> DrivesByOsPath() {
  // The map shows the machine as it stands at the call. Build asks for it anew each time, so
  // interface paths renamed by Modify are still found.
  return sim::Machine::Current().Read([](const sim::Json& m) {
    std::map<std::string, std::string> out;
    for (const auto& n : m["devices"]) {
      if (!n.contains("drive")) continue;
      const std::string drive = n["drive"].get<std::string>();
      // Unescaped, this is \\.\PhysicalDrive0 for disk 0. A node may carry several of these keys,
      // and each adds one more path to the same drive.
      if (n.contains("diskNumber")) out["\\\\.\\PhysicalDrive" + std::to_string(n["diskNumber"].get<int>())] = drive;
      if (n.contains("scsiPort")) out["\\\\.\\Scsi" + std::to_string(n["scsiPort"].get<int>()) + ":"] = drive;
      for (const auto& i : n.value("interfaces", sim::Json::array())) out[i["path"].get<std::string>()] = drive;
    }
    return out;
  });
}

// What a drive must look like once built. The negative entries do not all mean the same: some
// switch a check off, others are values that are compared.
struct Expected {
  const char* drive;
  const char* cls;
  int controllerType;  // SATA drives; -1 for the others
  int isVendorDrive;
  int warning, critical;  // -1: the model class's own
  // Here -1 is compared like any other value, as for sata-foreign and scsi0, so skipping the check
  // needs -2.
  int maxInterfaceGeneration;  // -2: not checked
  int hmbSupported, imageVersionMayBeUnknown, alternateErase, usbSataBridge, usbNvmeBridge;
};

// Holds one row for each drive of the test machine. The first test compares its length with the
// number of drives built, so a drive added to the machine needs a row here too.
const Expected kTable[] = {
    // SATA: the controller type from revision and model, a later test overriding an earlier one.
    {"sata-foreign", "SataStorageDeviceImpl", 0, 0, 65, 70, -1, 0, 0, 0, 0, 0},
    {"sata-maker", "SataStorageDeviceImpl", 0, 1, 65, 70, 3, 0, 0, 0, 0, 0},
    {"sata-uq6j", "SataStorageDeviceImpl", 3, 1, 65, 75, 3, 0, 1, 1, 0, 0},  // "JYAM" then model "UQ6J"
    {"sata-wevl2", "SataStorageDeviceImpl", 4, 1, 65, 70, 3, 0, 0, 0, 0, 0},
    {"sata-zq755", "SataStorageDeviceImpl", 5, 1, 62, 72, 3, 0, 0, 0, 0, 0},
    {"sata-gp855", "SataStorageDeviceImpl", 6, 1, 65, 75, 3, 0, 1, 1, 0, 0},
    {"sata-gh655", "SataStorageDeviceImpl", 7, 1, 65, 75, 3, 0, 0, 0, 0, 0},
    {"sata-qj355", "SataStorageDeviceImpl", 8, 1, 65, 70, 3, 0, 0, 0, 1, 0},
    {"sata-scbdrj", "SataStorageDeviceImpl", 9, 1, 59, 61, 3, 0, 0, 0, 1, 0},
    // NVMe on the maker's driver: the model by PCI device id, then the factory's adjustments.
    {"m-hs755", "HS755StorageDeviceImpl", -1, 1, 72, 78, -2, 0, 1, 0, 0, 0},
    {"m-vb4", "VB4StorageDeviceImpl", -1, 1, 81, 83, 5, 1, -1, 0, 0, 0},
    {"m-tb3h", "TB3hStorageDeviceImpl", -1, 1, 81, 83, 4, 1, -1, 0, 0, 0},
    {"m-kb2", "KB2StorageDeviceImpl", -1, 1, 70, 74, 4, -1, -1, 0, 0, 0},
    {"m-other", "NVMeStorageDeviceImpl", -1, 0, -1, -1, 3, -1, -1, 0, 0, 0},
    // Behind Intel RST, by the member's PCI identity.
    {"nvme-rst", "KB2StorageDeviceImpl", -1, 1, 70, 74, 4, -1, -1, 0, 0, 0},
    // On stornvme: the in-box column.
    {"s-hs755", "StorNVMeStorageDeviceImpl_HS755", -1, 1, -1, -1, -2, -1, -1, 0, 0, 0},
    {"s-tb3h", "StorNVMeStorageDeviceImpl_TB3h", -1, 1, 81, 83, -2, 1, -1, 0, 0, 0},
    {"s-qb3", "StorNVMeStorageDeviceImpl_QB3", -1, 1, 78, 83, 4, -1, -1, 0, 0, 0},
    {"s-hs855", "StorNVMeStorageDeviceImpl_HS855", -1, 1, 75, 79, -2, 1, 1, 0, 0, 0},
    {"nvme3", "StorNVMeStorageDeviceImpl_HS755", -1, 1, -1, -1, -2, -1, -1, 0, 0, 0},
    // SCSI, and the maker's portable NVMe drive behind the USB bridge.
    {"scsi0", "ScsiStorageDeviceImpl", -1, 0, 65, 70, -1, 0, 0, 0, 0, 0},
    {"nvme-usb", "JMicronStorageDeviceImpl", -1, 1, 59, 61, 3, -1, -1, 0, 0, 1},
};

// googletest makes a new fixture object for each test, so each starts with a newly made tm. Within
// one test the changes made by Modify stay, which the loops over cases have to reckon with.
class Factory : public ::testing::Test {
 protected:
  void SetUp() override { LogCapture::Clear(); }

  // The drive built for the path that reaches `driveId`.
  int Build(const std::string& driveId, std::shared_ptr<StorageDevice>& out) {
    // The search runs with SilentLog and only the building logs into LogCapture, so the log checks
    // of the tests see the lines of this one drive.
    const auto drives = DrivesByOsPath();
    for (auto it = StorageDeviceFactory::GetIterator(SilentLog); it.IsValid(); it.Next()) {
      std::string os;
      it.CurrentOSPath(&os, SilentLog);
      auto found = drives.find(os);
      if (found != drives.end() && found->second == driveId) return it.GetStorageDevice(out, LogCapture::Log);
    }
    // No listed path leads to the drive. The 1 makes an ASSERT_EQ against 0 stop the test before
    // it uses an empty device.
    return 1;
  }

  void Modify(const std::function<void(sim::Json&)>& f) { tm.machine().Modify(f); }
  // Finds a node by the name of its drive. A drive can have a disk node beside its controller
  // node, and `controller` passes over those with a disk number. The reference points into the
  // document handed to the Modify callback, so it is for use inside that callback.
  sim::Json& NodeOfDrive(sim::Json& m, const std::string& drive, bool controller) {
    for (auto& n : m["devices"])
      if (n.value("drive", std::string()) == drive && (controller ? !n.contains("diskNumber") : true)) return n;
    throw std::runtime_error("no node of " + drive);
  }

  testing_support::TestMachine tm{"factory"};
};

// Builds the whole machine in one pass, keeping each drive under its name, and only then goes
// through the table, so the checks do not depend on the order in which drives are listed.
TEST_F(Factory, EveryDriveGetsItsClassControllerTypeTemperaturesAndDeviceInfo) {
  const auto drives = DrivesByOsPath();
  std::map<std::string, std::shared_ptr<StorageDevice>> built;
  int count = 0;
  for (auto it = StorageDeviceFactory::GetIterator(SilentLog); it.IsValid(); it.Next()) {
    ++count;
    std::string os;
    ASSERT_EQ(it.CurrentOSPath(&os, SilentLog), 0);
    std::shared_ptr<StorageDevice> device;
    ASSERT_EQ(it.GetStorageDevice(device, SilentLog), 0) << os;
    ASSERT_TRUE(drives.count(os)) << os;
    built[drives.at(os)] = device;
  }
  int counted = 0;
  EXPECT_EQ(StorageDeviceFactory::CountDevices(&counted, SilentLog), 0);
  EXPECT_EQ(counted, count);
  // Two paths to one drive would fall together in the map. Equal sizes, with each row found below,
  // mean that no drive is missing and none is left over.
  EXPECT_EQ(built.size(), std::size(kTable));
  for (const Expected& e : kTable) {
    SCOPED_TRACE(e.drive);
    ASSERT_TRUE(built.count(e.drive));
    StorageDevice& d = *built[e.drive];
    EXPECT_EQ(ClassOf(d), e.cls);
    const DeviceInfo info = d.GetDeviceInfo();
    if (e.controllerType >= 0) {
      auto* sata = dynamic_cast<SataStorageDeviceImpl*>(&d);
      ASSERT_NE(sata, nullptr);
      EXPECT_EQ(sata->GetControllerType(), e.controllerType);
      EXPECT_EQ(info.isSolidState, 1);
      EXPECT_EQ(info.trimSupported, 1);
    }
    EXPECT_EQ(info.isVendorDrive, e.isVendorDrive);
    if (e.warning >= 0) {
      EXPECT_EQ(info.warningTemperature, e.warning);
    }
    if (e.critical >= 0) {
      EXPECT_EQ(info.criticalTemperature, e.critical);
    }
    if (e.maxInterfaceGeneration != -2) {
      EXPECT_EQ(info.maxInterfaceGeneration, e.maxInterfaceGeneration);
    }
    if (e.hmbSupported >= 0) {
      EXPECT_EQ(info.hmbSupported, e.hmbSupported);
    }
    if (e.imageVersionMayBeUnknown >= 0) {
      EXPECT_EQ(info.imageVersionMayBeUnknown, e.imageVersionMayBeUnknown);
    }
    EXPECT_EQ(info.alternateEraseOptions, e.alternateErase);
    EXPECT_EQ(info.isUsbSataBridge, e.usbSataBridge);
    EXPECT_EQ(info.isUsbNvmeBridge, e.usbNvmeBridge);
    if (d.GetProtocol() == PROTOCOL_NVME) {
      EXPECT_EQ(info.isSolidState, 1);
      EXPECT_FALSE(info.powerStates.empty());
    }
  }
  // The in-box driver never offers namespace management; the maker's driver does when the
  // controller says so.
  EXPECT_EQ(built["s-qb3"]->GetDeviceInfo().namespaceManagementSupported, 0);
  // The host controller id is known for Intel controllers only.
  EXPECT_EQ(built["m-vb4"]->GetHostControllerId(), 0);
}

// With the PCI ids gone from the instance id, the firmware revision from Identify Controller is
// what the model can be told by. TSAE8612 leads to device id 0x09, as the prefix test at the end
// shows, and so to the HS755 class.
TEST_F(Factory, AnInboxDriveWithoutPciRecordIsKnownByItsRevisionOrIsNotBuilt) {
  const struct {
    const char* firmware;
    bool identifyFails;
    const char* cls;  // null: no drive
    int vendor;
  } cases[] = {
      {"TSAE8612", false, "StorNVMeStorageDeviceImpl_HS755", 1},
      {"EUHE2100", false, "StorNVMeStorageDeviceImpl_QB3", 1},
      // Unknown revision: nothing names the drive.
      {"ZZZZ0001", false, nullptr, 0},
      // No Identify data: nothing may be read from the empty buffer.
      {"TSAE8612", true, nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.firmware) + (c.identifyFails ? " without Identify" : ""));
    LogCapture::Clear();
    Modify([&](sim::Json& m) {
      NodeOfDrive(m, "s-hs755", true)["instanceId"] = "PCI\\UNREADABLE\\4&A5&0&00E8";
      m["drives"]["s-hs755"]["firmware"] = c.firmware;
      // The machine keeps its changes from case to case, so the fault list is emptied before this
      // case adds its own.
      m["drives"]["s-hs755"]["faults"] = sim::Json::array();
      if (c.identifyFails)
        m["drives"]["s-hs755"]["faults"].push_back({{"on", "nvme:0x06"}, {"action", "status"}, {"status", 2}, {"count", 50}});
    });
    std::shared_ptr<StorageDevice> device;
    if (!c.cls) {
      // Naming the status, and not just asking for non-zero, also rules out the 1 that Build
      // returns when it does not find the path.
      EXPECT_EQ(Build("s-hs755", device), STATUS_UNSPECIFIED);
      EXPECT_EQ(device, nullptr);
      if (!c.identifyFails) { EXPECT_TRUE(LogCapture::Logged(3, "device_id_from_id_ctrl didn't get match for")); }
      continue;
    }
    ASSERT_EQ(Build("s-hs755", device), 0);
    EXPECT_EQ(ClassOf(*device), c.cls);
    EXPECT_EQ(device->GetDeviceInfo().isVendorDrive, c.vendor);
  }
}

// The unknown revision that leaves a drive on stornvme unbuilt gives a generic drive here. The
// second half changes the firmware alone and leaves the instance id unreadable, so the revision by
// itself must bring back the VB4 class.
TEST_F(Factory, OnTheMakersDriverAnUnknownRevisionWithoutPciRecordIsGeneric) {
  Modify([&](sim::Json& m) {
    NodeOfDrive(m, "m-vb4", true)["instanceId"] = "PCI\\UNREADABLE\\4&A6&0&00E8";
    m["drives"]["m-vb4"]["firmware"] = "ZZZZ0001";
  });
  std::shared_ptr<StorageDevice> device;
  ASSERT_EQ(Build("m-vb4", device), 0);
  EXPECT_EQ(ClassOf(*device), "NVMeStorageDeviceImpl");
  EXPECT_EQ(device->GetDeviceInfo().isVendorDrive, 0);
  EXPECT_TRUE(LogCapture::Logged(3, "GetDeviceImpl found nvme-id-ctrl vid 0x"));
  // A known revision names the model.
  Modify([&](sim::Json& m) { m["drives"]["m-vb4"]["firmware"] = "TZAEU812"; });
  ASSERT_EQ(Build("m-vb4", device), 0);
  EXPECT_EQ(ClassOf(*device), "VB4StorageDeviceImpl");
}

// The maker's vendor id with a device id that no model has: read whole, the PCI record makes
// the drive another maker's generic one; when the record cannot be read, the revision
// names the model and the drive is the maker's.
TEST_F(Factory, AMakersVendorIdWithAnUnknownDeviceIdIsGenericUnlessOnlyTheRevisionNamesTheDrive) {
  const struct {
    const char* drive;
    bool linkReadable;
    const char* cls;
    int vendor;
  } cases[] = {
      {"s-hs755", true, "StorNVMeStorageDeviceImpl", 0},
      {"s-hs755", false, "StorNVMeStorageDeviceImpl_HS755", 1},
      {"m-hs755", true, "NVMeStorageDeviceImpl", 0},
      {"m-hs755", false, "HS755StorageDeviceImpl", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.drive) + (c.linkReadable ? " with its whole PCI record" : " without link properties"));
    Modify([&](sim::Json& m) {
      sim::Json& node = NodeOfDrive(m, c.drive, true);
      // Gives the text back unchanged when `from` is not in it. The second case of each drive
      // relies on this, since the first has already renamed the ids.
      const auto renamed = [](std::string text, const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
      };
      // The instance id has its ids in capitals and the interface path in small letters. find()
      // tells the two apart, so each gets its own pair of texts.
      node["instanceId"] = renamed(node["instanceId"], "DEV_0009&SUBSYS_0009", "DEV_000A&SUBSYS_000A");
      for (auto& i : node["interfaces"]) i["path"] = renamed(i["path"], "dev_0009&subsys_0009", "dev_000a&subsys_000a");
      if (c.linkReadable) {
        node["devProperties"] = {{"PciCurrentLinkSpeed", 3}, {"PciMaxLinkSpeed", 4}, {"PciCurrentLinkWidth", 4},
                                 {"PciMaxLinkWidth", 4}};
        node["busNumber"] = 99;
        node["locationInformation"] = "PCI bus 99, device 0, function 0";
      } else {
        // Taking away the link properties is enough to make the PCI record unreadable here; the
        // bus number and location set by the case before stay in place.
        node.erase("devProperties");
      }
    });
    std::shared_ptr<StorageDevice> device;
    ASSERT_EQ(Build(c.drive, device), 0);
    EXPECT_EQ(ClassOf(*device), c.cls);
    EXPECT_EQ(device->GetDeviceInfo().isVendorDrive, c.vendor);
    PciInfo pci;
    if (c.linkReadable) {
      ASSERT_EQ(device->GetPCIInfo(&pci, SilentLog), 0);
      // The vendor id is still the maker's although isVendorDrive is 0, so the vendor id alone
      // does not make a drive the maker's.
      EXPECT_EQ(pci.vendorId, 0x1F9B);
      EXPECT_EQ(pci.deviceId, 0x000A);
    }
  }
}

// Without the fault this drive is a JMicronStorageDeviceImpl, as the table shows. When Identify
// fails, the factory must fall back to plain SCSI and still report success.
TEST_F(Factory, APortableDriveThatDoesNotAnswerThroughTheBridgeIsPlainScsi) {
  Modify([&](sim::Json& m) {
    m["drives"]["nvme-usb"]["faults"] =
        sim::Json::array({{{"on", "nvme:0x06"}, {"action", "status"}, {"status", 2}, {"count", 2}}});
  });
  std::shared_ptr<StorageDevice> device;
  ASSERT_EQ(Build("nvme-usb", device), 0);
  EXPECT_EQ(ClassOf(*device), "ScsiStorageDeviceImpl");
  int portable = 0;
  // The lines are counted because their number matters here, not just their presence.
  for (const auto& l : LogCapture::Lines()) portable += l.text.find("This is a VEDRIX portable") != std::string::npos;
  EXPECT_EQ(portable, 2);
  EXPECT_TRUE(LogCapture::Logged(3, "GetDeviceImpl found SCSI, path"));
}

// INQUIRY is SCSI command 0x12 and Identify is NVMe admin command 0x06. The PCI record of m-kb2 is
// left as it was, so a known model is not enough: without Identify data no drive comes out.
TEST_F(Factory, FailuresOfInquiryAndIdentifyControllerAreReturnedWithoutADrive) {
  Modify([&](sim::Json& m) {
    m["drives"]["scsi0"]["faults"] = sim::Json::array({{{"on", "scsi:0x12"}, {"action", "check-condition"}, {"count", 50}}});
    m["drives"]["m-kb2"]["faults"] =
        sim::Json::array({{{"on", "nvme:0x06"}, {"action", "status"}, {"status", 2}, {"count", 50}}});
  });
  for (const char* drive : {"scsi0", "m-kb2"}) {
    SCOPED_TRACE(drive);
    std::shared_ptr<StorageDevice> device;
    EXPECT_NE(Build(drive, device), 0);
    EXPECT_FALSE(device);
  }
}

TEST_F(Factory, PathsTextsAndSerialNumbersLeadToTheirDrives) {
  const std::string kb2Disk = "\\\\?\\SCSI#DISK&VEN_NVME&PROD_QEL_KB2";
  std::shared_ptr<StorageDevice> device;
  ASSERT_EQ(Build("sata-gh655", device), 0);
  const std::string platformPath = device->GetPlatformPath();
  // Another letter case still matches; the path comes back as the drive reports it.
  std::string upper = device->GetOSPath();
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(StorageDeviceFactory::FindDevicePaths(upper.c_str(), SilentLog), std::list<std::string>{platformPath});

  std::shared_ptr<StorageDevice> again;
  // Differs from the -1 expected below, so a call that left nsid alone would be noticed.
  int nsid = 7;
  ASSERT_EQ(StorageDeviceFactory::GetStorageDeviceAndNamespace(platformPath.c_str(), again, &nsid, SilentLog), 0);
  EXPECT_EQ(nsid, -1);
  EXPECT_EQ(again->GetPlatformPath(), platformPath);
  EXPECT_EQ(StorageDeviceFactory::GetStorageDevice("not a platform path", again, SilentLog), STATUS_SEARCH_FAILED);

  PropertyMap properties;
  ASSERT_EQ(device->GetProperties(&properties, SilentLog), 0);
  std::string serial = properties[PROPERTY_SERIAL_NUMBER];
  for (char& c : serial) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto it = StorageDeviceFactory::FindDeviceBySerialNumber(serial.c_str(), SilentLog);
  ASSERT_TRUE(it.IsValid());
  std::string found;
  EXPECT_EQ(it.CurrentPlatformPath(&found, SilentLog), 0);
  EXPECT_EQ(found, platformPath);
  auto none = StorageDeviceFactory::FindDeviceBySerialNumber("no such serial", SilentLog);
  EXPECT_FALSE(none.IsValid());
}

TEST(FactoryPieces, RevisionPrefixesAndTheIteratorWithoutContext) {
  // A match takes more than the first four letters: TSAE8612 and TSAE8512 differ only in their
  // sixth character and give 0x09 and 0x08, while TSAE8400 is refused.
  const struct {
    const char* revision;
    int status;
    uint16_t id;
  } cases[] = {{"TSAE8612", 0, 0x09}, {"TSAE8512", 0, 0x08}, {"TOAE8512", 0, 0x18}, {"EUHE2101", 0, 0x0D},
               {"EMHE2001", 0, 0x38}, {"E8HE1001", 0, 0x3B}, {"TZAEGH01", 0, 0x40}, {"TPAE5801", 0, 0x2A},
               {"TSAE8400", 1, 0xBEEF}, {"XXXXXXXX", 1, 0xBEEF}};
  for (const auto& c : cases) {
    uint8_t identify[4096] = {};
    // The firmware revision fills bytes 64 to 71 of the Identify Controller data and has no
    // closing zero. Eight bytes are copied, so each revision in the table needs eight characters.
    std::memcpy(identify + 64, c.revision, 8);
    // The refused rows expect this start value back, which shows that a failed match writes no id.
    uint16_t id = 0xBEEF;
    EXPECT_EQ(StorageDeviceFactory::device_id_from_id_ctrl(identify, &id, SilentLog) != 0, c.status != 0) << c.revision;
    EXPECT_EQ(id, c.id) << c.revision;
  }
  StorageDeviceIterator none;
  EXPECT_FALSE(none.IsValid());
  std::shared_ptr<DevicePath> path;
  LogCapture::Clear();
  EXPECT_EQ(none.GetPlatformPath(path, LogCapture::Log), STATUS_INVALID_DEVICE);
  EXPECT_TRUE(LogCapture::Logged(0, "GetPlatformPath(): attempt to use invalid context"));
  testing::internal::CaptureStderr();
  none.Next();
  // Next() without a context complains on stderr and returns, so the test goes on. The text is
  // compared whole, number included, and has to follow any change of that message.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ASSERT FAIL zazorucore/src/StorageDeviceFactory/815\n");
}

}  // namespace
