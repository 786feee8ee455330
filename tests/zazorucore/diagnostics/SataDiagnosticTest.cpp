// The SATA diagnostic classes over the SCT transport, against an emulated drive with the
// maker's vendor commands: what goes out in each SMART log write, how multi-part reads and
// writes are cut and put back together, the bounded status loop, and the guards around the
// destructive commands.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "LogCapture.h"
#include "diagnostics/DiagnosticCommandLog.h"
#include "Journal.h"
#include "common/Status.h"
#include "TestMachine.h"
#include "TransportDevicePath.h"
#include "VendorPattern.h"
#include "diagnostics/WL2DiagnosticImpl.h"
#include "diagnostics/WL7DiagnosticImpl.h"

namespace {

using namespace qel::zazorucore;
using testing_support::LogCapture;
using testing_support::Transport;
using testing_support::TransportDevicePath;

// The name of the drive in the fixture's JSON. The fixture class opens it as PhysicalDrive0.
constexpr const char* kDrive = "sata-ahci";

// Counts waits instead of spending them. It is a global because the sleeper is a plain function
// with no object to count in, so it must be reset before each measurement.
int g_sleeps = 0;
void CountSleep(uint32_t) { ++g_sleeps; }

// Turns on the vendor commands for the drive and gives it the SCT settings passed in as JSON text,
// replacing those of the fixture.
sim::Json MachineWith(const char* sct) {
  sim::Json m = sim::Json::parse(testing_support::FixtureText("machines/sata-stacks.json"));
  m["drives"][kDrive]["vendorSct"] = true;
  m["drives"][kDrive]["sct"] = sim::Json::parse(sct);
  return m;
}

// One SMART command as the drive saw it.
struct Sent {
  uint8_t feature;  // D5h read log, D6h write log, DAh return status
  uint8_t log;
  // In blocks of 512 bytes, as in the count register.
  uint8_t count;
  std::vector<uint8_t> data;
};

// Runs a WL7 object over an ATA pass-through path to one emulated drive. Members are built in
// declaration order, so the machine is up before the path, and the path exists before wl7_ takes
// its address.
class SataDiagnosticTest : public testing::Test {
 protected:
  explicit SataDiagnosticTest(const char* sct = "{}")
      : tm_(MachineWith(sct).dump()), path_("\\\\.\\PhysicalDrive0", Transport::AtaPassThrough), wl7_(&path_) {
    wl7_.SetSleeper(CountSleep);
    g_sleeps = 0;
    sim::Journal::Clear(tm_.machine(), kDrive);
    LogCapture::Clear();
  }

  // Replaces the whole SCT object and does not merge. What the drive recorded there, such as
  // command counts and received data, is lost too, so read those before calling this again.
  void SetSct(const char* sct) {
    tm_.machine().Modify([&](sim::Json& m) { m["drives"][kDrive]["sct"] = sim::Json::parse(sct); });
  }
  // Hands back a copy of the drive's SCT state at this moment, or an empty object if there is
  // none.
  sim::Json Sct() {
    return tm_.machine().Read([](const sim::Json& m) { return m["drives"][kDrive].value("sct", sim::Json::object()); });
  }

  // Reduces the drive's journal to its SMART commands, in order. In the register bytes, 0 is the
  // command (B0h for SMART), 1 the feature, 2 the block count and 3 the log address, so the last
  // two swap places when stored.
  std::vector<Sent> Journal() {
    std::vector<Sent> sent;
    for (const sim::Json& e : sim::Journal::Read(tm_.machine(), kDrive)) {
      const std::vector<uint8_t> in = Bytes(e.value("in", std::string()));
      if (in.size() < 4 || in[0] != 0xB0) continue;
      sent.push_back({in[1], in[3], in[2], Bytes(e.value("data", std::string()))});
    }
    return sent;
  }
  // Converts pairs of hex digits and ignores an odd one at the end. Text that is not hex makes
  // std::stoi throw, which fails the test.
  static std::vector<uint8_t> Bytes(const std::string& hex) {
    std::vector<uint8_t> b;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) b.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return b;
  }
  static uint16_t Word(const std::vector<uint8_t>& b, size_t i) { return uint16_t(b[2 * i] | b[2 * i + 1] << 8); }
  // The E1h reads' block counts, in order.
  std::vector<int> DataPieces(uint8_t feature) {
    // Serves both directions: D5h lists the pieces of a read and D6h those of a write, since both
    // go through log E1h.
    std::vector<int> counts;
    for (const Sent& s : Journal())
      if (s.feature == feature && s.log == 0xE1) counts.push_back(s.count);
    return counts;
  }
  // Adds 1 for each match. Log E0h is shared too: written it carries a command, read it returns
  // the status, so the feature decides which of them is counted.
  int Count(uint8_t feature, uint8_t log) {
    int n = 0;
    for (const Sent& s : Journal()) n += s.feature == feature && s.log == log;
    return n;
  }
  // The command block of the first SCT command sent.
  std::vector<uint8_t> FirstCommand() {
    // Later commands are not looked at, so a test that checks several operations has to clear the
    // journal before each. The result is empty if no command went out, and callers check the size
    // before reading words.
    for (const Sent& s : Journal())
      if (s.feature == 0xD6 && s.log == 0xE0) return s.data;
    return {};
  }
  // Like the emulator's answer for page 0. The position is part of each byte's computation, so
  // pieces put together in the wrong order do not match.
  static std::vector<uint8_t> Pattern(uint16_t action, uint16_t function, size_t length) {
    std::vector<uint8_t> b(length);
    for (size_t i = 0; i < length; ++i) b[i] = sim::VendorPatternByte(action, function, 0, i);
    return b;
  }

  testing_support::TestMachine tm_;
  TransportDevicePath path_;
  WL7DiagnosticImpl wl7_;
};

// ---- the transport

TEST_F(SataDiagnosticTest, MultiPartReadsAreCutIntoPiecesAndPutBackInOrder) {
  // A piece is at most 16 blocks, 8192 bytes. So 64 blocks take four full pieces, 20480 bytes are
  // 40 blocks cut into 16, 16 and 8, and 20 sectors are cut into 16 and 4.
  struct Row {
    const char* name;
    std::function<int(std::vector<uint8_t>&)> read;
    uint16_t action, function;
    size_t length;
    std::vector<int> pieces;  // E1h block counts
  } rows[] = {
      {"BadBlockTable", [&](auto& out) { return wl7_.readMNTDataBadBlockTable(out, SilentLog); }, 0xD003, 0x1001,
       64 * 512, {16, 16, 16, 16}},
      {"ColumnDiagnosis",
       [&](auto& out) { return wl7_.NANDAnalysisColumnDiagnosis(std::vector<uint8_t>(512), out, SilentLog); }, 0xD005,
       0x0002, 20480, {16, 16, 8}},
      {"VendorAddressRead20Sectors",
       [&](auto& out) { return wl7_.VendorAddressRead(0x11223344, 0x55667788, 20, 9, out, SilentLog); }, 0xF002,
       0x0001, 10240, {16, 4}},
      {"ShippingEvaluation", [&](auto& out) { return wl7_.readMNTDataShippingEvaluationResult(out, SilentLog); },
       0xD003, 0x0005, 512, {1}},
  };
  for (auto& r : rows) {
    sim::Journal::Clear(tm_.machine(), kDrive);
    // Three old bytes are put in first, so a read that appended to the vector would come out too
    // long.
    std::vector<uint8_t> out(3, 0xEE);
    ASSERT_EQ(r.read(out), STATUS_SUCCESS) << r.name;
    EXPECT_EQ(out, Pattern(r.action, r.function, r.length)) << r.name;
    EXPECT_EQ(DataPieces(0xD5), r.pieces) << r.name;
    const std::vector<uint8_t> command = FirstCommand();
    ASSERT_EQ(command.size(), 512u) << r.name;
    EXPECT_EQ(Word(command, 0), r.action) << r.name;
    EXPECT_EQ(Word(command, 1), r.function) << r.name;
  }
}

// Both 32-bit addresses go out low word first: 0x11223344 becomes 0x3344 in word 4 and 0x1122 in
// word 5. The sector count follows in word 8 and the last argument in word 9, and word 10 must
// stay zero.
TEST_F(SataDiagnosticTest, VendorAddressCommandsCarryTheirAddressWords) {
  std::vector<uint8_t> out;
  ASSERT_EQ(wl7_.VendorAddressRead(0x11223344, 0x55667788, 1, 0xABCD, out, SilentLog), STATUS_SUCCESS);
  const std::vector<uint8_t> c = FirstCommand();
  const uint16_t expected[] = {0xF002, 0x0001, 0, 0, 0x3344, 0x1122, 0x7788, 0x5566, 1, 0xABCD, 0};
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(Word(c, i), expected[i]) << i;
}

TEST_F(SataDiagnosticTest, MultiPartWriteArrivesWhole) {
  std::vector<uint8_t> data(15000);
  // The second term makes the pieces differ: i * 7 alone repeats every 256 bytes, but byte 8192
  // gets 32 more than byte 0. Sending the first piece twice would therefore show.
  for (size_t i = 0; i < data.size(); ++i) data[i] = uint8_t(i * 7 + (i >> 8));
  ASSERT_EQ(wl7_.VendorAddressWrite(0x100, 0x200, 30, 0, data, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(DataPieces(0xD6), (std::vector<int>{16, 14})) << "pieces of 8192 and 6808 bytes";
  // 15000 bytes are not a whole number of blocks. The last piece holds 6808 bytes and is sent as
  // 14 blocks, so the drive receives 8192 + 7168 = 15360 bytes with zeros at the end.
  std::vector<uint8_t> padded = data;
  padded.resize(15360, 0);  // the last piece padded to whole blocks
  const sim::Json received = Sct()["received"];
  EXPECT_EQ(received["action"], 0xF002);
  EXPECT_EQ(Bytes(received["hex"]), padded);
}

// The loop reads the status, and waits only if another read will follow. With 60 busy answers the
// 61st read finds the drive ready after 60 waits; with 61 the last allowed read is still busy and
// the result is -20, with no wait after it.
TEST_F(SataDiagnosticTest, StatusPollingWaitsForTheDriveAndGivesUpAfter61Reads) {
  struct Row {
    int busyReads;
    int result;
    int statusReads;  // E0h reads of the loop
    int sleeps;
  } rows[] = {{0, STATUS_SUCCESS, 1, 0}, {3, STATUS_SUCCESS, 4, 3}, {60, STATUS_SUCCESS, 61, 60}, {61, -20, 61, 60},
              {100000, -20, 61, 60}};
  for (auto r : rows) {
    SetSct(("{\"busyReads\": " + std::to_string(r.busyReads) + "}").c_str());
    sim::Journal::Clear(tm_.machine(), kDrive);
    // The counter is global and the journal shared, so both start anew for each row.
    g_sleeps = 0;
    std::vector<uint8_t> out;
    EXPECT_EQ(wl7_.readMNTDataShippingEvaluationResult(out, SilentLog), r.result) << r.busyReads;
    EXPECT_EQ(Count(0xD5, 0xE0), r.statusReads) << r.busyReads;
    EXPECT_EQ(g_sleeps, r.sleeps) << r.busyReads;
    EXPECT_EQ(Count(0xD5, 0xE1), r.result == 0 ? 1 : 0) << "no data read while the command runs";
  }
}

// The thresholds written by the first call come back in words 240 and 241 of the status block that
// the second call fetches. A vector of another size, 2048 bytes at the end, is cut to the one
// block.
TEST_F(SataDiagnosticTest, ReadSctStatusHandsBackTheDrivesStatusBlock) {
  std::vector<uint8_t> out(7, 0xFF);
  ASSERT_EQ(wl7_.SetThermalThresholds(out, 70, 85, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(Count(0xD5, 0xE0), 0) << "a set without read polls nothing";
  ASSERT_EQ(wl7_.GetThermalThresholds(out, SilentLog), STATUS_SUCCESS);
  ASSERT_EQ(out.size(), 512u);
  EXPECT_EQ(Word(out, 0), 3);
  EXPECT_EQ(Word(out, 8), 0xFFFF) << "action code of the last command";
  EXPECT_EQ(Word(out, 240), 70);
  EXPECT_EQ(Word(out, 241), 85);
  std::vector<uint8_t> big(2048, 1);
  ASSERT_EQ(wl7_.readSctStatus(big, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(big.size(), 512u);
}

// ---- header pages: the drive says how many pages follow

TEST_F(SataDiagnosticTest, HeaderPageCountDecidesTheLengthWithinTheLimit) {
  struct Row {
    // Wider than an int because one row uses 0xFFFFFFFF, which must reach the drive's header as a
    // large count and not as -1.
    int64_t pages;
    int result;
    size_t bytes;
    const char* log;
  } rows[] = {
      {1, STATUS_SUCCESS, 512, "Anomaly: headerPage.numberOfPages = 1"},
      {0, STATUS_SUCCESS, 512, "Anomaly: headerPage.numberOfPages = 0"},
      {4, STATUS_SUCCESS, 2048, "signature = STAT, headerPage.numberOfPages = 4"},
      {64, STATUS_SUCCESS, 32768, nullptr},
      {65, STATUS_TOO_MUCH_DATA, 512, "numberOfPages = 65 is more than 64"},
      {0xFFFFFFFF, STATUS_TOO_MUCH_DATA, 512, "numberOfPages = 4294967295 is more than 64"},
  };
  // The limit is in bytes and includes the header: 64 pages are exactly 32768 and still pass,
  // while 65 are refused before any further page is read. It stays in force for all rows.
  wl7_.SetTransferLimit(64 * 512);
  for (auto r : rows) {
    SetSct(("{\"pages\": {\"D003/0002\": " + std::to_string(r.pages) + "}}").c_str());
    sim::Journal::Clear(tm_.machine(), kDrive);
    LogCapture::Clear();
    std::vector<uint8_t> out(5, 1);
    EXPECT_EQ(wl7_.readMNTDataStatisticalInformation(out, LogCapture::Log), r.result) << r.pages;
    // The page count includes the header page, so 4 pages give 2048 bytes. Counts of 0 and 1 both
    // give the header alone, and a refused count leaves the header in the vector for the caller.
    EXPECT_EQ(out.size(), r.bytes) << r.pages;
    if (r.log) {
      EXPECT_TRUE(LogCapture::Logged(r.log)) << r.pages;
    }
    if (r.result != STATUS_SUCCESS) {
      EXPECT_EQ(DataPieces(0xD5), std::vector<int>{1}) << "nothing read past the header";
    }
    // Expected on the refused rows too, so the early exit must not skip this step.
    EXPECT_EQ(Count(0xDA, 0x00), 1) << "the SMART status follows";
  }
}

TEST_F(SataDiagnosticTest, EncryptedDumpReadsHeaderAndPagesThenStatusTwice) {
  std::vector<uint8_t> out;
  ASSERT_EQ(wl7_.readEncryptedDumpCurrentDSD(out, SilentLog), STATUS_SUCCESS);
  ASSERT_EQ(out.size(), 3 * 512u);
  EXPECT_EQ(std::string(out.begin(), out.begin() + 4), "DSDC");
  // The first page is a header with its own signature, so only the bytes from 512 on follow the
  // pattern. The pattern position runs on from the header and does not restart at 0.
  std::vector<uint8_t> expected = Pattern(0xC000, 0x0004, 3 * 512);
  EXPECT_TRUE(std::equal(out.begin() + 512, out.end(), expected.begin() + 512));
  EXPECT_EQ(Count(0xDA, 0x00), 2);
}

// ---- the open-ended vendor read

TEST_F(SataDiagnosticTest, OpenEndedReadStopsAtTheFirstRefusedPieceOrAtTheLimit) {
  // A sector count of 0 means read until the drive refuses. With 1536 bytes on offer, three
  // single-block reads succeed and the fourth is refused, which ends the transfer as a success:
  // four reads in the journal, three blocks in the vector.
  const std::vector<uint16_t> words{0xD003, 0x0005};
  SetSct(R"({"lengths": {"D003/0005": 1536}})");
  std::vector<uint8_t> out;
  EXPECT_EQ(wl7_.VendorSpecificCommandRead(words, out, 0, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(out, Pattern(0xD003, 0x0005, 1536)) << "the first read and two more pieces";
  EXPECT_EQ(DataPieces(0xD5), (std::vector<int>{1, 1, 1, 1}));

  // A length of -1 makes the drive answer without end. The limit of 4096 bytes stops it after
  // exactly eight blocks. What was read is kept, but the result is an error, so the caller can
  // tell a cut transfer from a finished one.
  SetSct(R"({"lengths": {"D003/0005": -1}})");
  wl7_.SetTransferLimit(8 * 512);
  sim::Journal::Clear(tm_.machine(), kDrive);
  LogCapture::Clear();
  EXPECT_EQ(wl7_.VendorSpecificCommandRead(words, out, 0, LogCapture::Log), STATUS_TOO_MUCH_DATA);
  EXPECT_EQ(out.size(), 8 * 512u) << "a drive that never ends the transfer is cut off";
  EXPECT_EQ(DataPieces(0xD5).size(), 8u);
  EXPECT_TRUE(LogCapture::Logged("the drive sent more than 4096 bytes"));

  sim::Journal::Clear(tm_.machine(), kDrive);
  // The second setting is still in force, so the drive would go on sending. The three sectors come
  // from the count alone.
  EXPECT_EQ(wl7_.VendorSpecificCommandRead(words, out, 3, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(out.size(), 3 * 512u) << "a sector count reads exactly that";
}

// ---- destructive commands only through their named operations

TEST_F(SataDiagnosticTest, FreeFormCommandsRefuseTheCodesOfDestructiveOperations) {
  const std::vector<std::vector<uint16_t>> reserved = {
      {0xF001, 0x0003}, {0xF001, 0x0004, 1, 2}, {0xD006, 0x0001}, {0xD002, 0x0001}, {0xD002, 0x0006},
      {0xD000, 0x0001}, {0x0006, 0x0001},       {0x0006, 0x1048}, {0xD00B, 0x0002}, {0xD00B, 0x0003},
      {0xF002, 0x0002}};
  WL2DiagnosticImpl wl2(&path_);
  for (const auto& words : reserved) {
    std::vector<uint8_t> out;
    EXPECT_EQ(wl7_.sendVendorCommand(words, SilentLog), STATUS_BAD_ARGUMENT) << std::hex << words[0] << words[1];
    EXPECT_EQ(wl7_.VendorSpecificCommandRead(words, out, 1, SilentLog), STATUS_BAD_ARGUMENT);
    EXPECT_EQ(wl7_.VendorSpecificCommandWrite(words, std::vector<uint8_t>(512), SilentLog), STATUS_BAD_ARGUMENT);
    EXPECT_EQ(wl2.sendVendorCommand(words, SilentLog), STATUS_BAD_ARGUMENT);
  }
  EXPECT_TRUE(Journal().empty()) << "nothing reached the drive";
  EXPECT_EQ(wl7_.sendVendorCommand({0xC001, 0x0002}, SilentLog), STATUS_SUCCESS) << "other vendor codes go out";
  EXPECT_EQ(Word(FirstCommand(), 0), 0xC001);
}

TEST_F(SataDiagnosticTest, NamedOperationsSendTheirOwnCodesWhateverTheRecordSays) {
  // The record is longer than a block and names another command in its first two words. The named
  // operations have to replace those words with their own codes and send only the first 512 bytes.
  std::vector<uint8_t> record(600, 0);
  record[0] = 0x03, record[1] = 0xD0, record[2] = 0x01;  // D003/0001 in the caller's bytes
  record[4] = 0x78, record[5] = 0x56, record[9] = 0x9A;
  record[599] = 0x55;  // past the block: not sent
  struct Row {
    const char* name;
    std::function<int()> run;
    uint16_t action, function;
  } rows[] = {
      {"Erase", [&] { return wl7_.PhysicalNANDAccessEraseByPhysicalAddress(record, SilentLog); }, 0xF001, 0x0004},
      {"Write", [&] { return wl7_.PhysicalNANDAccessWriteByPhysicalAddress(record, std::vector<uint8_t>(1024, 3), SilentLog); },
       0xF001, 0x0003},
      {"RootPointerClear", [&] { return wl7_.InitializeFirmwareRootPointerClear(0x4242, SilentLog); }, 0xD006, 0x0001},
      {"BlockTranslationF7",
       [&] {
         std::vector<uint8_t> out;
         return wl7_.PhysicalNANDAccessBlockTranslationF7(record, out, SilentLog);
       },
       0xF001, 0x0007},
  };
  for (auto& r : rows) {
    sim::Journal::Clear(tm_.machine(), kDrive);
    EXPECT_EQ(r.run(), STATUS_SUCCESS) << r.name;
    const std::vector<uint8_t> c = FirstCommand();
    ASSERT_EQ(c.size(), 512u) << r.name;
    EXPECT_EQ(Word(c, 0), r.action) << r.name;
    EXPECT_EQ(Word(c, 1), r.function) << r.name;
  }
  // Clearing the journal between rows leaves the drive's own state alone, so these counts cover
  // the whole table and show that each command ran exactly once.
  const sim::Json counts = Sct()["counts"];
  EXPECT_EQ(counts.value("F001/0004", 0), 1);
  EXPECT_EQ(counts.value("D006/0001", 0), 1);
  EXPECT_EQ(Bytes(Sct()["received"]["hex"]), std::vector<uint8_t>(1024, 3)) << "the NAND data arrived";
}

TEST_F(SataDiagnosticTest, WrongSizedRecordsAndBlocksAreRefusedBeforeAnythingIsSent) {
  // One byte short and one byte over, the two sizes nearest to a valid block.
  const std::vector<uint8_t> shortRecord(511), block513(513);
  std::vector<uint8_t> out;
  struct Row {
    const char* name;
    std::function<int()> run;
    int result;
  } rows[] = {
      {"MappingTable511", [&] { return wl7_.readMNTDataLogicalToPhysicalMappingTable(shortRecord, out, SilentLog); },
       STATUS_INVALID_SIZE},
      {"MappingTable513", [&] { return wl7_.readMNTDataLogicalToPhysicalMappingTable(block513, out, SilentLog); },
       STATUS_INVALID_SIZE},
      {"Erase511", [&] { return wl7_.PhysicalNANDAccessEraseByPhysicalAddress(shortRecord, SilentLog); },
       STATUS_INVALID_SIZE},
      {"Write511", [&] { return wl7_.PhysicalNANDAccessWriteByPhysicalAddress(shortRecord, block513, SilentLog); },
       STATUS_INVALID_SIZE},
      {"BlockDiagnosis511", [&] { return wl7_.NANDAnalysisBlockDiagnosis(shortRecord, out, SilentLog); },
       STATUS_INVALID_SIZE},
      {"MfgData513", [&] { return wl7_.writeMFGDataUniqueInformation(block513, SilentLog); }, STATUS_INVALID_SIZE},
      {"ModeLevel511", [&] { return wl7_.setModeLevel1(shortRecord, SilentLog); }, STATUS_INVALID_SIZE},
      {"VendorAddressReadNoSectors", [&] { return wl7_.VendorAddressRead(0, 0, 0, 0, out, SilentLog); },
       STATUS_TOO_MUCH_DATA},
      {"SystemTestTooManyWords", [&] { return wl7_.systemTestControl(std::vector<uint16_t>(256, 1), SilentLog); },
       STATUS_TOO_MUCH_DATA},
  };
  for (auto& r : rows) {
    sim::Journal::Clear(tm_.machine(), kDrive);
    EXPECT_EQ(r.run(), r.result) << r.name;
    // Counts commands, data writes and data reads together. Status reads are left out, since they
    // change nothing on the drive. The 256 words of the last row fail because the action code in
    // front of them would make 257 words, 514 bytes.
    EXPECT_EQ(Count(0xD6, 0xE0) + Count(0xD6, 0xE1) + Count(0xD5, 0xE1), 0) << r.name;
  }
}

// The drive accepts 512 bytes for this command but is offered 1024. The status block still reads
// clean, so the error of the data transfer itself has to be the result. The single status read is
// the one before the data.
TEST_F(SataDiagnosticTest, AFailedNandDataTransferIsReportedEvenWhenTheStatusReadsClean) {
  SetSct(R"({"lengths": {"F001/0003": 512}})");  // the drive takes one page
  const std::vector<uint8_t> record(512);
  EXPECT_EQ(wl7_.PhysicalNANDAccessWriteByPhysicalAddress(record, std::vector<uint8_t>(1024, 9), SilentLog),
            STATUS_ATA_ERROR);
  EXPECT_EQ(Count(0xD5, 0xE0), 1) << "no completion check after the refused data";
}

// ---- what the commands send

TEST_F(SataDiagnosticTest, CommandWordsOfTheFixedCommands) {
  // The zero at the end of each list checks that nothing follows the last argument. 32-bit
  // arguments are split low word first, so 0x12345678 is sent as 0x5678, 0x1234.
  struct Row {
    const char* name;
    std::function<int()> run;
    std::vector<uint16_t> words;
  } rows[] = {
      {"SystemTest", [&] { return wl7_.systemTestControl({1, 2}, SilentLog); }, {0xF300, 1, 2, 0}},
      {"Freeze", [&] { return wl7_.driveFreeze(SilentLog); }, {0xC000, 2, 0}},
      {"EraseCountWrite", [&] { return wl7_.internalParameterEraseCountModifierWrite(0x12345678, SilentLog); },
       {0xD00B, 2, 0x5678, 0x1234, 0}},
      {"DebugMarker", [&] { return wl7_.DebugMarkerLogging(0xAABBCCDD, 0x01020304, SilentLog); },
       {0xF400, 1, 0xCCDD, 0xAABB, 0x0304, 0x0102, 0}},
      {"C001F4", [&] { return wl7_.sendVendorC001F4(7, 8, SilentLog); }, {0xC001, 4, 7, 8, 0}},
      {"DumpRequest", [&] { return wl7_.requestDebugDump(0x33, SilentLog); }, {0xD004, 1, 0x33, 0}},
  };
  for (auto& r : rows) {
    sim::Journal::Clear(tm_.machine(), kDrive);
    EXPECT_EQ(r.run(), STATUS_SUCCESS) << r.name;
    const std::vector<uint8_t> c = FirstCommand();
    ASSERT_EQ(c.size(), 512u) << r.name;
    for (size_t i = 0; i < r.words.size(); ++i) EXPECT_EQ(Word(c, i), r.words[i]) << r.name << " word " << i;
  }
  EXPECT_EQ(Sct()["systemTest"][0], 1);
  EXPECT_EQ(Sct()["eraseCountModifier"], 0x12345678);
  // Reads back what the EraseCountWrite row stored, so it depends on that row and on the SCT state
  // not being replaced in between.
  std::vector<uint8_t> out;
  ASSERT_EQ(wl7_.internalParameterEraseCountModifierRead(out, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(Word(out, 0) | uint32_t(Word(out, 1)) << 16, 0x12345678u) << "the drive kept the value";
}

// Unlike the NVMe classes, WL7 sends the caller's block as it is, with the key starting at byte 2.
// A wrong key is therefore found by the drive, and its refusal comes back as an ATA error.
TEST_F(SataDiagnosticTest, ModeLevelAndManufacturingDataReachTheDrive) {
  SetSct(R"({"guardKeys": {"1": "a1a2a3a4"}})");
  std::vector<uint8_t> block(512, 0);
  EXPECT_EQ(wl7_.setModeLevel1(block, SilentLog), STATUS_ATA_ERROR) << "the drive checks its key";
  block[2] = 0xA1, block[3] = 0xA2, block[4] = 0xA3, block[5] = 0xA4;
  EXPECT_EQ(wl7_.setModeLevel1(block, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(Sct()["modeLevel"], 1);
  block[100] = 0x5A;
  EXPECT_EQ(wl7_.writeMFGDataUniqueInformation(block, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(Bytes(Sct()["mfgInfo"]), block);
}

TEST(SataDiagnosticLogTest, WordLogFoldsRunsOfEqualWords) {
  // The first two words are printed as codes on one line. Of the rest, the first of a run is
  // printed with its index and the repeats become one line with stars, so words 2 to 4 take two
  // lines and word 5 gets its own.
  LogCapture::Clear();
  DiagnosticCommandLog::Words("op", {0xD003, 0x0001, 0, 0, 0, 7}, LogCapture::Log);
  EXPECT_EQ(LogCapture::Entries(),
            (std::vector<std::string>{"0:op: smart write actionCode = 0xD003, functionCode = 0x0001, cmdWords.size() = 6\n",
                                      "0:op: smart write cmdWords[2] = 0x0000\n", "0:op: smart write          *      *\n",
                                      "0:op: smart write cmdWords[5] = 0x0007\n"}));
  LogCapture::Clear();
  // A run that reaches the end prints its last word as well, so the reader can see how far it
  // goes. That makes one line for the codes, two for the fives and three for the sixes.
  DiagnosticCommandLog::Words("op", {1, 2, 5, 5, 6, 6, 6}, LogCapture::Log);
  EXPECT_EQ(LogCapture::Entries().size(), 6u) << "codes, 5, *, 6, *, last 6";
}

TEST(SataDiagnosticLogTest, NandRecordPrintsEachFieldMostSignificantByteFirst) {
  // Fields are stored lowest byte first and printed the other way round. The six bytes 0x10 to
  // 0x15 from byte 4 read 0x151413121110, and 0xAA at byte 14 with 0xDD at byte 17 gives
  // 0xDD0000AA. Fields left at zero are printed too.
  std::vector<uint8_t> r(512, 0);
  r[0] = 0x01, r[1] = 0xF0, r[2] = 0x02;
  for (int i = 0; i < 6; ++i) r[4 + i] = uint8_t(0x10 + i);
  r[14] = 0xAA, r[17] = 0xDD;
  const std::string text = DiagnosticCommandLog::NandRecordText(r.data());
  EXPECT_NE(text.find("ActionCode          0xF001\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Lba                 0x151413121110\n"), std::string::npos) << text;
  EXPECT_NE(text.find("RowAddress          0xDD0000AA\n"), std::string::npos) << text;
  EXPECT_NE(text.find("ECCMode             0x0000\n"), std::string::npos) << text;
}

// WL2 offers a smaller set than WL7, and the two answer different type numbers. An operation a
// class lacks returns a status of its own instead of being tried on the drive.
TEST_F(SataDiagnosticTest, Wl2ReadsTheTemperatureHistoryAndAnswersOnlyItsOwnSlots) {
  WL2DiagnosticImpl wl2(&path_);
  EXPECT_EQ(wl2.GetDiagnosticType(SilentLog), 1);
  EXPECT_EQ(wl7_.GetDiagnosticType(SilentLog), 2);
  std::vector<uint8_t> out;
  ASSERT_EQ(wl2.readSctTemperatureHistory(out, SilentLog), STATUS_SUCCESS);
  ASSERT_EQ(out.size(), 512u);
  EXPECT_EQ(Word(out, 0), 2) << "temperature history format";
  // The history is fetched with the SCT data table command, action code 5, and word 2 selects
  // table 2, the temperature history.
  const std::vector<uint8_t> c = FirstCommand();
  EXPECT_EQ(Word(c, 0), 5);
  EXPECT_EQ(Word(c, 2), 2);
  EXPECT_EQ(wl2.VendorSpecificCommandRead({0xD003, 5}, out, 1, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_EQ(wl2.readMNTDataDeviceProperty(out, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_EQ(wl2.checkSmartStatus(SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(wl7_.readMNTDataDebugReport(out, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  EXPECT_EQ(wl7_.setBEModePaused(true, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
}

}  // namespace
