// The Intel RST and CSMI wrappers against their driver models.
#include <gtest/gtest.h>

#include <cstring>

#include "system/OpenDeviceHandle.h"
#include "common/Status.h"
#include "TestMachine.h"
#include "passthrough/WindowsHelpersNvme.h"
#include "WrapperTestSupport.h"

using testing_support::LogCapture;
using namespace qel::zazorucore;
using namespace wrapper_test;
using sim::Json;

namespace {

// Runs the RST and CSMI pass-through wrappers over simulated disks and ports opened by Windows
// device paths. A test sends a command through a wrapper, checks the status and registers handed
// back, then, where the command reached a drive, reads that drive's journal to see what arrived
// and by which route. The fixture holds the simulated machine and the open handles. Within a test
// the drive keeps its state, so the order of steps matters: a namespace is deleted before one is
// created, and a password is set before it is disabled.
constexpr const char* kRstNvmeDisk = "\\\\.\\PhysicalDrive2";
constexpr const char* kRstSataDisk = "\\\\.\\PhysicalDrive3";
constexpr const char* kRstPort = "\\\\.\\Scsi4:";
constexpr const char* kCsmiPort = "\\\\.\\Scsi5:";
// Selects the drive behind the CSMI port; commands sent to it are journaled under "sata1".
const uint8_t kMemberAddress[8] = {0x44, 0x33, 0x22, 0x11, 0, 0, 0, 0};

class RaidWrappersTest : public ::testing::Test {
 protected:
  void SetUp() override { LogCapture::Clear(); }
  // Runs before the fixture's members are destroyed, so the handles close while the simulated
  // machine still exists.
  void TearDown() override {
    for (HANDLE h : handles_) CloseHandle(h);
  }
  // The fixture owns the returned handle, so tests must not close it. A failed open is reported
  // but does not stop the test.
  HANDLE Open(const char* path) {
    HANDLE h = OpenDeviceHandle(path, LogCapture::Log);
    EXPECT_NE(h, INVALID_HANDLE_VALUE);
    handles_.push_back(h);
    return h;
  }
  // Takes Dword 0 whole, not just an opcode: 0x00120006 is opcode 0x06 with command identifier
  // 0x0012 in the upper half.
  static NvmeCommand Command(uint32_t cdw0, uint32_t nsid, uint32_t cdw10) {
    NvmeCommand c;
    c.cdw[0] = cdw0;
    c.cdw[1] = nsid;
    c.cdw[10] = cdw10;
    return c;
  }
  testing_support::TestMachine tm{"nvme"};
  std::vector<HANDLE> handles_;
};

TEST_F(RaidWrappersTest, RstCarriesTheWholeCommandToTheMemberAndItsAnswerBack) {
  // The rows depend on each other: deleting namespace 1 frees the id that the create returns, and
  // the second attach fails only because the first succeeded. 0x118 is status code type 1 with
  // code 0x18, namespace already attached.
  struct Case {
    const char* name;
    NvmeCommand command;
    bool dataIn;
    uint32_t length;
    int status;
    uint32_t result;
  } cases[] = {
      {"identify controller", Command(0x00120006, 0, 1), true, 4096, 0, 0},
      {"delete the namespace", Command(0x0D, 1, 1), true, 0, 0, 0},
      {"create one: the result is its id", Command(0x0D, 0, 0), false, 4096, 0, 1},
      {"attach it", Command(0x15, 1, 0), false, 4096, 0, 0},
      {"attach again: the drive refuses", Command(0x15, 1, 0), false, 4096, 0x118, 0},
  };
  HANDLE disk = Open(kRstNvmeDisk);
  // Taken by reference because the wrapper writes status and result into the command.
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, entries of earlier rows would break the count of exactly one below.
    sim::Journal::Clear(tm.machine(), "nvme2");
    std::vector<uint8_t> data(c.length, 0);
    // Size starts at byte 0 and capacity at byte 8, both little-endian, so 0x10 in the second byte
    // of each gives 0x1000.
    if (c.command.cdw[0] == 0x0D && !c.dataIn) data[1] = data[9] = 0x10;  // 4096 blocks
    // A controller list: a 16-bit count of one, then the 16-bit controller identifier.
    if (c.command.cdw[0] == 0x15) data[0] = 1, data[2] = 1;                // controller 1
    EXPECT_EQ(DoNVMeViaRST(disk, c.command, c.dataIn, data.empty() ? nullptr : data.data(), c.length, 33, LogCapture::Log),
              c.status);
    EXPECT_EQ(c.command.status, static_cast<uint32_t>(c.status));
    EXPECT_EQ(c.command.result, c.result);
    auto entries = Entries("nvme2");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["cdw"][0], c.command.cdw[0]);  // Dword 0 whole, identifier included
    EXPECT_EQ(entries[0]["nsid"], c.command.cdw[1]);
    EXPECT_EQ(entries[0]["via"]["signature"], "IntelNvm");
    EXPECT_EQ(entries[0]["via"]["pathId"], 1);
    EXPECT_EQ(entries[0]["via"]["commandSet"], 0);
    EXPECT_EQ(entries[0]["via"]["timeout"], 33);
    EXPECT_EQ(entries[0]["via"]["dataOffset"], 164);
    EXPECT_EQ(entries[0]["via"]["dataLength"], c.length);
    if (c.command.cdw[0] == 0x00120006) {
      // The serial number field is 20 bytes from offset 4; the first 19 are compared.
      EXPECT_EQ(std::string(data.begin() + 4, data.begin() + 23), "KB20000000000000003");
    }
  }
  EXPECT_TRUE(LogCapture::Logged("DoNVMeAdminCommandViaRST scsi \\\\.\\Scsi4:"));
  EXPECT_TRUE(LogCapture::Logged("DoNVMeAdminCommandViaRST scsi->pathid 1, len 4096"));
  EXPECT_TRUE(LogCapture::Logged("DoNVMeAdminCommandViaRST NVMe status 0x118"));
}

TEST_F(RaidWrappersTest, IsRstNvmeOnlyForNvmeMembers) {
  // Both overloads are covered: one takes an open handle, the other opens the path itself. Zero
  // means yes.
  EXPECT_EQ(IsRSTNVMe(Open(kRstNvmeDisk), LogCapture::Log), 0);
  EXPECT_EQ(IsRSTNVMe(kRstNvmeDisk, LogCapture::Log), 0);
  EXPECT_EQ(IsRSTNVMe(Open(kRstSataDisk), LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_EQ(IsRSTNVMe(Open("\\\\.\\PhysicalDrive0"), LogCapture::Log), STATUS_UNSPECIFIED);  // the maker's driver
  EXPECT_EQ(IsRSTNVMe(Open(kRstPort), LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_TRUE(LogCapture::Logged("IsRSTNVMe(h) SCSI addr lookup failed"));
  EXPECT_EQ(IsRSTNVMe("\\\\.\\PhysicalDrive9", LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_TRUE(LogCapture::Logged("IsRSTNVMe(device): Failed to open handle for \\\\.\\PhysicalDrive9"));
}

TEST_F(RaidWrappersTest, RstErrorPaths) {
  NvmeCommand identify = Command(0x06, 0, 1);
  std::vector<uint8_t> data(4096);
  // A handle without a SCSI address: the port itself.
  EXPECT_EQ(DoNVMeViaRST(Open(kRstPort), identify, true, data.data(), 4096, 20, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_TRUE(LogCapture::Logged("DoNVMeViaRST(h) SCSI addr lookup failed"));
  // The fault must be spent by the next call, since the null-buffer call after it reaches the same
  // drive and expects success.
  AddFault("nvme2", Json{{"on", "miniport:IntelNvm"}, {"action", "windows-error"}});
  EXPECT_EQ(DoNVMeViaRST(Open(kRstNvmeDisk), identify, true, data.data(), 4096, 20, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_TRUE(LogCapture::Logged("DoNVMeAdminCommandViaRST RST NVMe command failed"));
  // A caller without a buffer is named, and nothing is copied to or from it.
  LogCapture::Clear();
  EXPECT_EQ(DoNVMeViaRST(Open(kRstNvmeDisk), identify, true, nullptr, 4096, 20, LogCapture::Log), 0);
  EXPECT_TRUE(LogCapture::Logged("ignoring suspicous caller with null data buffer and 4096 bytes buffer length"));
  // The disk's port is gone by the time the command is sent.
  HANDLE disk = Open(kRstNvmeDisk);
  // The disk handle is opened first, while its adapter is still port 4; the wrapper then looks for
  // a port that has moved to 12.
  tm.machine().Modify([](Json& m) {
    for (Json& d : m["devices"])
      if (d["id"] == "rst0") d["scsiPort"] = 12;
  });
  EXPECT_EQ(DoNVMeViaRST(disk, identify, true, data.data(), 4096, 20, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_TRUE(LogCapture::Logged("Failed to open scsi handle for \\\\.\\Scsi4:"));
}

// The model text of IDENTIFY DEVICE data (words 27-46, two characters a word).
std::string Model(const std::vector<uint8_t>& identify) {
  std::string s;
  // ATA strings hold the first character of a word in its high byte, so each pair is swapped:
  // bytes 'E', 'Q' read as "QE". Word 27 starts at byte 54 and word 46 ends at byte 93.
  for (size_t i = 54; i < 94; i += 2) s += {static_cast<char>(identify[i + 1]), static_cast<char>(identify[i])};
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Word 0 stays zero, which selects the user password; the text starts at byte 2 and is
// zero-padded. It must fit in the remaining 510 bytes.
std::vector<uint8_t> PasswordBlock(const char* password) {
  std::vector<uint8_t> b(512, 0);
  std::memcpy(b.data() + 2, password, std::strlen(password));
  return b;
}

TEST_F(RaidWrappersTest, CsmiCarriesTheFisAndReportsTheDrivesAnswer) {
  HANDLE port = Open(kCsmiPort);
  AtaTaskFile identify;
  identify.command = 0xEC;
  identify.protocol = PioDataIn;
  identify.countLow = 1;
  std::vector<uint8_t> data(512);
  ASSERT_EQ(WindowsHelpers::CsmiStpPassThrough(port, kMemberAddress, identify, true, data.data(), 512, LogCapture::Log), 0);
  EXPECT_EQ(identify.status & 0x01, 0);
  EXPECT_EQ(Model(data), "QEL SATA RAID MEMBER");
  // Builds a fresh task file for each command, because the wrapper overwrites status and error in
  // the one it is given.
  auto security = [](uint8_t command) {
    AtaTaskFile t;
    t.command = command;
    t.protocol = PioDataOut;
    t.countLow = 1;
    t.device = 0xA0;
    return t;
  };
  AtaTaskFile set = security(0xF1);
  std::vector<uint8_t> secret = PasswordBlock("secret"), wrong = PasswordBlock("wrong!");
  ASSERT_EQ(WindowsHelpers::CsmiStpPassThrough(port, kMemberAddress, set, false, secret.data(), 512, LogCapture::Log), 0);
  // The drive refuses a wrong password: the refusal reaches the caller, with its registers.
  AtaTaskFile disable = security(0xF6);
  // A refusal by the drive has its own status, distinct from the STATUS_UNSPECIFIED of a failed
  // transport.
  EXPECT_EQ(WindowsHelpers::CsmiStpPassThrough(port, kMemberAddress, disable, false, wrong.data(), 512, LogCapture::Log),
            STATUS_ATA_ERROR);
  EXPECT_EQ(disable.status & 0x01, 0x01);
  // Bit 2 of the error register is ABRT, command aborted.
  EXPECT_EQ(disable.error, 0x04);
  EXPECT_TRUE(LogCapture::Logged("ATA I/O error, ata_op=0xf6"));
  disable = security(0xF6);
  EXPECT_EQ(WindowsHelpers::CsmiStpPassThrough(port, kMemberAddress, disable, false, secret.data(), 512, LogCapture::Log), 0);
  auto ata = Entries("sata1", "kind");
  // Identify, set password, refused disable, accepted disable, in that order: the refused command
  // is journaled too, at index 2.
  ASSERT_EQ(ata.size(), 4u);
  EXPECT_EQ(ata[0]["via"], "csmi");
  EXPECT_EQ(ata[0]["dir"], "in");
  EXPECT_EQ(ata[0]["in"].get<std::string>().substr(0, 6), "ec0001");  // command, feature, count
  EXPECT_EQ(ata[2]["in"].get<std::string>().substr(0, 2), "f6");
  // Two hex digits a byte, so offset 12 is byte 6.
  EXPECT_EQ(ata[2]["in"].get<std::string>().substr(12, 2), "a0");  // device
  EXPECT_TRUE(ata[2]["ext"].get<bool>());  // a register FIS carries the high bytes
  EXPECT_EQ(ata[2]["length"], 512);
  EXPECT_EQ(ata[1]["dir"], "out");
  EXPECT_TRUE(ata[1].contains("password"));  // kept as a digest only
}

TEST_F(RaidWrappersTest, CsmiErrorPaths) {
  HANDLE port = Open(kCsmiPort);
  AtaTaskFile identify;
  identify.command = 0xEC;
  identify.protocol = PioDataIn;
  std::vector<uint8_t> data(512);
  const uint8_t nobody[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(WindowsHelpers::CsmiStpPassThrough(port, nobody, identify, true, data.data(), 512, LogCapture::Log), STATUS_UNSPECIFIED);
  EXPECT_TRUE(LogCapture::Logged("CSMI STP pass-through refused, return code 2009\n"));
  // Here the request itself fails in Windows, and the injected error number must reappear in the
  // log.
  AddFault("sata1", Json{{"on", "miniport:CSMISAS"}, {"action", "windows-error"}, {"error", 1117}});
  EXPECT_EQ(WindowsHelpers::CsmiStpPassThrough(port, kMemberAddress, identify, true, data.data(), 512, LogCapture::Log),
            STATUS_UNSPECIFIED);
  EXPECT_TRUE(LogCapture::Logged("IOCTL_SCSI_MINIPORT (CSMISAS) failed, nterr:1117\n"));
  // A data protocol without data is a caller's mistake, named on the error stream.
  testing::internal::CaptureStderr();
  AtaTaskFile smart;
  smart.command = 0xB0;
  smart.protocol = PioDataIn;
  WindowsHelpers::CsmiStpPassThrough(port, kMemberAddress, smart, true, nullptr, 0, LogCapture::Log);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ASSERT FAIL zazorucore/src/platform/windows/WindowsHelpers/2222\n");
}

TEST_F(RaidWrappersTest, RstSataMembersAnswerTheAtaPassThrough) {
  HANDLE disk = Open(kRstSataDisk);
  std::vector<uint8_t> data(512, 0);
  ATA_PASS_THROUGH_DIRECT a{};
  a.Length = sizeof a;
  a.AtaFlags = ATA_FLAGS_DATA_IN | ATA_FLAGS_DRDY_REQUIRED;
  a.DataTransferLength = 512;
  a.TimeOutValue = 20;
  a.DataBuffer = data.data();
  // Index 1 is the sector count: one 512-byte sector, matching DataTransferLength.
  a.CurrentTaskFile[1] = 1;
  a.CurrentTaskFile[6] = 0xEC;
  DWORD returned = 0;
  ASSERT_TRUE(DeviceIoControl(disk, IOCTL_ATA_PASS_THROUGH_DIRECT, &a, sizeof a, &a, sizeof a, &returned, nullptr));
  // The same structure serves as input and output, so index 6, the command on the way in, now
  // holds the status.
  EXPECT_EQ(a.CurrentTaskFile[6] & 0x01, 0);  // status without ERR
  EXPECT_EQ(Model(data), "QEL SATA RST MEMBER");
  auto ata = Entries("sata0", "kind");
  ASSERT_EQ(ata.size(), 1u);
  EXPECT_EQ(ata[0]["via"], "rst");
  EXPECT_EQ(ata[0]["in"].get<std::string>().substr(0, 6), "ec0001");
  // The request did not set ATA_FLAGS_48BIT_COMMAND, unlike the CSMI route, where the high bytes
  // are carried.
  EXPECT_FALSE(ata[0]["ext"].get<bool>());
  // NVMe requests find no NVMe drive behind a SATA member.
  NvmeCommand identify = Command(0x06, 0, 1);
  EXPECT_EQ(DoNVMeViaRST(disk, identify, true, data.data(), 512, 20, LogCapture::Log), STATUS_UNSPECIFIED);
}

}  // namespace
