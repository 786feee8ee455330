// The ATA pass-through, ATA-over-SAT and SCSI pass-through wrappers against the emulated
// drives, through each disk driver model: the status each returns, the registers it
// writes back, and the exact command the drive's journal saw (or that nothing reached
// the drive).
#include <gtest/gtest.h>

#include <functional>

#include "passthrough/AtaPassThroughDirect.h"
#include "passthrough/AtaViaSat.h"
#include "LogCapture.h"
#include "HexText.h"
#include "Journal.h"
#include "passthrough/ScsiPassThroughDirect.h"
#include "common/Status.h"
#include "TestMachine.h"
#include "windows.h"

namespace {

using namespace qel::zazorucore;
using testing_support::LogCapture;

// The disks of the machine "sata-stacks", by driver model.
struct Disk {
  // Fills the N of \\.\PhysicalDriveN in OpenDisk, so it has to match the disk order of the
  // machine "sata-stacks".
  int number;
  // The drive's key in the machine's JSON and in its journal. LastAta searches by it, so a wrong
  // name would look like a command that never arrived.
  const char* drive;
};
constexpr Disk kAhci{0, "sata-ahci"}, kSat16{1, "sata-sat16"}, kSat12{2, "sata-sat12"}, kScsiOnly{3, "sata-scsionly"},
    kRaid{4, "sata-raid"}, kUsb{5, "sata-usb"}, kSas{6, "sas-disk"};

// Needs a live TestMachine, which each caller builds first. The caller owns the handle and closes
// it; a failed open comes back as INVALID_HANDLE_VALUE, not null.
HANDLE OpenDisk(int number) {
  const std::string path = "\\\\.\\PhysicalDrive" + std::to_string(number);
  return CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                     OPEN_EXISTING, 0, nullptr);
}

// IDENTIFY DEVICE, one sector, which is why its rows use a length of 512. Fields not set here are
// expected to reach the drive as zero: the journal then shows ec 00 01 and nine zero bytes.
AtaTaskFile Identify() {
  AtaTaskFile t;
  t.command = 0xEC;
  t.countLow = 1;
  t.protocol = PioDataIn;
  return t;
}

// READ LOG EXT of log 80h, page 0102h, two pages: the page's high byte needs the 48-bit form.
AtaTaskFile ReadLogExtHighPage() {
  AtaTaskFile t;
  t.command = 0x2F;
  t.featuresLow = 0x01;
  t.countLow = 2;
  t.lba0 = 0x80;
  // The page number is split over two registers: 02h in lba1 is the low byte, 01h in lba4 the high
  // one. In the journal text lba4 is the eleventh byte, so its loss shows up there as 01 turning
  // into 00.
  t.lba1 = 0x02;
  t.lba4 = 0x01;
  t.protocol = PioDataIn;
  t.extended = 1;
  return t;
}

// READ LOG DMA EXT of one page. The log address stays zero; the row exists for the Dma protocol,
// which the other factories do not use.
AtaTaskFile ReadLogDmaExt() {
  AtaTaskFile t;
  t.command = 0x47;
  t.countLow = 1;
  t.protocol = Dma;
  t.extended = 1;
  return t;
}

// READ NATIVE MAX ADDRESS EXT moves no data: its whole answer is in the output registers, so it
// shows whether a wrapper writes them back.
AtaTaskFile ReadNativeMax() {
  AtaTaskFile t;
  t.command = 0x27;
  t.protocol = NonData;
  t.extended = 1;
  return t;
}

// SMART RETURN STATUS is only valid with 4Fh and C2h in LBA (15:8) and (23:16). Both are left out
// here, so the drive aborts the command and the wrapper has an ATA error to report.
AtaTaskFile SmartWithoutSignature() {
  AtaTaskFile t;
  t.command = 0xB0;
  t.featuresLow = 0xDA;
  t.protocol = NonData;
  return t;
}

using Registers = std::function<void(const AtaTaskFile&)>;

// Status 50h is a drive that finished well; 51h adds the error bit, and error 04h is an abort. A
// row that expects status 0 checks the opposite: that no registers came back, although the command
// may have succeeded.
void Status(const AtaTaskFile& t, uint8_t status, uint8_t error = 0) {
  EXPECT_EQ(t.status, status);
  EXPECT_EQ(t.error, error);
}

void NativeMax48(const AtaTaskFile& t) {
  EXPECT_EQ(t.status, 0x50);
  // The lowest byte comes first: FFh + CFh * 256 + 1Dh * 65536 = 1953791. All six bytes are
  // compared, so stale values in the upper three would fail too.
  EXPECT_EQ((std::vector<uint8_t>{t.lba0, t.lba1, t.lba2, t.lba3, t.lba4, t.lba5}),
            (std::vector<uint8_t>{0xFF, 0xCF, 0x1D, 0, 0, 0}));  // native max 1953791
}

// One row for RunAtaRow, shared by the tables of all three ATA wrappers, so that the same disk and
// command can be compared across them.
struct AtaRow {
  const char* name;
  Disk disk;
  // A factory rather than a value: the wrapper writes output registers into the task file, so each
  // run needs a fresh one.
  AtaTaskFile (*task)();
  uint32_t length;  // data-in bytes
  int status;
  const char* journalIn;  // registers the drive saw; nullptr when nothing reached it
  // The route the drive's journal recorded. It is compared only when journalIn is set, so rows
  // where nothing arrived leave it empty.
  const char* via;
  // Checks the task file after the call; null skips the check.
  Registers registers;
};

// Walks the current machine's journal to its end and keeps the last entry of kind "ata", skipping
// others such as "scsi". The result is a null value when the drive saw no ATA command, which
// RunAtaRow tests for.
sim::Json LastAta(const char* drive) {
  sim::Json last;
  for (const auto& e : sim::Journal::Read(sim::Machine::Current(), drive))
    if (e["kind"] == "ata") last = e;
  return last;
}

using AtaWrapper = std::function<int(HANDLE, AtaTaskFile&, uint8_t, void*, uint32_t)>;

void RunAtaRow(const AtaRow& row, const AtaWrapper& wrapper) {
  // Has to live until the end of the function, because LastAta reads the journal of the current
  // machine after the call.
  testing_support::TestMachine tm("sata-stacks");
  HANDLE h = OpenDisk(row.disk.number);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  AtaTaskFile task = row.task();
  std::vector<uint8_t> data(row.length);
  // A row without data passes a null pointer, length 0 and a cleared data-in flag, so the three
  // arguments agree with each other.
  const int status = wrapper(h, task, row.length ? 1 : 0, row.length ? data.data() : nullptr, row.length);
  // Closed ahead of the checks, since the ASSERT further down can leave the function early and
  // would otherwise leak the handle.
  CloseHandle(h);
  EXPECT_EQ(status, row.status);
  const sim::Json seen = LastAta(row.disk.drive);
  if (!row.journalIn) {
    EXPECT_TRUE(seen.is_null()) << "the drive saw " << seen.dump();
  } else {
    // Returns on failure, so the field lookups that follow do not run on a null value.
    ASSERT_FALSE(seen.is_null()) << "nothing reached the drive";
    EXPECT_EQ(seen["in"], row.journalIn);
    EXPECT_EQ(seen["via"], row.via);
    EXPECT_EQ(seen["length"], row.length);
  }
  if (row.registers) row.registers(task);
}

// The name becomes part of the test's name, so it must be unique in its table and made of letters,
// digits and underscores, as GoogleTest demands.
std::string RowName(const char* name) { return name; }

// ---- IOCTL_ATA_PASS_THROUGH_DIRECT

const AtaRow kAtaPassThroughRows[] = {
    {"Ahci", kAhci, Identify, 512, 0, "ec0001000000000000000000", "ata-pt", [](auto& t) { Status(t, 0x50); }},
    {"Sat16Port", kSat16, Identify, 512, STATUS_ATA_REJECTED, nullptr, "", nullptr},
    {"Sat12Port", kSat12, Identify, 512, STATUS_ATA_REJECTED, nullptr, "", nullptr},
    {"ScsiPort", kScsiOnly, Identify, 512, STATUS_ATA_REJECTED, nullptr, "", nullptr},
    {"MegaRaid", kRaid, Identify, 512, STATUS_ATA_REJECTED, nullptr, "", nullptr},
    {"UsbStorage", kUsb, Identify, 512, STATUS_ATA_REJECTED, nullptr, "", nullptr},
    {"SasDisk", kSas, Identify, 512, STATUS_ATA_REJECTED, nullptr, "", nullptr},
    {"AhciFortyEightBit", kAhci, ReadLogExtHighPage, 1024, STATUS_ATA_ERROR, "2f0102800200000000000100", "ata-pt",
     [](auto& t) { Status(t, 0x51, 0x04); }},
    {"AhciDma", kAhci, ReadLogDmaExt, 512, 0, "470001000000000000000000", "ata-pt", nullptr},
    {"AhciOutputRegisters", kAhci, ReadNativeMax, 0, 0, "270000000000000000000000", "ata-pt", NativeMax48},
};

// The rows register under "Table/AtaPassThroughDirectTest", which keeps them apart from the plain
// tests further down that use the same suite name.
class AtaPassThroughDirectTest : public testing::TestWithParam<AtaRow> {};
TEST_P(AtaPassThroughDirectTest, DriverModelsAndDrive) {
  RunAtaRow(GetParam(), [](HANDLE h, AtaTaskFile& t, uint8_t in, void* d, uint32_t n) {
    return WindowsHelpers::AtaPassThroughDirect(h, t, in, d, n, 20, SilentLog);
  });
}
INSTANTIATE_TEST_SUITE_P(Table, AtaPassThroughDirectTest, testing::ValuesIn(kAtaPassThroughRows),
                         [](const testing::TestParamInfo<AtaRow>& i) { return RowName(i.param.name); });

// ---- ATA PASS-THROUGH(16) in SCSI pass-through, CK_COND set

const AtaRow kSat16Rows[] = {
    {"AhciDescriptorSense", kAhci, Identify, 512, 0, "ec0001000000000000000000", "sat16", [](auto& t) { Status(t, 0x50); }},
    {"Sat16PortFixedSense", kSat16, Identify, 512, 0, "ec0001000000000000000000", "sat16", [](auto& t) { Status(t, 0x50); }},
    {"Sat12Port", kSat12, Identify, 512, -5, nullptr, "", [](auto& t) { Status(t, 0); }},
    {"ScsiPort", kScsiOnly, Identify, 512, -5, nullptr, "", nullptr},
    // The RAID controller passes the command but keeps the registers.
    {"MegaRaid", kRaid, Identify, 512, 0, "ec0001000000000000000000", "sat16", [](auto& t) { Status(t, 0); }},
    {"UsbStorage", kUsb, Identify, 512, 0, "ec0001000000000000000000", "sat16", [](auto& t) { Status(t, 0x50); }},
    {"SasDisk", kSas, Identify, 512, -5, nullptr, "", nullptr},
    {"AhciFortyEightBit", kAhci, ReadLogExtHighPage, 1024, -5, "2f0102800200000000000100", "sat16", nullptr},
    {"AhciDma", kAhci, ReadLogDmaExt, 512, 0, "470001000000000000000000", "sat16", nullptr},
    {"AhciRegistersFromDescriptor", kAhci, ReadNativeMax, 0, 0, "270000000000000000000000", "sat16", NativeMax48},
    {"Sat16PortRegistersFromFixedSense", kSat16, ReadNativeMax, 0, 0, "270000000000000000000000", "sat16",
     [](const AtaTaskFile& t) {
       // Fixed sense data has room for only three LBA bytes, so the upper three are not compared
       // here, unlike in NativeMax48.
       EXPECT_EQ((std::vector<uint8_t>{t.lba0, t.lba1, t.lba2}), (std::vector<uint8_t>{0xFF, 0xCF, 0x1D}));
     }},
    {"AhciAtaError", kAhci, SmartWithoutSignature, 0, -5, "b0da00000000000000000000", "sat16", nullptr},
};

// A return of 0 does not prove that registers came back: the MegaRaid row succeeds with status 0,
// the UsbStorage row with 50h. Error detail is coarser as well, since the failed 48-bit read gives
// -5 here and STATUS_ATA_ERROR through the ATA pass-through.
class AtaViaSat16Test : public testing::TestWithParam<AtaRow> {};
TEST_P(AtaViaSat16Test, DriverModelsAndDrive) {
  RunAtaRow(GetParam(), [](HANDLE h, AtaTaskFile& t, uint8_t in, void* d, uint32_t n) {
    return WindowsHelpers::AtaViaSat16(h, t, in, d, n, true, 20, SilentLog);
  });
}
INSTANTIATE_TEST_SUITE_P(Table, AtaViaSat16Test, testing::ValuesIn(kSat16Rows),
                         [](const testing::TestParamInfo<AtaRow>& i) { return RowName(i.param.name); });

// ---- ATA PASS-THROUGH(12): no CK_COND, no 48-bit fields

const AtaRow kSat12Rows[] = {
    {"Ahci", kAhci, Identify, 512, 0, "ec0001000000000000000000", "sat12", [](auto& t) { Status(t, 0); }},
    {"Sat16Port", kSat16, Identify, 512, -5, nullptr, "", nullptr},
    {"Sat12Port", kSat12, Identify, 512, 0, "ec0001000000000000000000", "sat12", nullptr},
    {"ScsiPort", kScsiOnly, Identify, 512, -5, nullptr, "", nullptr},
    {"MegaRaid", kRaid, Identify, 512, -5, nullptr, "", nullptr},
    {"UsbStorage", kUsb, Identify, 512, 0, "ec0001000000000000000000", "sat12", nullptr},
    {"SasDisk", kSas, Identify, 512, -5, nullptr, "", nullptr},
    // The page's high byte cannot travel: the drive reads page 02h, which exists.
    {"AhciFortyEightBitLost", kAhci, ReadLogExtHighPage, 1024, 0, "2f0102800200000000000000", "sat12", nullptr},
    {"AhciDma", kAhci, ReadLogDmaExt, 512, 0, "470001000000000000000000", "sat12", nullptr},
};

// The extended flag does not make this wrapper refuse a task. ReadLogExtHighPage asks for page
// 0102h and returns 0 with the data of page 02h, so the return value gives no hint of the lost
// byte.
class AtaViaSat12Test : public testing::TestWithParam<AtaRow> {};
TEST_P(AtaViaSat12Test, DriverModelsAndDrive) {
  RunAtaRow(GetParam(), [](HANDLE h, AtaTaskFile& t, uint8_t in, void* d, uint32_t n) {
    return WindowsHelpers::AtaViaSat12(h, t, in, d, n, true, 20, SilentLog);
  });
}
INSTANTIATE_TEST_SUITE_P(Table, AtaViaSat12Test, testing::ValuesIn(kSat12Rows),
                         [](const testing::TestParamInfo<AtaRow>& i) { return RowName(i.param.name); });

// ---- IOCTL_SCSI_PASS_THROUGH_DIRECT

struct ScsiRow {
  const char* name;
  Disk disk;
  // Its size also becomes cdbLength, so a row needs the full 6 or 10 bytes with trailing zeros.
  std::vector<uint8_t> cdb;
  // False passes a null pointer while length is still passed on unchanged, as in the row
  // NullDataHasNoDirection with its 36 bytes.
  bool withData;
  uint32_t length;
  int status;
  const char* journalDirection;
  // For SCSI commands the journal names the driver model, not the kind of translation. The
  // SCSI-only and the SAS disk share "scsi-port".
  const char* via;
};

const ScsiRow kScsiRows[] = {
    {"InquiryAhci", kAhci, {0x12, 0, 0, 0, 36, 0}, true, 36, 0, "in", "storahci"},
    {"InquirySat16Port", kSat16, {0x12, 0, 0, 0, 36, 0}, true, 36, 0, "in", "sat16-port"},
    {"InquirySat12Port", kSat12, {0x12, 0, 0, 0, 36, 0}, true, 36, 0, "in", "sat12-port"},
    {"InquiryScsiPort", kScsiOnly, {0x12, 0, 0, 0, 36, 0}, true, 36, 0, "in", "scsi-port"},
    {"InquiryMegaRaid", kRaid, {0x12, 0, 0, 0, 36, 0}, true, 36, 0, "in", "megasas"},
    {"InquiryUsbStorage", kUsb, {0x12, 0, 0, 0, 36, 0}, true, 36, 0, "in", "usbstor"},
    {"InquirySasDisk", kSas, {0x12, 0, 0, 0, 36, 0}, true, 36, 0, "in", "scsi-port"},
    {"ReadCapacitySasDisk", kSas, {0x25, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true, 8, 0, "in", "scsi-port"},
    {"TestUnitReadyAhci", kAhci, {0x00, 0, 0, 0, 0, 0}, false, 0, 0, "none", "storahci"},
    // A null buffer is sent without a data direction, whatever dataIn says.
    {"NullDataHasNoDirection", kUsb, {0x12, 0, 0, 0, 36, 0}, false, 36, -5, "none", "usbstor"},
    {"UnknownOpcode", kSas, {0xC5, 0, 0, 0, 0, 0}, false, 0, -5, "none", "scsi-port"},
};

class ScsiPassThroughDirectTest : public testing::TestWithParam<ScsiRow> {};
TEST_P(ScsiPassThroughDirectTest, DriverModelsAndTarget) {
  const ScsiRow& row = GetParam();
  testing_support::TestMachine tm("sata-stacks");
  HANDLE h = OpenDisk(row.disk.number);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  ScsiCommandBlock block;
  // std::copy checks no bound, so a row's CDB must fit block.cdb. The longest here is the ten-byte
  // READ CAPACITY.
  std::copy(row.cdb.begin(), row.cdb.end(), block.cdb);
  block.cdbLength = static_cast<uint32_t>(row.cdb.size());
  // At least one byte, so that data() is never null and withData alone decides whether the wrapper
  // gets a buffer.
  std::vector<uint8_t> data(std::max<uint32_t>(row.length, 1));
  // The data-in argument is 1 in every row, so a direction of "none" can only result from the null
  // buffer.
  EXPECT_EQ(WindowsHelpers::ScsiPassThroughDirect(h, block, 1, row.withData ? data.data() : nullptr, row.length, 20,
                                                  SilentLog),
            row.status);
  CloseHandle(h);
  sim::Json seen;
  for (const auto& e : sim::Journal::Read(tm.machine(), row.disk.drive))
    if (e["kind"] == "scsi") seen = e;
  // Holds for the failing rows too: an unknown opcode still reaches the target and is journalled
  // before it is refused with -5.
  ASSERT_FALSE(seen.is_null());
  EXPECT_EQ(seen["cdb"], sim::ToHex(row.cdb));
  EXPECT_EQ(seen["dir"], row.journalDirection);
  EXPECT_EQ(seen["via"], row.via);
}
INSTANTIATE_TEST_SUITE_P(Table, ScsiPassThroughDirectTest, testing::ValuesIn(kScsiRows),
                         [](const testing::TestParamInfo<ScsiRow>& i) { return RowName(i.param.name); });

TEST(ScsiPassThroughDirectTest, FailedRequestIsLoggedWithTheWindowsError) {
  testing_support::TestMachine tm("sata-stacks");
  tm.machine().Modify([](sim::Json& m) {
    // Makes the Windows call itself fail for opcode 00h, so there is no SCSI status or sense to
    // classify and the wrapper has to report the system error instead.
    m["drives"]["sas-disk"]["faults"] = sim::Json::parse(R"([{"on": "scsi:0x00", "action": "windows-error", "error": 1117}])");
  });
  HANDLE h = OpenDisk(kSas.number);
  ScsiCommandBlock block;
  // Only the length is set. The opcode comes from the untouched cdb and has to be 00h for the
  // fault to match.
  block.cdbLength = 6;
  LogCapture::Clear();
  EXPECT_EQ(WindowsHelpers::ScsiPassThroughDirect(h, block, 0, nullptr, 0, 20, LogCapture::Log),
            STATUS_IOCTL_FAILED);
  CloseHandle(h);
  EXPECT_TRUE(LogCapture::Logged("0:Ioctl error code: 1117, bytes returned: 0\n"));
}

// SECURITY SET PASSWORD is refused with the same status on all three versions; only the log line
// differs. The 10.0 row catches a comparison that looks at the minor number alone, since 0 is
// below 2.
TEST(AtaPassThroughDirectTest, RefusedSetPasswordIsSilentFromWindows8) {
  struct {
    int major, minor;
    bool logged;
  } versions[] = {{6, 1, true}, {6, 2, false}, {10, 0, false}};
  for (auto v : versions) {
    // Parsed anew for each version, so the edits of one pass do not carry over. TestMachine then
    // takes the edited machine as JSON text instead of a fixture name.
    sim::Json m = sim::Json::parse(testing_support::FixtureText("machines/sata-stacks.json"));
    m["os"]["major"] = v.major;
    m["os"]["minor"] = v.minor;
    testing_support::TestMachine tm(m.dump());
    HANDLE h = OpenDisk(kUsb.number);  // USB storage has no ATA pass-through
    AtaTaskFile t;
    t.command = 0xF1;
    t.countLow = 1;
    t.protocol = PioDataOut;
    std::vector<uint8_t> block(512);
    // The capture is shared by all tests, so a line from the previous version would otherwise be
    // found again.
    LogCapture::Clear();
    EXPECT_EQ(WindowsHelpers::AtaPassThroughDirect(h, t, 0, block.data(), 512, 20, LogCapture::Log),
              STATUS_ATA_REJECTED);
    CloseHandle(h);
    EXPECT_EQ(LogCapture::Logged("IOCTL-ATA direct Error: 1\n"), v.logged) << v.major << "." << v.minor;
  }
}

TEST(AtaPassThroughDirectTest, DataOutReadsOnlyTheCallersBytes) {
  testing_support::TestMachine tm("sata-stacks");
  HANDLE h = OpenDisk(kAhci.number);
  // WRITE LOG EXT of one page from a buffer of exactly 512 bytes on the heap, so that a
  // read past it would be caught.
  std::unique_ptr<uint8_t[]> page(new uint8_t[512]);
  // The cast wraps at 256, so the page holds 00h to FFh twice. Neighbouring bytes always differ,
  // and a shifted or shortened copy shows up in the comparison.
  for (int i = 0; i < 512; ++i) page[i] = static_cast<uint8_t>(i);
  AtaTaskFile t;
  t.command = 0x3F;
  t.countLow = 1;
  t.lba0 = 0x85;
  t.protocol = PioDataOut;
  t.extended = 1;
  ASSERT_EQ(WindowsHelpers::AtaPassThroughDirect(h, t, 0, page.get(), 512, 20, SilentLog), 0);
  CloseHandle(h);
  // The journal keeps the bytes the drive received as hexadecimal text, so this compares the
  // content and the length of the transfer at once.
  EXPECT_EQ(LastAta(kAhci.drive)["data"], sim::ToHex(page.get(), 512));
}

}  // namespace
