// The NVMe diagnostic classes against the emulated controller on the maker's driver and on
// stornvme: the dwords of the two vendor opcodes, block-by-block transfers put back in
// order, the background-operation pause, the debug report's end, the guard keys from the
// configuration and the physical NAND operations.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "LogCapture.h"
#include "Journal.h"
#include "MachinePaths.h"
#include "diagnostics/ModeLevelGuards.h"
#include "diagnostics/QN4DiagnosticImpl.h"
#include "diagnostics/QN7DiagnosticImpl.h"
#include "common/Status.h"
#include "TestMachine.h"
#include "VendorPattern.h"

namespace {

using namespace qel::zazorucore;
using testing_support::LogCapture;

// The drive the helpers below act on unless told otherwise. It sits behind maker_, while nvme1
// sits behind inbox_ and has to be named.
constexpr const char* kDrive = "nvme0";
// Each key is 64 hex digits, so 32 bytes. The keys start with different bytes (0x11, 0x22, 0x44),
// which lets a test tell from one byte of the transfer which key went out.
constexpr const char* kQn7Key1 = "11111111111111111111111111111111111111111111111111111111111111ff";
constexpr const char* kQn7Key1048 = "22222222222222222222222222222222222222222222222222222222222222ee";
constexpr const char* kQn4Key1 = "4401020304050607080910111213141516171819202122232425262728293031";
// Compared after masking a status with 0x7FF, which keeps the NVMe status code (bits 0 to 7) and
// its type (bits 8 to 10) and drops the flags above them.
constexpr unsigned kInvalidField = 0x0002;

// Given to SetSleeper so that waits inside the diagnostic classes cost the tests no time.
void NoSleep(uint32_t) {}

// Builds the machine from the fixture text. The flag governs only the registry: nvme1 gets its
// guard key either way, so without configured keys a failure comes from the lookup and not from
// the drive.
sim::Json MachineJson(bool withKeys) {
  sim::Json m = sim::Json::parse(testing_support::FixtureText("machines/nvme.json"));
  m["drives"]["nvme1"]["vendor"]["guardKeys"] = {{"1048", kQn7Key1048}};
  if (withKeys) {
    auto binary = [](const char* hex) { return sim::Json{{"type", "REG_BINARY"}, {"data", hex}}; };
    // The assignment sets the whole configuration key, and the list deliberately holds no
    // QN4ModeLevel1048. EachFamilyHasItsOwnKeys relies on that gap, so adding the value here would
    // break it.
    m["registry"][std::string("HKLM\\") + ModeLevelGuards::kRegistryKey] = {
        {"QN7ModeLevel1", binary(kQn7Key1)}, {"QN7ModeLevel1048", binary(kQn7Key1048)},
        {"QN4ModeLevel1", binary(kQn4Key1)}};
  }
  return m;
}

// One vendor command as the emulated controller journalled it. The dataOut vector stays empty for
// an E7 command that returned data, so a test can use it to check what was really sent.
struct Command {
  uint8_t opcode;
  uint32_t cdw10, cdw11;
  unsigned status;
  std::vector<uint8_t> dataOut;
};

// Holds one emulated machine and both diagnostic families. The qn7_ and qn4_ objects share maker_
// and therefore one drive and one journal, so a test that uses both must call Clear between them
// if it counts commands.
class NvmeDiagnosticTest : public testing::Test {
 protected:
  explicit NvmeDiagnosticTest(bool withKeys = true) : tm_(MachineJson(withKeys).dump()) {
    using namespace machine_paths;
    // The second and third path parts are looked up on the running machine, which is why tm_ has
    // to be up before this body starts.
    maker_ = PathOf({"QELNVMe", std::to_string(DevInstOf("qel0")), InterfacePathOf("qel0"), "\\\\.\\Scsi2:", "variable"});
    inbox_ = PathOf({"MSNVMe", std::to_string(DevInstOf("ms0")), InterfacePathOf("ms0"), "\\\\.\\Scsi3:", "variable"});
    qn7_ = std::make_unique<QN7DiagnosticImpl>(maker_.get());
    qn4_ = std::make_unique<QN4DiagnosticImpl>(maker_.get());
    qn7_->SetSleeper(NoSleep);
    qn4_->SetSleeper(NoSleep);
    // Drops whatever the setup left in the journal and the log, so that a test's exact command
    // counts start from zero.
    Clear();
    LogCapture::Clear();
  }

  // Empties the journal of one drive only. Vendor state and pending faults stay, which is why
  // tests can add a fault first and clear afterwards.
  void Clear(const char* drive = kDrive) { sim::Journal::Clear(tm_.machine(), drive); }
  // Changes one vendor setting in place, such as debugPages, and leaves the others as they were.
  // The next command sees the new value.
  void SetVendor(const char* key, const sim::Json& value) {
    tm_.machine().Modify([&](sim::Json& m) { m["drives"][kDrive]["vendor"][key] = value; });
  }
  // Appends a fault to the drive's list. The tests count on a fault hitting one matching command
  // and then being spent: a failed erase is followed by a read that succeeds without any cleanup.
  void AddFault(const sim::Json& fault) {
    tm_.machine().Modify([&](sim::Json& m) { m["drives"][kDrive]["faults"].push_back(fault); });
  }
  // Returns a copy taken at the time of the call, so it has to be called again after each command
  // whose effect is to be checked.
  sim::Json Vendor(const char* drive = kDrive) {
    return tm_.machine().Read([&](const sim::Json& m) { return m["drives"][drive]["vendor"]; });
  }
  // Lists the commands in journal order. The overload below takes an opcode, and a literal 0 would
  // be ambiguous between the two because it converts equally well to a pointer.
  std::vector<Command> Sent(const char* drive = kDrive) {
    std::vector<Command> out;
    for (const sim::Json& e : sim::Journal::Read(tm_.machine(), drive)) {
      // Entries without an opcode are not commands of the kind counted here and would have no
      // dwords to read.
      if (!e.contains("opcode")) continue;
      Command c{e["opcode"], e["cdw"][10], e["cdw"][11], e.value("status", 0u), {}};
      // Reads carry no data out; the journal still keeps their buffer.
      if (e.contains("dataOut") && !(c.opcode == 0xE7 && e.value("returned", 0u) > 0)) c.dataOut = Hex(e["dataOut"]);
      out.push_back(std::move(c));
    }
    return out;
  }
  // Keeps the journal order, so the first element is the earliest command with that opcode. It
  // looks at kDrive only.
  std::vector<Command> Sent(uint8_t opcode) {
    std::vector<Command> out;
    for (Command& c : Sent())
      if (c.opcode == opcode) out.push_back(c);
    return out;
  }
  // Turns two hex digits into one byte. OR-ing with 0x20 makes letters lower case, so \"5A\" and
  // \"5a\" both give 5 << 4 | 10 = 0x5A. An odd last digit is dropped by the division.
  static std::vector<uint8_t> Hex(const std::string& hex) {
    auto nibble = [](char c) { return uint8_t(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10); };
    std::vector<uint8_t> b(hex.size() / 2);
    for (size_t i = 0; i < b.size(); ++i) b[i] = uint8_t(nibble(hex[2 * i]) << 4 | nibble(hex[2 * i + 1]));
    return b;
  }
  // Reads little-endian word i, counted in words and not bytes: the bytes 03 D0 at the start give
  // word 0 = 0xD003. The vector must hold at least 2 * i + 2 bytes.
  static uint16_t Word(const std::vector<uint8_t>& b, size_t i) { return uint16_t(b[2 * i] | b[2 * i + 1] << 8); }
  // Computes the answer expected from the drive with the emulator's own byte function. The byte
  // depends on action, function, page and position, so data of another command or from another
  // place does not match.
  static std::vector<uint8_t> Pattern(uint16_t action, uint16_t function, uint16_t page, size_t length) {
    std::vector<uint8_t> b(length);
    for (size_t i = 0; i < length; ++i) b[i] = sim::VendorPatternByte(action, function, page, i);
    return b;
  }

  // The declaration order matters: the machine is built first and destroyed last, and the
  // diagnostic objects, which get only a raw pointer, are destroyed before the path they were
  // given.
  testing_support::TestMachine tm_;
  std::shared_ptr<DevicePath> maker_, inbox_;
  std::unique_ptr<QN7DiagnosticImpl> qn7_;
  std::unique_ptr<QN4DiagnosticImpl> qn4_;
};

// ---- dwords and block sizes

TEST(NvmeDiagnosticDwordsTest, DataTransferDwordsCarryLengthAndOffset) {
  // Dword 10 holds the number of 512-byte sectors minus one in its low half and the low 16 bits of
  // the start sector in its high half. For 4096 bytes at 12288 that is 8 - 1 = 7 and 12288 / 512 =
  // 0x18, giving 0x00180007. The rest of the start sector goes into dword 11: sector 65537 is
  // 0x10001, so 1 in each. Lengths below one sector or past the field give 0xFFFF.
  struct Row {
    uint64_t length, offset;
    uint32_t cdw10, cdw11;
  } rows[] = {
      {4096, 12288, 0x00180007, 0},
      {512, 0, 0x00000000, 0},
      {0x20001FF, 0, 0x0000FFFF, 0},   // the longest length the field holds
      {0x2000200, 0, 0x0000FFFF, 0},   // past it
      {511, 0, 0x0000FFFF, 0},
      {1 << 20, uint64_t(65536) * 512, 0x000007FF, 1},
      {1 << 20, uint64_t(65537) * 512, 0x000107FF, 1},
  };
  for (auto r : rows) {
    EXPECT_EQ(QN7DiagnosticImpl::DataCdw10(r.length, r.offset), r.cdw10) << r.length << "@" << r.offset;
    EXPECT_EQ(QN7DiagnosticImpl::DataCdw11(r.offset), r.cdw11) << r.length << "@" << r.offset;
  }
  // The first argument is a unit the block is built from, the second the total length. Without a
  // unit the block is capped at 1 MiB or the total. With 50304 it is sixteen units, 804864 bytes,
  // while sixteen units of 524288 would pass 1 MiB and are cut to it.
  EXPECT_EQ(QN7DiagnosticImpl::BlockSize(0, 1u << 24), 1u << 20);
  EXPECT_EQ(QN7DiagnosticImpl::BlockSize(0, 4096), 4096u);
  EXPECT_EQ(QN7DiagnosticImpl::BlockSize(50304, 1u << 24), 804864u);
  EXPECT_EQ(QN7DiagnosticImpl::BlockSize(524288, 1u << 24), 1u << 20);
}

// ---- block-by-block reads

TEST_F(NvmeDiagnosticTest, MultiBlockReadsCarryEachBlocksOffsetAndComeBackInOrder) {
  // The out vector is reused across the rows, so a read that appended to old contents instead of
  // replacing them would fail in the second row.
  std::vector<uint8_t> record(512, 0), out;
  record[7] = 0x5A;  // the caller's parameters travel in the command block
  // The mapping table is 2152 sectors: 2048 in the first block (0x7FF), then 104 from sector
  // 0x800, giving 0x08000067. The QN4 row reads 2049, which leaves one sector and 0x08000000.
  struct Row {
    const char* name;
    std::function<int()> read;
    uint16_t action, function;
    size_t length;
    std::vector<uint32_t> cdw10;
  } rows[] = {
      {"QN7", [&] { return qn7_->readMNTDataLogicalToPhysicalMappingTable(record, out, SilentLog); }, 0xD003, 0x2001,
       1101824, {0x000007FF, 0x08000067}},
      // Each block carries its own offset: the same dwords twice would bring the first block back twice.
      {"QN4", [&] { return qn4_->VendorSpecificCommandRead({0xD003, 0x2001, 0, 0x5A00}, out, 2049, SilentLog); },
       0xD003, 0x2001, 2049 * 512, {0x000007FF, 0x08000000}},
  };
  for (auto& r : rows) {
    Clear();
    ASSERT_EQ(r.read(), STATUS_SUCCESS) << r.name;
    EXPECT_EQ(out, Pattern(r.action, r.function, 0, r.length)) << r.name << ": every byte in its place";
    std::vector<uint32_t> cdw10;
    std::vector<Command> commands;
    // One E3 command starts the operation and the E7 commands that follow fetch its data, so they
    // are sorted by opcode: the number of E7s varies with the length, the number of E3s must not.
    for (Command& c : Sent()) {
      if (c.opcode == 0xE7) cdw10.push_back(c.cdw10);
      if (c.opcode == 0xE3) commands.push_back(c);
    }
    EXPECT_EQ(cdw10, r.cdw10) << r.name;
    ASSERT_EQ(commands.size(), 1u) << r.name;
    EXPECT_EQ(commands[0].cdw10, 1u);
    EXPECT_EQ(Word(commands[0].dataOut, 0), r.action);
    EXPECT_EQ(Word(commands[0].dataOut, 1), r.function);
    // Byte 7 is the high byte of word 3. The QN7 row sets it in the record and the QN4 row through
    // the word 0x5A00, so both callers' parameters end up in the same place.
    EXPECT_EQ(commands[0].dataOut[7], 0x5A);
  }
  EXPECT_EQ(qn7_->readMNTDataLogicalToPhysicalMappingTable(std::vector<uint8_t>(511), out, SilentLog),
            STATUS_INVALID_SIZE);
}

TEST_F(NvmeDiagnosticTest, TablesReadTheLengthsOfEachFamily) {
  struct Row {
    const char* name;
    // Takes the QN7 type by reference. QN4 objects bind to it as well, so the same call reaches
    // either family's own version and each row needs only one lambda.
    std::function<int(QN7DiagnosticImpl&, std::vector<uint8_t>&)> read;
    uint16_t action, function;
    size_t qn7, qn4;
  } rows[] = {
      {"DeviceProperty", [](auto& d, auto& o) { return d.readMNTDataDeviceProperty(o, SilentLog); }, 0xD003, 1, 4096, 4096},
      {"Statistics", [](auto& d, auto& o) { return d.readMNTDataStatisticalInformation(o, SilentLog); }, 0xD003, 2, 4096,
       28672},
      {"BadBlocks", [](auto& d, auto& o) { return d.readMNTDataBadBlockTable(o, SilentLog); }, 0xD003, 0x1001, 8192, 10240},
      {"WorkLoad", [](auto& d, auto& o) { return d.readMNTDataWorkLoadLog(o, SilentLog); }, 0xD003, 0x1004, 16384, 16384},
      {"Capacitor", [](auto& d, auto& o) { return d.backupCapacitorDiagnosis(o, SilentLog); }, 0xD009, 1, 512, 512},
  };
  // The same vector goes to both families, one after the other. Statistics grows from 4096 to
  // 28672 bytes and bad blocks from 8192 to 10240, and the exact comparison catches leftovers as
  // well as a wrong length.
  for (auto& r : rows) {
    std::vector<uint8_t> out;
    ASSERT_EQ(r.read(*qn7_, out), STATUS_SUCCESS) << r.name;
    EXPECT_EQ(out, Pattern(r.action, r.function, 0, r.qn7)) << r.name;
    ASSERT_EQ(r.read(*qn4_, out), STATUS_SUCCESS) << r.name;
    EXPECT_EQ(out, Pattern(r.action, r.function, 0, r.qn4)) << r.name;
  }
}

// The table is read in blocks of 24 sectors (12288 bytes), so 2359296 bytes take 192 of them. The
// low half of dword 10 is then 23 throughout the checked blocks, and the last one starts at sector
// 191 * 24 = 4584.
TEST_F(NvmeDiagnosticTest, Qn7ManufacturingDataFollowsItsFirstBlockWithoutNewCommands) {
  std::vector<uint8_t> out;
  ASSERT_EQ(qn7_->readMNTDataManufacturingInformation(out, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(out, Pattern(0xD003, 0x0003, 0, 2359296));
  std::vector<Command> data;
  size_t commands = 0;
  for (Command& c : Sent()) {
    commands += c.opcode == 0xE3;
    if (c.opcode == 0xE7) data.push_back(c);
  }
  EXPECT_EQ(commands, 1u);
  ASSERT_EQ(data.size(), 192u);
  EXPECT_EQ(data[1].cdw10, (24u << 16) | 23);
  EXPECT_EQ(data.back().cdw10, (4584u << 16) | 23);
}

// Slot 56 seen from inside: where each block of a long write starts and what it holds.
class RecordingQN7 : public QN7DiagnosticImpl {
 public:
  using QN7DiagnosticImpl::QN7DiagnosticImpl;
  // Records the block instead of sending it, so no E7 reaches the journal. The buffer grows to the
  // end of the furthest block and never shrinks, and a gap between blocks would stay zero and show
  // in the comparison. Success is returned so that the caller goes on with the next block.
  int issueNvmeWriteData(DevicePath*, const uint8_t* buffer, uint32_t length, uint64_t offset, LogCallback) override {
    offsets.push_back(offset);
    received.resize(std::max<size_t>(received.size(), offset + length));
    std::copy(buffer, buffer + length, received.begin() + offset);
    return STATUS_SUCCESS;
  }
  // In order of the calls, so a block sent twice or out of turn shows up even if the assembled
  // bytes come out right.
  std::vector<uint64_t> offsets;
  std::vector<uint8_t> received;
};

// The data makes two blocks of 1 MiB and a last one of 524388 bytes. Comparing the whole vectors
// also checks the size, so the last block must go out unpadded.
TEST_F(NvmeDiagnosticTest, MultiBlockWritesArePutBackTogetherExactly) {
  RecordingQN7 qn7(maker_.get());
  std::vector<uint8_t> data((5u << 19) + 100);  // 2.5 MiB and a bit
  for (size_t i = 0; i < data.size(); ++i) data[i] = uint8_t(i ^ (i >> 11));
  ASSERT_EQ(qn7.VendorSpecificCommandWrite({0xD003, 0x0001}, data, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(qn7.offsets, (std::vector<uint64_t>{0, 1u << 20, 2u << 20}));
  EXPECT_EQ(qn7.received, data);
  // Only the data step is overridden, so the command block still travels to the emulated drive and
  // can be counted there.
  EXPECT_EQ(Sent(0xE3).size(), 1u) << "one command block for all of it";
}

// ---- the debug report

TEST_F(NvmeDiagnosticTest, DebugReportEndsAtInvalidFieldButNotAtAnUnreadablePage) {
  // A report is read page by page, 12288 bytes each, until the drive answers Invalid Field. After
  // at least one page that answer is the normal end and the result is success.
  std::vector<uint8_t> out;
  SetVendor("debugPages", 3);
  EXPECT_EQ(qn7_->readMNTDataDebugReport(out, SilentLog), STATUS_SUCCESS);
  ASSERT_EQ(out.size(), 36864u) << "three pages, the fourth refused";
  // Each page is compared with the pattern of its own page number, so reading page 0 three times
  // would not pass.
  for (uint16_t page = 0; page < 3; ++page) {
    const auto expected = Pattern(0xD003, 0x1003, page, 12288);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), out.begin() + page * 12288)) << page;
  }
  // When the very first page is refused there is no report, so the refusal itself is returned. The
  // vector still holds the 36864 bytes from above and has to come back empty.
  SetVendor("debugPages", 0);
  EXPECT_EQ(unsigned(qn7_->readMNTDataDebugReport(out, SilentLog)) & 0x7FF, kInvalidField) << "no page at all";
  EXPECT_TRUE(out.empty());

  // Pages 0 and 1 are readable and page 2 fails. Status 0x281 is type 2 with code 0x81, an
  // unrecovered read error, and it has to reach the caller instead of passing for the end of the
  // report.
  SetVendor("debugPages", 5);
  SetVendor("unreadableReportPage", 2);
  LogCapture::Clear();
  EXPECT_EQ(unsigned(qn7_->readMNTDataDebugReport(out, LogCapture::Log)) & 0x7FF, 0x281u)
      << "a media error is no end of the report";
  EXPECT_EQ(out.size(), 2 * 12288u) << "the pages read before it are kept";
  EXPECT_TRUE(LogCapture::Logged("unrecovered read error after 2 pages"));
}

// ---- background operations

TEST_F(NvmeDiagnosticTest, PausingIsSentOnceAndAFailedPauseIsNoPause) {
  // The object remembers the paused state, so the second call succeeds without sending anything.
  // Only a call that changes the state goes to the drive.
  ASSERT_EQ(qn7_->setBEModePaused(true, SilentLog), STATUS_SUCCESS);
  ASSERT_EQ(qn7_->setBEModePaused(true, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(Sent(0xE3).size(), 1u);
  EXPECT_EQ(Vendor()["bePaused"], true);
  ASSERT_EQ(qn7_->setBEModePaused(false, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(Vendor()["bePaused"], false);

  AddFault({{"on", "nvme:0xE3"}, {"action", "status"}, {"status", 0x0006}});
  Clear();
  const int status = qn7_->setBEModePaused(true, SilentLog);
  EXPECT_NE(status, STATUS_SUCCESS) << "the refusal is reported";
  // The remembered state may change only after the drive accepted the command. Were it set
  // earlier, the next pause would be skipped and a dump would run on a drive that is still
  // working.
  EXPECT_FALSE(qn7_->BEModePaused());
  // The first fault was used up by the call above, so the dump needs its own. The dump starts with
  // a pause, and when that fails it must stop there.
  AddFault({{"on", "nvme:0xE3"}, {"action", "status"}, {"status", 0x0006}});
  Clear();
  std::vector<uint8_t> out;
  EXPECT_NE(qn7_->readDebugDump(out, SilentLog), STATUS_SUCCESS);
  EXPECT_TRUE(Sent(0xE7).empty()) << "nothing read while the drive keeps working";
  EXPECT_EQ(Sent(0xE3).size(), 1u) << "and no resume of a pause that never happened";
}

TEST_F(NvmeDiagnosticTest, DumpsAndNandAnalysisRunPausedAndRestoreTheState) {
  std::vector<uint8_t> out;
  ASSERT_EQ(qn7_->readDebugDump(out, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(out, Pattern(0xD004, 0x0001, 0, 512));
  // The three commands are the pause (D008/0001), the dump itself and the resume (D008/0002). A
  // resume sent before the dump would put another function code at index 2.
  const auto e3 = Sent(0xE3);
  ASSERT_EQ(e3.size(), 3u);
  EXPECT_EQ(Word(e3[0].dataOut, 0), 0xD008);
  EXPECT_EQ(Word(e3[0].dataOut, 1), 1);
  EXPECT_EQ(Word(e3[2].dataOut, 1), 2);
  EXPECT_FALSE(qn7_->BEModePaused());

  ASSERT_EQ(qn4_->readDebugMiniDump(out, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(out, Pattern(0xD004, 0x0002, 0, 512));
  EXPECT_EQ(qn7_->readDebugMiniDump(out, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
}

// The operation asks for 217, then 276, then 414 sectors until the drive accepts a length. A drive
// holding 276 refuses the first and answers the second, so two reads are sent. With 999 none fits
// and the last refusal is returned after three.
TEST_F(NvmeDiagnosticTest, BlockDiagnosisFallsBackThroughItsThreeLengths) {
  struct Row {
    int64_t driveBytes;
    unsigned result;
    size_t reads;
  } rows[] = {{217 * 512, 0, 1}, {276 * 512, 0, 2}, {414 * 512, 0, 3}, {999 * 512, kInvalidField, 3}};
  for (auto r : rows) {
    SetVendor("blockDiagnosisBytes", r.driveBytes);
    Clear();
    std::vector<uint8_t> out;
    const int status = qn7_->NANDAnalysisBlockDiagnosis(std::vector<uint8_t>(512), out, SilentLog);
    EXPECT_EQ(unsigned(status) & 0x7FF, r.result) << r.driveBytes;
    EXPECT_EQ(Sent(0xE7).size(), r.reads) << r.driveBytes;
    if (r.result == 0) {
      EXPECT_EQ(out, Pattern(0xD005, 0x0001, 0, size_t(r.driveBytes))) << r.driveBytes;
    }
    // The resume has to happen on the failing row too, otherwise the next row would start with a
    // paused drive.
    EXPECT_EQ(Vendor()["bePaused"], false) << "resumed whatever the outcome";
  }
  std::vector<uint8_t> out;
  EXPECT_EQ(qn7_->NANDAnalysisColumnDiagnosis(std::vector<uint8_t>(513), out, SilentLog), STATUS_INVALID_SIZE);
}

// ---- status, vendor commands

TEST_F(NvmeDiagnosticTest, VendorStatusBecomesAnSctShapedBlock) {
  // The chosen values differ from each other, so a field copied to the wrong place is noticed. The
  // paused flag is set directly in the drive, without the diagnostic object knowing.
  tm_.machine().Modify([](sim::Json& m) {
    m["drives"][kDrive]["vendor"]["status"] = {{"version", 7}, {"revision", 9}, {"value", 0xA1B2C3D4}};
    m["drives"][kDrive]["vendor"]["bePaused"] = true;
  });
  // Starts with three 0xFF bytes to show that the block replaces the old contents: byte 1 must
  // come back as 0.
  std::vector<uint8_t> out(3, 0xFF);
  ASSERT_EQ(qn7_->readSctStatus(out, SilentLog), STATUS_SUCCESS);
  ASSERT_EQ(out.size(), 512u);
  EXPECT_EQ(out[0], 3);
  EXPECT_EQ(out[1], 0);
  EXPECT_EQ(out[499], 1) << "operating mode";
  // Bytes 500 to 503 hold the value, low word first: 0xC3D4 in word 250 and 0xA1B2 in word 251.
  EXPECT_EQ(Word(out, 250) | uint32_t(Word(out, 251)) << 16, 0xA1B2C3D4u);
  EXPECT_EQ(out[511], 9) << "revision";
  EXPECT_EQ(qn7_->checkSmartStatus(SilentLog), STATUS_SUCCESS);
  // The one command in the journal is the status read above, so checkSmartStatus answered without
  // asking the drive.
  EXPECT_TRUE(Sent().size() == 1) << "QN7 sends no SMART status";
}

// The free-form entry points check the first two words before sending. Both journals are examined
// because the two objects talk to different drives, and one allowed code at the end proves that
// the path itself works.
TEST_F(NvmeDiagnosticTest, FreeFormCommandsRefuseDestructiveCodesOnEveryDriver) {
  QN7DiagnosticImpl inbox(inbox_.get());
  for (const std::vector<uint16_t>& words :
       std::vector<std::vector<uint16_t>>{{0xF001, 0x0003}, {0xF001, 0x0004}, {0xD006, 0x0001}, {0x0006, 0x1048}}) {
    std::vector<uint8_t> out;
    EXPECT_EQ(qn7_->sendVendorCommand(words, SilentLog), STATUS_BAD_ARGUMENT);
    EXPECT_EQ(inbox.sendVendorCommand(words, SilentLog), STATUS_BAD_ARGUMENT);
    EXPECT_EQ(qn4_->VendorSpecificCommandRead(words, out, 1, SilentLog), STATUS_BAD_ARGUMENT);
    EXPECT_EQ(qn4_->VendorSpecificCommandWrite(words, std::vector<uint8_t>(512), SilentLog), STATUS_BAD_ARGUMENT);
  }
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Sent("nvme1").empty());
  EXPECT_EQ(qn7_->sendVendorCommand({0xD008, 0x0001}, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(Vendor()["bePaused"], true) << "an allowed code goes out";
  EXPECT_EQ(inbox.sendVendorCommand({0xD008, 0x0001}, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(Vendor("nvme1")["bePaused"], true) << "through the in-box driver's protocol command";

  ASSERT_EQ(qn7_->InitializeFirmwareRootPointerClear(0x7777, SilentLog), STATUS_SUCCESS);
  // The journal was not cleared after the allowed D008 command, so the root pointer command is the
  // last entry and not the first.
  const auto e3 = Sent(0xE3);
  EXPECT_EQ(Word(e3.back().dataOut, 0), 0xD006);
  EXPECT_EQ(Word(e3.back().dataOut, 2), 0) << "the caller's value is not sent";
}

TEST_F(NvmeDiagnosticTest, VendorSpecificReadOfSectorsAndWrite) {
  std::vector<uint8_t> out;
  ASSERT_EQ(qn7_->VendorSpecificCommandRead({0xD003, 0x1004}, out, 3, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(out, Pattern(0xD003, 0x1004, 0, 1536));
  // 33 sectors are 16896 bytes, one sector more than the 16384 the log holds. The drive refuses
  // that, and the status is passed on instead of a shortened read.
  EXPECT_EQ(unsigned(qn7_->VendorSpecificCommandRead({0xD003, 0x1004}, out, 33, SilentLog)) & 0x7FF, kInvalidField)
      << "the work load log holds 16384 bytes";
  std::vector<uint8_t> mfg(512, 0x3C);
  ASSERT_EQ(qn7_->writeMFGDataUniqueInformation(mfg, SilentLog), STATUS_SUCCESS);
  std::string hex;
  for (int i = 0; i < 512; ++i) hex += "3c";
  EXPECT_EQ(Vendor()["mfgInfo"], hex);
  EXPECT_EQ(qn7_->writeMFGDataUniqueInformation(std::vector<uint8_t>(100), SilentLog), STATUS_INVALID_SIZE);
}

// ---- mode levels: the keys come from the configuration

TEST_F(NvmeDiagnosticTest, ModeLevelsSendTheConfiguredKeyAndNeverLogIt) {
  LogCapture::Clear();
  ASSERT_EQ(qn7_->setModeLevel1(std::vector<uint8_t>(512, 0xAB), LogCapture::Log), STATUS_SUCCESS);
  EXPECT_EQ(Vendor()["modeLevel"], 1);
  // The 32 key bytes fill bytes 2 to 33 of a 512-byte block, so byte 2 is the key's first, byte 33
  // its last and byte 34 already lies behind it. The 0xAB block passed in must not show there.
  const auto e7 = Sent(0xE7);
  ASSERT_EQ(e7.size(), 1u);
  ASSERT_EQ(e7[0].dataOut.size(), 512u);
  EXPECT_EQ(e7[0].dataOut[0], 0);
  EXPECT_EQ(e7[0].dataOut[2], 0x11);
  EXPECT_EQ(e7[0].dataOut[33], 0xFF);
  EXPECT_EQ(e7[0].dataOut[34], 0) << "the caller's bytes are not what goes out";
  ASSERT_EQ(qn7_->setModeLevel1048({}, LogCapture::Log), STATUS_SUCCESS);
  EXPECT_EQ(Vendor()["modeLevel"], 1048);
  // This object reaches nvme1, which MachineJson gave a key for level 1048 only, so level 1 is not
  // tried through this driver.
  QN7DiagnosticImpl inbox(inbox_.get());
  ASSERT_EQ(inbox.setModeLevel1048({}, LogCapture::Log), STATUS_SUCCESS) << "select, then the key in E7";
  EXPECT_EQ(Vendor("nvme1")["modeLevel"], 1048);
  // Ten digits are five key bytes, so a line that prints just part of a key is caught as well as
  // one with the whole key.
  for (const std::string& line : LogCapture::Entries()) {
    EXPECT_EQ(line.find("1111111111"), std::string::npos) << line;
    EXPECT_EQ(line.find("2222222222"), std::string::npos) << line;
  }
}

TEST_F(NvmeDiagnosticTest, EachFamilyHasItsOwnKeys) {
  // Here the key is found and sent, and the refusal comes from the drive. In the second half the
  // lookup already fails, so the journal must stay empty.
  EXPECT_EQ(qn4_->setModeLevel1({}, SilentLog), unsigned(kInvalidField)) << "the QN7 drive refuses the QN4 key";
  const auto e7 = Sent(0xE7);
  ASSERT_EQ(e7.size(), 1u);
  EXPECT_EQ(e7[0].dataOut[2], 0x44);
  Clear();
  EXPECT_EQ(qn4_->setModeLevel1048({}, SilentLog), STATUS_NOT_AVAILABLE) << "no QN4 key for level 1048";
  EXPECT_TRUE(Sent().empty());
}

class NvmeDiagnosticUnconfiguredTest : public NvmeDiagnosticTest {
 protected:
  // Passes false to leave the key values out of the registry. Everything else in the fixture is
  // the same.
  NvmeDiagnosticUnconfiguredTest() : NvmeDiagnosticTest(false) {}
};

// Setting level 1048 through the in-box driver takes two steps, so the key has to be loaded before
// the first one goes out, or a select without a key would reach nvme1.
TEST_F(NvmeDiagnosticUnconfiguredTest, WithoutConfiguredKeysNothingIsSent) {
  EXPECT_EQ(qn7_->setModeLevel1({}, SilentLog), STATUS_NOT_AVAILABLE);
  EXPECT_EQ(qn7_->setModeLevel1048({}, SilentLog), STATUS_NOT_AVAILABLE);
  QN7DiagnosticImpl inbox(inbox_.get());
  EXPECT_EQ(inbox.setModeLevel1048({}, SilentLog), STATUS_NOT_AVAILABLE);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Sent("nvme1").empty());
}

TEST(ModeLevelGuardsTest, KeysComeFromTheMachinesConfigurationAsExactly32Bytes) {
  std::ifstream in(std::string(TRESTAN_SOURCE_ROOT) + "/sim/machines/default.json");
  sim::Json m = sim::Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
  const std::string key = std::string("HKLM\\") + ModeLevelGuards::kRegistryKey;
  // Two values are spoiled in different ways, one with 2 bytes instead of 32 and one with a string
  // type. Both must count as not available, while the two untouched values of the default machine
  // still load.
  m["registry"][key]["QN7ModeLevel1048"] = {{"type", "REG_BINARY"}, {"data", "0102"}};
  m["registry"][key]["QN4ModeLevel1"] = {{"type", "REG_SZ"}, {"data", "not bytes"}};
  testing_support::TestMachine tm(m.dump());
  struct Row {
    const char* family;
    uint16_t level;
    int result;
    uint8_t first;
  } rows[] = {{"QN7", 1, 0, 0x5a}, {"QN4", 1048, 0, 0x29}, {"QN7", 1048, STATUS_NOT_AVAILABLE, 0},
              {"QN4", 1, STATUS_NOT_AVAILABLE, 0}, {"QN9", 1, STATUS_NOT_AVAILABLE, 0}};
  for (auto r : rows) {
    // Cleared for each row, so the expected first byte 0 on a failing row shows that a refused
    // value leaves nothing in the caller's key.
    ModeLevelGuards::Key k{};
    EXPECT_EQ(ModeLevelGuards::Load(r.family, r.level, k, SilentLog), r.result) << r.family << r.level;
    EXPECT_EQ(k[0], r.first) << r.family << r.level;
  }
}

// The order of the two calls matters: the status is read once at the end and must show the level
// set last.
TEST(ModeLevelGuardsTest, TheDefaultMachinesQn7DriveTakesTheConfiguredKeys) {
  std::ifstream in(std::string(TRESTAN_SOURCE_ROOT) + "/sim/machines/default.json");
  testing_support::TestMachine tm(std::string(std::istreambuf_iterator<char>(in), {}));
  using namespace machine_paths;
  auto path = PathOf({"QELNVMe", std::to_string(DevInstOf("qel")), InterfacePathOf("qel"), "\\\\.\\Scsi4:", "variable"});
  ASSERT_TRUE(path);
  QN7DiagnosticImpl qn7(path.get());
  EXPECT_EQ(qn7.setModeLevel1({}, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(qn7.setModeLevel1048({}, SilentLog), STATUS_SUCCESS);
  std::vector<uint8_t> status;
  ASSERT_EQ(qn7.readSctStatus(status, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(status[496], 2) << "vendor mode level 1048";
}

// ---- QN4 physical NAND access

std::vector<uint8_t> NandRecord(uint16_t mode) {
  // Fills a 512-byte record with bytes that are easy to recognise. Words 2 and 3 read 0x3344 and
  // 0x1122, word 4 reads 0x7788 and word 19 (bytes 38 and 39) carries the read mode.
  std::vector<uint8_t> r(512, 0);
  r[0] = 0x03, r[1] = 0xD0;  // not what goes out
  r[4] = 0x44, r[5] = 0x33, r[6] = 0x22, r[7] = 0x11;
  r[8] = 0x88, r[9] = 0x77;
  r[38] = uint8_t(mode), r[39] = uint8_t(mode >> 8);
  return r;
}

// The transfer is rounded up to whole sectors and the result cut back. Mode 0 keeps 16768 bytes,
// which need 33 sectors, so dword 10 is 32; mode 2 keeps 16192 from 32 sectors, and 0x9999 keeps
// 18336 from 36.
TEST_F(NvmeDiagnosticTest, Qn4PhysicalReadsUseTheirReadModeDwords) {
  struct Row {
    uint16_t mode;
    uint32_t cdw10;
    size_t kept;
  } rows[] = {{0, 32, 16768}, {1, 32, 16512}, {2, 31, 16192}, {0x9999, 35, 18336}};
  for (auto r : rows) {
    Clear();
    std::vector<uint8_t> out(4, 0xEE);
    ASSERT_EQ(qn4_->PhysicalNANDAccessReadByPhysicalAddress(NandRecord(r.mode), out, SilentLog), STATUS_SUCCESS)
        << r.mode;
    EXPECT_EQ(out.size(), 4 + r.kept) << "appended to what the caller had";
    const auto e3 = Sent(0xE3);
    ASSERT_EQ(e3.size(), 1u);
    // The operation puts in its own codes over the D003 of the record and zeroes word 2. Byte 6
    // shows that the caller's bytes from there on are kept in place.
    EXPECT_EQ(Word(e3[0].dataOut, 0), 0xF001);
    EXPECT_EQ(Word(e3[0].dataOut, 1), 2);
    EXPECT_EQ(Word(e3[0].dataOut, 2), 0);
    EXPECT_EQ(e3[0].dataOut[6], 0x22);
    const auto e7 = Sent(0xE7);
    ASSERT_EQ(e7.size(), 1u);
    EXPECT_EQ(e7[0].cdw10, r.cdw10) << r.mode;
    // The read-mode dword is set for one transfer only. If it stayed, the next read would go out
    // with this operation's length.
    EXPECT_EQ(qn4_->Cdw10(), 0u);
  }
  Clear();
  std::vector<uint8_t> out;
  EXPECT_EQ(qn4_->PhysicalNANDAccessReadByPhysicalAddressF6(NandRecord(7), out, SilentLog), STATUS_BAD_ARGUMENT)
      << "a read mode the drive has not";
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(qn7_->PhysicalNANDAccessReadByPhysicalAddress(NandRecord(0), out, SilentLog),
            STATUS_OPERATION_NOT_SUPPORTED);
}

// Nothing is copied in place here: the address words 0x3344, 0x1122 and 0x7788 move from words 2
// to 4 of the caller's record to words 4 to 6 of the new one. The answer is 4096 bytes, 8 sectors,
// hence dword 10 = 7.
TEST_F(NvmeDiagnosticTest, Qn4BlockTranslationBuildsItsOwnRecord) {
  std::vector<uint8_t> out;
  ASSERT_EQ(qn4_->PhysicalNANDAccessBlockTranslationF7(NandRecord(0), out, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(out.size(), 4096u);
  const auto e3 = Sent(0xE3);
  ASSERT_EQ(e3.size(), 1u);
  const std::vector<uint16_t> expected = {0xF001, 1, 1, 0, 0x3344, 0x1122, 0x7788, 0, 0, 1, 0};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Word(e3[0].dataOut, i), expected[i]) << i;
  EXPECT_EQ(Sent(0xE7)[0].cdw10, 7u);
}

// 50304 bytes are 98.25 sectors, so 99 are announced and dword 10 is 98, while the buffer goes out
// at its own length. The largest write is sixteen such units, 804864 bytes, and one byte more is
// refused.
TEST_F(NvmeDiagnosticTest, Qn4NandWriteAndEraseLeaveNoModeDwordsBehind) {
  std::vector<uint8_t> data(50304);
  for (size_t i = 0; i < data.size(); ++i) data[i] = uint8_t(i * 3);
  ASSERT_EQ(qn4_->PhysicalNANDAccessWriteByPhysicalAddress(NandRecord(0), data, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(Vendor()["nandWrite"]["cdw10"], 98);
  const auto e7 = Sent(0xE7);
  ASSERT_EQ(e7.size(), 1u);
  EXPECT_EQ(e7[0].dataOut, data);
  EXPECT_EQ(qn4_->PhysicalNANDAccessWriteByPhysicalAddress(NandRecord(0), std::vector<uint8_t>(804865), SilentLog),
            STATUS_TOO_MUCH_DATA)
      << "more than one transfer's worth";

  Clear();
  EXPECT_EQ(qn4_->PhysicalNANDAccessEraseByPhysicalAddress(std::vector<uint8_t>(300), SilentLog), STATUS_INVALID_SIZE);
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(qn4_->PhysicalNANDAccessEraseByPhysicalAddress(NandRecord(0), SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(Vendor()["counts"]["F001/0004"], 1);
  EXPECT_TRUE(Sent(0xE7).empty()) << "an erase carries no data";

  AddFault({{"on", "nvme:0xE3"}, {"action", "status"}, {"status", 0x0006}});
  EXPECT_NE(qn4_->PhysicalNANDAccessEraseByPhysicalAddress(NandRecord(0), SilentLog), STATUS_SUCCESS);
  // The error path has to reset the dword too. The work load read below proves it: its 16384 bytes
  // are 32 sectors, so dword 10 must be 31.
  EXPECT_EQ(qn4_->Cdw10(), 0u) << "a failed erase leaves no dword for the next transfer";
  Clear();
  std::vector<uint8_t> out;
  ASSERT_EQ(qn4_->readMNTDataWorkLoadLog(out, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(Sent(0xE7)[0].cdw10, 31u) << "16384 bytes: the transfer's own length";
  EXPECT_EQ(out, Pattern(0xD003, 0x1004, 0, 16384));
}

// Operations a family lacks are answered without asking the drive, which the empty journal at the
// end confirms for both objects.
TEST_F(NvmeDiagnosticTest, FamiliesAnswerTheirOwnTypeAndStatus) {
  EXPECT_EQ(qn7_->GetDiagnosticType(SilentLog), 3);
  EXPECT_EQ(qn4_->GetDiagnosticType(SilentLog), 4);
  std::vector<uint8_t> out;
  EXPECT_EQ(qn7_->readMNTDataShippingEvaluationResult(out, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_EQ(qn7_->driveFreeze(SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_EQ(qn4_->readSctTemperatureHistory(out, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
