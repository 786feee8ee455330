/*
 * Checks the native access objects that give raw protocol data and commands for a drive. For NVMe
 * and ATA the object is taken from a test drive, calls go through it to the simulated machine, and
 * the returned bytes, the journal or the machine's state show what arrived. An NVMe object without
 * a drive is also tested, to pin how its default operations refuse.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ata/AtaNativeAccessImpl.h"
#include "Journal.h"
#include "nvme/NVMeNativeAccessImpl.h"
#include "paths/QELNVMeDevicePathImpl.h"
#include "device/SpaceTestDrives.h"
#include "common/Status.h"
#include "TestMachine.h"
#include "paths/WindowsNativeAtaDevicePathImpl.h"

using namespace qel::zazorucore;
using namespace spaces_test;

namespace {

const char* const kQelAdapter = "\\\\?\\pci#ven_1f9a&dev_0119#4&11&0&00e8#{2accfe60-c130-11d2-b082-00a0c91efb8b}";
const char* const kSata512 = "\\\\?\\scsi#disk&ven_qel&prod_sata512#4&10&0&000000#{53f56307-b6bf-11d0-94f2-00a0c91efb8b}";

// Changes the machine's stored SMART state, so the next health log read from the drive carries
// these bits.
void SetCriticalWarning(int bits) {
  sim::Machine::Current().Modify([&](sim::Json& m) { m["drives"]["nvme-ns"]["smart"]["criticalWarning"] = bits; });
}

class NVMeNativeAccess : public ::testing::Test {
 protected:
  NVMeNativeAccess() : drive(std::make_shared<QELNVMeDevicePathImpl>(0, kQelAdapter, "\\\\.\\Scsi2:")) {}
  // Must stay ahead of the drive, so that the machine exists while the drive's path is built.
  testing_support::TestMachine tm{"spaces"};
  NVMeTestDrive drive;
};

}  // namespace

TEST_F(NVMeNativeAccess, ForwardsToTheDrivesCommands) {
  auto* native = dynamic_cast<NVMeNativeAccessImpl*>(drive.GetNativeAccess());
  ASSERT_NE(native, nullptr);
  EXPECT_EQ(native->GetProtocol(), 2);
  std::vector<uint8_t> data;
  ASSERT_EQ(native->GetIdentifyData(&data, SilentLog), 0);
  ASSERT_EQ(data.size(), 4096u);
  // The model number starts at byte 24 of the controller data; the 13 characters compared leave
  // out the rest of the field.
  EXPECT_EQ(std::string(data.begin() + 24, data.begin() + 37), "QEL QN7 512GB");
  ASSERT_EQ(native->GetSmartData(&data, SilentLog), 0);
  EXPECT_EQ(data.size(), 512u);
  ASSERT_EQ(native->GetLogPage(0xFFFFFFFF, 3, 512, &data, SilentLog), 0);  // firmware slots
  // In the firmware slot log the revision of slot 1 takes bytes 8 to 15.
  EXPECT_EQ(std::string(data.begin() + 8, data.begin() + 16), "8SME1234");
  ASSERT_EQ(native->GetSmartLog(2, &data, SilentLog), 0);
  ASSERT_EQ(native->FormatNVM(1, 2, false, 0, false, 0, SilentLog), 0);
  const sim::Json formatted = tm.machine().Read([](const sim::Json& m) { return m["drives"]["nvme-ns"]["namespaces"][0]; });
  // Read from the machine and not through the drive, which proves that the format index 2 got
  // through the call's many arguments.
  EXPECT_EQ(formatted["format"], 2);
  uint32_t nsid = 0;
  // This status is the test drive's; the default operation would give STATUS_UNSUPPORTED_DRIVER,
  // so it shows the call was forwarded.
  EXPECT_EQ(native->CreateNamespace(1, 1, 0, 0, 0, &nsid, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);  // the drive's answer
}

// Read-only media is bit 3 (0x08) and a failed backup device is bit 4 (0x10). 0x17 sets bits 0, 1,
// 2 and 4, so only the backup is reported, and the other warnings must not leak into either
// answer.
TEST_F(NVMeNativeAccess, CriticalWarningBits) {
  auto* native = dynamic_cast<NVMeNativeAccessImpl*>(drive.GetNativeAccess());
  const struct {
    int warning;
    bool readOnly;
    bool backupFailed;
  } cases[] = {{0x00, false, false}, {0x08, true, false}, {0x10, false, true}, {0x17, false, true}, {0x1F, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.warning);
    SetCriticalWarning(c.warning);
    // Start from the opposite of the expected answer, so a call that succeeds without writing its
    // output fails the test.
    bool readOnly = !c.readOnly, backupFailed = !c.backupFailed;
    ASSERT_EQ(native->IsMediaReadOnly(&readOnly, SilentLog), 0);
    ASSERT_EQ(native->IsBackupDeviceFailed(&backupFailed, SilentLog), 0);
    EXPECT_EQ(readOnly, c.readOnly);
    EXPECT_EQ(backupFailed, c.backupFailed);
  }
  // A failed read leaves the answer alone.
  sim::Machine::Current().Modify([](sim::Json& m) {
    // Makes opcode 0x02, Get Log Page, end with status 0x0002, which the caller must get back
    // unchanged.
    m["drives"]["nvme-ns"]["faults"] = sim::Json::array({{{"on", "nvme:0x02"}, {"action", "status"}, {"status", 0x0002}}});
  });
  bool readOnly = true;
  EXPECT_EQ(native->IsMediaReadOnly(&readOnly, SilentLog), 0x0002);
  EXPECT_TRUE(readOnly);
}

// A driver that carries none of the NVMe commands refuses each without touching outputs.
TEST(NVMeNativeAccessDefaults, RefuseAsAnUnsupportedDriver) {
  NVMeNativeAccessImpl native;
  // Recognizable values that the checks at the end expect to find untouched after all the
  // refusals.
  std::vector<uint8_t> data{1, 2, 3};
  uint32_t nsid = 77;
  bool flag = true;
  EXPECT_EQ(native.GetProtocol(), 2);
  EXPECT_EQ(native.GetLogPage(1, 2, 512, &data, SilentLog), STATUS_UNSUPPORTED_DRIVER);
  EXPECT_EQ(native.GetSmartLog(1, &data, SilentLog), STATUS_UNSUPPORTED_DRIVER);
  EXPECT_EQ(native.FormatNVM(1, 0, false, 0, false, 1, SilentLog), STATUS_UNSUPPORTED_DRIVER);
  EXPECT_EQ(native.CreateNamespace(8, 8, 0, 0, 0, &nsid, SilentLog), STATUS_UNSUPPORTED_DRIVER);
  EXPECT_EQ(native.DeleteNamespace(1, SilentLog), STATUS_UNSUPPORTED_DRIVER);
  EXPECT_EQ(native.AttachNamespace(1, SilentLog), STATUS_UNSUPPORTED_DRIVER);
  EXPECT_EQ(native.DetachNamespace(1, SilentLog), STATUS_UNSUPPORTED_DRIVER);
  EXPECT_EQ(native.AttachNamespaceToController(1, 2, SilentLog), STATUS_UNSUPPORTED_DRIVER);
  EXPECT_EQ(native.DetachNamespaceFromController(1, 2, SilentLog), STATUS_UNSUPPORTED_DRIVER);
  EXPECT_EQ(native.IsMediaReadOnly(&flag, SilentLog), STATUS_UNSUPPORTED_DRIVER);
  EXPECT_EQ(nsid, 77u);
  EXPECT_TRUE(flag);
  EXPECT_EQ(data, (std::vector<uint8_t>{1, 2, 3}));
}

TEST(AtaNativeAccess, IdentifyAndSmartDataOfTheDrive) {
  testing_support::TestMachine tm("spaces");
  AtaTestDrive drive(std::make_shared<WindowsNativeAtaDevicePathImpl>(0, kSata512, "\\\\.\\PhysicalDrive0"));
  NativeAccess* native = drive.GetNativeAccess();
  EXPECT_EQ(native->GetProtocol(), 0);
  std::vector<uint8_t> data;
  ASSERT_EQ(native->GetIdentifyData(&data, SilentLog), 0);
  ASSERT_EQ(data.size(), 512u);
  // ATA strings put the second character of each 16-bit word first, so "SI" at the start of the
  // serial number is stored as 'I', 'S'.
  EXPECT_EQ(data[20], 'I');  // "SIM0000A" with its byte pairs swapped
  EXPECT_EQ(data[21], 'S');
  ASSERT_EQ(native->GetSmartData(&data, SilentLog), 0);
  EXPECT_EQ(data.size(), 512u);
  // IDENTIFY DEVICE, then SMART READ DATA with its signature in LBA 15:8 and 23:16.
  std::vector<std::string> commands;
  for (const sim::Json& e : sim::Journal::Read(tm.machine(), "sata-512"))
    if (e.value("kind", std::string()) == "ata") commands.push_back(e["in"].get<std::string>().substr(0, 12));
  EXPECT_EQ(commands, (std::vector<std::string>{"ec0001000000", "b0d001004fc2"}));
}
