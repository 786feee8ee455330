// The emulated SATA drive answering as the ATA command set says: IDENTIFY data, SMART,
// logs and SCT, TRIM, DOWNLOAD MICROCODE, SANITIZE, the host protected area, power
// management, refused commands and injected faults.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>

#include "AtaTestDrive.h"
#include "TestMachine.h"

namespace {

using testing_support::AtaAnswer;
using testing_support::AtaTestDrive;

// The single-SSD machine with the drive's entry patched.
std::string SsdMachine(const sim::Json& drivePatch = sim::Json::object()) {
  sim::Json m = sim::Json::parse(testing_support::FixtureText("machines/sata-ssd.json"));
  // A JSON merge patch merges nested objects member by member, replaces arrays whole and removes a
  // member given as null. So a row can turn off one microcode setting and keep the others, while
  // {"wwn": null} deletes the name altogether.
  m["drives"]["ssd"].merge_patch(drivePatch);
  return m.dump();
}

// The index counts 16-bit words, low byte first, so word 100 comes from bytes 200 and 201. Le16
// below takes a byte offset instead; swapping the two reads the wrong field.
uint16_t Word(const std::array<uint8_t, 512>& b, int i) { return static_cast<uint16_t>(b[2 * i] | b[2 * i + 1] << 8); }
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }

// SMART commands carry the 0x4F/0xC2 signature in LBA mid and high, and the drive aborts a 0xB0
// command without it. LBA low is left for the log address that subcommands 0xD5 and 0xD6 need.
sim::AtaCommand Smart(uint8_t feature, uint8_t count = 0, uint8_t lbaLow = 0) {
  sim::AtaCommand c = AtaTestDrive::Command(0xB0, feature, count);
  c.lbaLow = lbaLow;
  c.lbaMid = 0x4F;
  c.lbaHigh = 0xC2;
  return c;
}

// The log address goes in as the LBA, while the 16-bit page number and page count are each split
// into a low register and its high-byte twin. Page 15 with 2 pages therefore asks for pages 15 and
// 16. The features value matters to log 0x24, where bit 0 requests a new snapshot.
sim::AtaCommand LogExt(uint8_t command, uint8_t address, uint16_t page, uint16_t pages, uint16_t features = 0) {
  sim::AtaCommand c = AtaTestDrive::Command(command, static_cast<uint8_t>(features), static_cast<uint8_t>(pages),
                                            address, true);
  c.featureExp = static_cast<uint8_t>(features >> 8);
  c.countExp = static_cast<uint8_t>(pages >> 8);
  c.lbaMid = static_cast<uint8_t>(page);
  c.lbaMidExp = static_cast<uint8_t>(page >> 8);
  return c;
}

// The signature travels in the 48-bit LBA. The tests use a different one for each sanitize action,
// and the drive aborts the command when it does not match; the status query, feature 0, passes 0.
sim::AtaCommand Sanitize(uint16_t feature, uint64_t signature) {
  sim::AtaCommand c = AtaTestDrive::Command(0xB4, static_cast<uint8_t>(feature), 0, signature, true);
  c.featureExp = static_cast<uint8_t>(feature >> 8);
  return c;
}

// DOWNLOAD MICROCODE of `blocks` blocks at block `offset`.
sim::AtaCommand Microcode(uint8_t mode, uint16_t blocks, uint16_t offset = 0) {
  // This is a 28-bit command, so the 16-bit block count is split between COUNT and LBA low, and
  // the offset fills LBA mid and high. For 512 blocks COUNT is 0 and LBA low is 2.
  sim::AtaCommand c = AtaTestDrive::Command(0x92, mode, static_cast<uint8_t>(blocks));
  c.lbaLow = static_cast<uint8_t>(blocks >> 8);
  c.lbaMid = static_cast<uint8_t>(offset);
  c.lbaHigh = static_cast<uint8_t>(offset >> 8);
  return c;
}

// A firmware image of `blocks` blocks whose trailer names `revision`.
std::vector<uint8_t> FirmwareImage(uint32_t bytes, const std::string& revision) {
  // The size is given in bytes and is rounded up to whole blocks only at the end: 20000 bytes
  // become 20480, or 40 blocks. The trailer ends at the unpadded size, at bytes 19984 to 19999,
  // with 480 zeros after it. The revision must have eight characters, because 16 bytes are always
  // copied after the eight-character tag, and the size must be at least 16.
  std::vector<uint8_t> image(bytes, 0);
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 13 + 1);
  const std::string trailer = "QELF0001" + revision;
  std::memcpy(image.data() + bytes - 16, trailer.data(), 16);
  image.resize((bytes + 511) / 512 * 512, 0);
  return image;
}

// The revision sits in words 23 to 26 with the first character of each pair in the high byte, so
// every pair is swapped back. Bytes "SQ" at 46 and 47 read as "QS". The result is always eight
// characters, with padding kept.
std::string FirmwareOf(AtaTestDrive& d) {
  auto b = d.Identify();
  std::string s;
  for (int w = 23; w < 27; ++w) {
    s.push_back(static_cast<char>(b[2 * w + 1]));
    s.push_back(static_cast<char>(b[2 * w]));
  }
  return s;
}

// ---- IDENTIFY

struct IdentifyRow {
  const char* name;
  // Merge patch for the drive's entry, kept as text and parsed inside the test.
  const char* patch;
  // Pairs of word number and expected value. Only the listed words are compared, so a row names
  // just those its patch is meant to affect, plus any that must stay put.
  std::vector<std::pair<int, uint16_t>> words;
};

// Values can be checked by hand. The default 1953792 sectors are 0x1DD000, giving 0xD000 in word
// 100 and 0x001D in word 101. A 4096-byte logical sector is 2048 words, hence word 117. The maxLba
// setting is the last address, so 999 gives 1000 sectors. Flag rows differ from the default by
// single bits: disabling SMART clears bit 0 of word 85 but leaves word 82, which reports support,
// while an unsupported SMART clears both.
const IdentifyRow kIdentifyRows[] = {
    {"Default", "{}",  // "QEL SATA SSD 1GB": 1953792 sectors
     {{0, 0x0040}, {60, 0xD000}, {61, 0x001D}, {100, 0xD000}, {101, 0x001D}, {102, 0}, {103, 0},
      {59, 0xB910}, {69, 0x4120}, {76, 0x030E}, {77, 0x0006}, {82, 0x746B}, {83, 0x7401}, {84, 0x4123},
      {85, 0x7069}, {86, 0xB401}, {87, 0x4123}, {89, 3}, {90, 4}, {92, 0xFFFE}, {106, 0x4000},
      {108, 0x50AE}, {109, 0x0C50}, {110, 0x0000}, {111, 0x0ABC}, {117, 0}, {118, 0}, {119, 0x4010},
      {128, 0x0021}, {169, 0x0001}, {217, 0x0001}, {234, 1}, {235, 256}}},
    {"LogicalSectors4K", R"({"sectorSize": 4096, "sectors": 262144})",
     {{106, 0x5000}, {117, 2048}, {118, 0}, {100, 0x0000}, {101, 0x0004}}},
    {"PhysicalSectors4K", R"({"physicalSectorSize": 4096})", {{106, 0x6003}, {117, 0}}},
    {"NoWorldWideName", R"({"wwn": null})", {{84, 0x4023}, {87, 0x4023}, {108, 0}, {111, 0}}},
    {"NoSecurity", R"({"security": {"supported": false}})", {{82, 0x7469}, {128, 0x0000}}},
    {"NoTrimNoSanitizeNoMicrocode",
     R"({"trim": false, "sanitize": null, "microcode": {"supported": false}})",
     {{169, 0}, {69, 0}, {59, 0x0110}, {83, 0x7400}, {86, 0xB400}, {119, 0x4000}, {234, 0}, {235, 0}}},
    {"SecondGeneration", R"({"sataGeneration": 2})", {{76, 0x0306}, {77, 0x0004}}},
    {"SmartDisabled", R"({"smart": {"enabled": false}})", {{85, 0x7068}, {82, 0x746B}}},
    {"SmartNotSupported", R"({"smart": {"supported": false}})", {{85, 0x7068}, {82, 0x746A}}},
    {"MicrocodeLimits", R"({"microcode": {"minBlocks": 128, "maxBlocks": 512}})", {{234, 128}, {235, 512}}},
    {"HostProtectedArea", R"({"maxLba": 999})", {{100, 1000}, {101, 0}, {60, 1000}, {85, 0x7469}}},
};

class AtaIdentifyTest : public testing::TestWithParam<IdentifyRow> {};

TEST_P(AtaIdentifyTest, WordsFollowTheDrive) {
  const IdentifyRow& row = GetParam();
  testing_support::TestMachine tm(SsdMachine(sim::Json::parse(row.patch)));
  AtaTestDrive d(tm.machine(), "ssd");
  const auto b = d.Identify();
  for (auto [word, value] : row.words) EXPECT_EQ(Word(b, word), value) << "word " << word;
  // The last byte is chosen so that all 512 bytes add up to zero modulo 256, and 0xA5 in byte 510
  // marks that checksum as present. It has to be worked out after every other word is filled in,
  // so each patched row tests it again.
  uint8_t sum = 0;
  for (uint8_t byte : b) sum = static_cast<uint8_t>(sum + byte);
  EXPECT_EQ(b[510], 0xA5);
  EXPECT_EQ(sum, 0) << "integrity word";
}

// The row name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, AtaIdentifyTest, testing::ValuesIn(kIdentifyRows),
                         [](const testing::TestParamInfo<IdentifyRow>& i) { return std::string(i.param.name); });

TEST(AtaDriveTest, IdentifyStringsHoldTheFirstCharacterInTheHighByte) {
  testing_support::TestMachine tm(SsdMachine());
  AtaTestDrive d(tm.machine(), "ssd");
  const auto b = d.Identify();
  EXPECT_EQ(b[20], 'I');  // "SIM0000TEST": word 10 = 'S' << 8 | 'I'
  EXPECT_EQ(b[21], 'S');
  // Byte 38 is the low byte of word 19, the last of the 20 serial number characters. The serial
  // has 11 characters, so this one must be padding.
  EXPECT_EQ(b[38], ' ');  // padded with spaces
  // These are the raw bytes from word 23 on, still swapped in pairs: "QS1R0100" is stored as
  // "SQR11000".
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[46]), 8), "SQR11000");
  EXPECT_EQ(FirmwareOf(d), "QS1R0100");
}

// ---- commands a drive refuses

struct RefusalRow {
  const char* name;
  // Holds the registers only; the test copies the direction and DMA flag of the row into it before
  // sending.
  sim::AtaCommand command;
  sim::AtaDirection direction;
  bool dma;
  // Size of the host buffer in bytes. Zero makes the test pass a null pointer.
  uint32_t length;
  // The rows with false are counterparts of refused ones: the same log read succeeds once the
  // opcode matches the transfer mode, which shows that the mismatch alone caused the refusal.
  bool refused;
};

// Each row runs on a new machine as its first command. That is why SET MAX is refused here: no
// READ NATIVE MAX ADDRESS has come before it. The past-the-log row starts at page 15 of a 16-page
// log and asks for two, so a request that is only partly out of range is refused as a whole.
const RefusalRow kRefusals[] = {
    {"UnknownOpcode", AtaTestDrive::Command(0x01), sim::AtaDirection::None, false, 0, true},
    {"IdentifyByDma", AtaTestDrive::Command(0xEC, 0, 1), sim::AtaDirection::In, true, 512, true},
    {"IdentifyWithoutDataPhase", AtaTestDrive::Command(0xEC, 0, 1), sim::AtaDirection::None, false, 0, true},
    {"IdentifyIntoShortBuffer", AtaTestDrive::Command(0xEC, 0, 1), sim::AtaDirection::In, false, 256, true},
    {"ReadLogExtByDma", LogExt(0x2F, 0x00, 0, 1), sim::AtaDirection::In, true, 512, true},
    {"ReadLogDmaExtByPio", LogExt(0x47, 0x00, 0, 1), sim::AtaDirection::In, false, 512, true},
    {"ReadLogDmaExtByDma", LogExt(0x47, 0x00, 0, 1), sim::AtaDirection::In, true, 512, false},
    {"ReadLogExtByPio", LogExt(0x2F, 0x00, 0, 1), sim::AtaDirection::In, false, 512, false},
    {"ReadLogExtNoPages", LogExt(0x2F, 0x00, 0, 0), sim::AtaDirection::In, false, 512, true},
    {"ReadLogExtPastLog", LogExt(0x2F, 0x80, 15, 2), sim::AtaDirection::In, false, 1024, true},
    {"ReadLogExtAbsentLog", LogExt(0x2F, 0x42, 0, 1), sim::AtaDirection::In, false, 512, true},
    {"SmartWithoutSignature", AtaTestDrive::Command(0xB0, 0xD0, 1), sim::AtaDirection::In, false, 512, true},
    {"SmartUnknownSubcommand", Smart(0xEE), sim::AtaDirection::None, false, 0, true},
    {"SanitizeWrongSignature", Sanitize(0x0012, 0x1234), sim::AtaDirection::None, false, 0, true},
    {"SanitizeOverwriteUnsupported", Sanitize(0x0014, 0x00004F5700000000ULL), sim::AtaDirection::None, false, 0, true},
    {"MicrocodeUnknownMode", Microcode(0x01, 1), sim::AtaDirection::Out, false, 512, true},
    {"SetMaxWithoutReadNativeMax", AtaTestDrive::Command(0x37, 0, 1, 1000, true), sim::AtaDirection::None, false, 0, true},
    {"NopAlwaysAborts", AtaTestDrive::Command(0x00), sim::AtaDirection::None, false, 0, true},
};

class AtaRefusalTest : public testing::TestWithParam<RefusalRow> {};

TEST_P(AtaRefusalTest, DriveAbortsWithoutTouchingTheBuffer) {
  const RefusalRow& row = GetParam();
  testing_support::TestMachine tm(SsdMachine());
  sim::AtaCommand c = row.command;
  c.direction = row.direction;
  c.dma = row.dma;
  std::vector<uint8_t> buffer(row.length, 0xCC);
  // The command is executed directly, so that direction, DMA flag and length can disagree with
  // what the opcode calls for.
  sim::AtaOutcome o = sim::ExecuteAtaCommand(tm.machine(), "ssd", c, buffer.empty() ? nullptr : buffer.data(),
                                             row.length);
  // A refusal comes from the drive, through its status registers; the system call itself still
  // succeeds.
  EXPECT_EQ(o.windowsError, 0u);
  if (row.refused) {
    // Status 0x51 has the error bit set and error 0x04 is the abort bit. The buffer must still
    // hold its 0xCC fill, so even a partial write before the refusal fails the test.
    EXPECT_EQ(c.status, 0x51);
    EXPECT_EQ(c.error, 0x04);
    EXPECT_EQ(o.transferred, 0u);
    EXPECT_EQ(buffer, std::vector<uint8_t>(row.length, 0xCC));
  } else {
    EXPECT_EQ(c.status, 0x50);
    EXPECT_EQ(o.transferred, row.length);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, AtaRefusalTest, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<RefusalRow>& i) { return std::string(i.param.name); });

// ---- SMART

TEST(AtaSmartTest, ReadDataThresholdsAndReturnStatus) {
  testing_support::TestMachine tm(SsdMachine(sim::Json::parse(R"({"smart": {"attributes": [
      {"id": 5, "flags": 51, "value": 100, "worst": 98, "raw": 258, "threshold": 10},
      {"id": 194, "flags": 34, "value": 60, "worst": 50, "raw": 40, "threshold": 0}]}})")));
  AtaTestDrive d(tm.machine(), "ssd");
  std::vector<uint8_t> data(512);
  ASSERT_TRUE(d.In(Smart(0xD0, 1), data).ok());
  // The table starts after a two-byte version, with 12 bytes an entry: id, flags low byte first,
  // value, worst, six raw bytes and one reserved byte. Raw 258 is 0x0102 and so appears as 0x02,
  // 0x01. The second entry starts at 2 + 12 = 14.
  const std::vector<uint8_t> first(data.begin() + 2, data.begin() + 14);
  EXPECT_EQ(first, (std::vector<uint8_t>{5, 51, 0, 100, 98, 0x02, 0x01, 0, 0, 0, 0, 0}));
  EXPECT_EQ(data[14], 194);
  uint8_t sum = 0;
  for (uint8_t b : data) sum = static_cast<uint8_t>(sum + b);
  EXPECT_EQ(sum, 0);
  ASSERT_TRUE(d.In(Smart(0xD1, 1), data).ok());
  // Threshold entries start at the same offset as the attribute entries, with the threshold
  // straight after the id.
  EXPECT_EQ(data[2], 5);
  EXPECT_EQ(data[3], 10);
  // RETURN STATUS moves no data. Its verdict is in LBA mid and high: the signature comes back
  // unchanged while the drive is healthy and as 0xF4/0x2C once a threshold is crossed.
  AtaAnswer status = d.NonData(Smart(0xDA));
  EXPECT_EQ(status.registers.outLbaMid, 0x4F);
  EXPECT_EQ(status.registers.outLbaHigh, 0xC2);
  // The value 9 falls below the threshold 10, and flags 51 have bit 0 set, which marks the
  // attribute as pre-failure. The change reaches the running drive, so the next command sees it
  // without a power cycle.
  tm.machine().Modify([](sim::Json& m) { m["drives"]["ssd"]["smart"]["attributes"][0]["value"] = 9; });
  status = d.NonData(Smart(0xDA));
  EXPECT_EQ(status.registers.outLbaMid, 0xF4) << "a pre-failure attribute at or below its threshold";
  EXPECT_EQ(status.registers.outLbaHigh, 0x2C);
}

TEST(AtaSmartTest, DisabledSmartRefusesAllButEnable) {
  testing_support::TestMachine tm(SsdMachine());
  AtaTestDrive d(tm.machine(), "ssd");
  // Subcommand 0xD9 disables SMART and 0xD8 enables it. The enabled state shows in bit 0 of
  // IDENTIFY word 85.
  ASSERT_TRUE(d.NonData(Smart(0xD9)).ok());
  EXPECT_EQ(d.IdentifyWord(85) & 1, 0);
  std::vector<uint8_t> data(512);
  EXPECT_TRUE(d.In(Smart(0xD0, 1), data).aborted());
  EXPECT_TRUE(d.NonData(Smart(0xDA)).aborted());
  ASSERT_TRUE(d.NonData(Smart(0xD8)).ok());
  EXPECT_TRUE(d.In(Smart(0xD0, 1), data).ok());
}

TEST(AtaSmartTest, ADriveWithoutSmartRefusesEveryCommandEvenEnable) {
  testing_support::TestMachine tm(SsdMachine(sim::Json::parse(R"({"smart": {"supported": false}})")));
  AtaTestDrive d(tm.machine(), "ssd");
  std::vector<uint8_t> data(512);
  EXPECT_TRUE(d.NonData(Smart(0xD8)).aborted());
  EXPECT_TRUE(d.In(Smart(0xD0, 1), data).aborted());
  EXPECT_TRUE(d.In(Smart(0xD1, 1), data).aborted());
  EXPECT_TRUE(d.NonData(Smart(0xDA)).aborted());
}

// ---- logs

TEST(AtaLogsTest, DirectoriesListTheLogsOfEachInterface) {
  // The vendor log content is given in hex: "4142" is the two bytes 0x41 and 0x42. It still fills
  // one whole page, with zeros after the data.
  testing_support::TestMachine tm(SsdMachine(sim::Json::parse(R"({"vendorLogs": {"0xDF": "4142"}})")));
  AtaTestDrive d(tm.machine(), "ssd");
  std::vector<uint8_t> gpl(512), smart(512);
  ASSERT_TRUE(d.In(LogExt(0x2F, 0x00, 0, 1), gpl).ok());
  ASSERT_TRUE(d.In(Smart(0xD5, 1, 0x00), smart).ok());
  // Expected page counts for each interface, where 0 means the log is not listed. Some logs are
  // reachable through one interface only, and 0xA0 through neither.
  struct {
    uint8_t log;
    uint16_t gpl, smart;
  } rows[] = {{0x01, 0, 1}, {0x03, 1, 0}, {0x06, 0, 1}, {0x07, 1, 0}, {0x24, 20, 0}, {0x25, 20, 0},
              {0x80, 16, 16}, {0x9F, 16, 16}, {0xDF, 1, 1}, {0xE0, 1, 1}, {0xE1, 1, 1}, {0xA0, 0, 0}};
  // Word 0 of a directory is its version; the word at twice a log's address is that log's page
  // count.
  EXPECT_EQ(Le16(gpl, 0), 1);
  for (auto r : rows) {
    EXPECT_EQ(Le16(gpl, 2 * r.log), r.gpl) << std::hex << int(r.log);
    EXPECT_EQ(Le16(smart, 2 * r.log), r.smart) << std::hex << int(r.log);
  }
  std::vector<uint8_t> vendor(512);
  ASSERT_TRUE(d.In(Smart(0xD5, 1, 0xDF), vendor).ok());
  EXPECT_EQ(vendor[0], 0x41);
  EXPECT_EQ(vendor[1], 0x42);
  EXPECT_EQ(vendor[2], 0);
}

TEST(AtaLogsTest, HostVendorLogsKeepWrittenPagesForBothInterfaces) {
  testing_support::TestMachine tm(SsdMachine());
  AtaTestDrive d(tm.machine(), "ssd");
  std::vector<uint8_t> pages(1024);
  for (size_t i = 0; i < pages.size(); ++i) pages[i] = static_cast<uint8_t>(i);
  ASSERT_TRUE(d.Out(LogExt(0x3F, 0x80, 3, 2), pages).ok());
  std::vector<uint8_t> back(1024);
  ASSERT_TRUE(d.In(LogExt(0x2F, 0x80, 3, 2), back).ok());
  EXPECT_EQ(back, pages);
  // The 0xFF fill makes sure that the zeros checked below came from the drive.
  std::vector<uint8_t> page0(512, 0xFF);
  ASSERT_TRUE(d.In(Smart(0xD5, 1, 0x80), page0).ok());
  EXPECT_EQ(page0, std::vector<uint8_t>(512, 0)) << "an unwritten page reads zeros";
  EXPECT_TRUE(d.Out(LogExt(0x3F, 0x80, 15, 2), pages).aborted()) << "16 pages a log";
  EXPECT_TRUE(d.Out(LogExt(0x3F, 0x24, 0, 1), std::vector<uint8_t>(512)).aborted()) << "not a host log";
}

TEST(AtaLogsTest, InternalStatusSnapshotIsTakenOnRequest) {
  testing_support::TestMachine tm(SsdMachine());
  AtaTestDrive d(tm.machine(), "ssd");
  std::vector<uint8_t> header(512);
  ASSERT_TRUE(d.In(LogExt(0x2F, 0x24, 0, 1, 0x0001), header).ok());
  EXPECT_EQ(header[0], 0x24);
  // The log has 20 pages, as its directory entry says, so the last one is page 19.
  EXPECT_EQ(Le16(header, 8), 19) << "last page of data area 1";
  EXPECT_EQ(header[383], 1) << "generation of the new snapshot";
  ASSERT_TRUE(d.In(LogExt(0x2F, 0x24, 0, 1, 0x0000), header).ok());
  EXPECT_EQ(header[383], 1) << "reading without the bit keeps the snapshot";
  std::vector<uint8_t> data(8 * 512);
  ASSERT_TRUE(d.In(LogExt(0x2F, 0x24, 8, 8), data).ok());
  // Page 8 starts with 57, which shows that the read began at the requested page and not at the
  // header.
  EXPECT_EQ(data[0], static_cast<uint8_t>(8 * 7 + 1));
}

TEST(AtaSctTest, CommandsThroughLogE0AndDataThroughE1) {
  testing_support::TestMachine tm(SsdMachine());
  AtaTestDrive d(tm.machine(), "ssd");
  // Builds the 512-byte command sector: action, function, then two parameters. The words are
  // copied in host byte order, which matches the drive's low-byte-first layout on a little-endian
  // host.
  auto key = [](uint16_t action, uint16_t function, uint16_t w2 = 0, uint16_t w3 = 0) {
    std::vector<uint8_t> k(512, 0);
    const uint16_t words[4] = {action, function, w2, w3};
    std::memcpy(k.data(), words, sizeof words);
    return k;
  };
  std::vector<uint8_t> status(512);
  ASSERT_TRUE(d.In(Smart(0xD5, 1, 0xE0), status).ok());
  EXPECT_EQ(Le16(status, 0), 3) << "status format version";
  ASSERT_TRUE(d.Out(Smart(0xD6, 1, 0xE0), key(3, 1, 1, 70)).ok()) << "set the read recovery timer";
  // Function 2 reads back the timer that function 1 set, and the value returns in the COUNT
  // register instead of a data sector.
  AtaAnswer get = d.Out(Smart(0xD6, 1, 0xE0), key(3, 2, 1));
  ASSERT_TRUE(get.ok());
  EXPECT_EQ(get.registers.outCount, 70);
  // This command only prepares the table; the read of log 0xE1 that follows fetches it.
  ASSERT_TRUE(d.Out(Smart(0xD6, 1, 0xE0), key(5, 1, 2)).ok()) << "temperature history";
  std::vector<uint8_t> table(512);
  ASSERT_TRUE(d.In(Smart(0xD5, 1, 0xE1), table).ok());
  EXPECT_EQ(Le16(table, 0), 2);
  AtaAnswer bad = d.Out(Smart(0xD6, 1, 0xE0), key(0x99, 1));
  EXPECT_TRUE(bad.aborted());
  EXPECT_EQ(bad.registers.outCount, 0x01) << "extended status in COUNT";
  ASSERT_TRUE(d.In(Smart(0xD5, 1, 0xE0), status).ok());
  // The status sector keeps the result of the last command, its extended status at byte 14 and its
  // action code at byte 16, so a failure can still be looked up afterwards.
  EXPECT_EQ(Le16(status, 14), 0x0001);
  EXPECT_EQ(Le16(status, 16), 0x0099);
  EXPECT_TRUE(d.In(Smart(0xD5, 1, 0xE1), table).aborted()) << "no data pending after a failed command";
}

// ---- TRIM

TEST(AtaTrimTest, RangesAreRecordedAndReadZerosAfterwards) {
  testing_support::TestMachine tm(SsdMachine());
  AtaTestDrive d(tm.machine(), "ssd");
  ASSERT_TRUE(d.WriteSectors(0, std::vector<uint8_t>(64 * 512, 0x77)).ok());
  std::vector<uint8_t> ranges(512, 0);
  // A TRIM entry is eight bytes with the first sector in the low 48 bits and the sector count in
  // the top 16. Eight sectors from sector 8 give 0x0008000000000008.
  auto entry = [&](int i, uint64_t lba, uint16_t count) {
    const uint64_t v = lba | uint64_t(count) << 48;
    std::memcpy(ranges.data() + 8 * i, &v, 8);
  };
  entry(0, 8, 8);
  entry(2, 32, 16);  // an empty entry between is skipped
  // Feature bit 0 selects TRIM, and COUNT is the number of 512-byte range blocks, not the number
  // of ranges.
  sim::AtaCommand dsm = AtaTestDrive::Command(0x06, 0x01, 1, 0, true);
  ASSERT_TRUE(d.Out(dsm, ranges, true).ok());
  EXPECT_EQ(d.Drive()["trimmed"], sim::Json::parse("[[8, 8], [32, 16]]"));
  const auto data = d.ReadSectors(0, 64);
  for (int s = 0; s < 64; ++s) {
    const bool trimmed = (s >= 8 && s < 16) || (s >= 32 && s < 48);
    EXPECT_EQ(data[s * 512], trimmed ? 0 : 0x77) << "sector " << s;
  }
  // Only sectors 1953790 and 1953791 exist, so a count of 8 overruns the drive. The two valid
  // ranges are still in the list, so the drive has to check every entry before it applies the
  // first.
  entry(3, 1953790, 8);  // runs past the end
  EXPECT_TRUE(d.Out(dsm, ranges, true).aborted());
  EXPECT_EQ(d.Drive()["trimmed"].size(), 2u) << "a refused list trims nothing";
  EXPECT_TRUE(d.Out(dsm, ranges, false).aborted()) << "DATA SET MANAGEMENT is a DMA command";
}

// ---- DOWNLOAD MICROCODE

TEST(AtaMicrocodeTest, WholeImageBecomesActiveAfterPowerCycle) {
  testing_support::TestMachine tm(SsdMachine());
  AtaTestDrive d(tm.machine(), "ssd");
  auto image = FirmwareImage(20000, "QS1R0200");
  ASSERT_TRUE(d.Out(Microcode(0x07, static_cast<uint16_t>(image.size() / 512)), image).ok());
  EXPECT_EQ(FirmwareOf(d), "QS1R0100") << "the old firmware runs until the reset";
  d.PowerCycle();
  EXPECT_EQ(FirmwareOf(d), "QS1R0200");
}

TEST(AtaMicrocodeTest, SegmentsWithOffsetsReportProgressAndComplete) {
  // The lower limit forces the 40-block image to be sent in pieces of 16, 16 and 8 blocks.
  testing_support::TestMachine tm(SsdMachine(sim::Json::parse(R"({"microcode": {"maxBlocks": 16}})")));
  AtaTestDrive d(tm.machine(), "ssd");
  auto image = FirmwareImage(40 * 512, "QS1R0300");
  auto segment = [&](uint16_t offset, uint16_t blocks) {
    return d.Out(Microcode(0x03, blocks, offset),
                 std::vector<uint8_t>(image.begin() + offset * 512, image.begin() + (offset + blocks) * 512));
  };
  EXPECT_TRUE(segment(0, 17).aborted()) << "more blocks than word 235 allows";
  AtaAnswer a = segment(0, 16);
  ASSERT_TRUE(a.ok());
  EXPECT_EQ(a.registers.outCount, 1) << "more expected";
  // After blocks 0 to 15 the drive expects offset 16, so a segment at 24 would leave a gap.
  EXPECT_TRUE(segment(24, 16).aborted()) << "segments come in order";
  ASSERT_TRUE(segment(0, 16).ok()) << "offset 0 starts again";
  ASSERT_EQ(segment(16, 16).registers.outCount, 1);
  // Blocks 32 to 39 end the 40-block image, so COUNT changes from 1 to 2.
  a = segment(32, 8);
  ASSERT_TRUE(a.ok());
  EXPECT_EQ(a.registers.outCount, 2) << "image complete";
  d.PowerCycle();
  EXPECT_EQ(FirmwareOf(d), "QS1R0300");
}

TEST(AtaMicrocodeTest, InvalidImageIsRefusedAndChangesNothing) {
  testing_support::TestMachine tm(SsdMachine());
  AtaTestDrive d(tm.machine(), "ssd");
  // Plain filler without a trailer, so the drive finds no revision in it.
  std::vector<uint8_t> junk(4096, 0x42);
  EXPECT_TRUE(d.Out(Microcode(0x07, 8), junk).aborted());
  d.PowerCycle();
  EXPECT_EQ(FirmwareOf(d), "QS1R0100");
}

TEST(AtaMicrocodeTest, ActivationAndImageLayoutFollowTheDrive) {
  testing_support::TestMachine tm(SsdMachine(
      sim::Json::parse(R"({"microcode": {"activation": "immediate", "revisionOffset": 480, "imageBytes": 2048}})")));
  AtaTestDrive d(tm.machine(), "ssd");
  std::vector<uint8_t> image(2048, 0);
  // The patch moves the revision to byte 480 and fixes the image size at 2048 bytes, or four
  // blocks. The image needs no trailer here.
  std::memcpy(image.data() + 480, "QS1R0400", 8);
  // Deferred: nothing changes until activation.
  ASSERT_TRUE(d.Out(Microcode(0x0E, 2, 0), std::vector<uint8_t>(image.begin(), image.begin() + 1024)).ok());
  // The second half starts at block 2, which is byte 1024.
  AtaAnswer last = d.Out(Microcode(0x0E, 2, 2), std::vector<uint8_t>(image.begin() + 1024, image.end()));
  ASSERT_TRUE(last.ok());
  EXPECT_EQ(last.registers.outCount, 3) << "waiting for activation";
  EXPECT_EQ(FirmwareOf(d), "QS1R0100");
  // Mode 0x0F carries no data; it switches to the image that the mode 0x0E segments left waiting.
  // No power cycle is involved.
  ASSERT_TRUE(d.NonData(Microcode(0x0F, 0)).ok());
  EXPECT_EQ(FirmwareOf(d), "QS1R0400");
  std::memcpy(image.data() + 480, "QS1R0500", 8);
  ASSERT_TRUE(d.Out(Microcode(0x07, 4), image).ok());
  EXPECT_EQ(FirmwareOf(d), "QS1R0500") << "immediate activation";
  EXPECT_TRUE(d.NonData(Microcode(0x0F, 0)).aborted()) << "nothing deferred to activate";
}

// ---- SANITIZE

TEST(AtaSanitizeTest, BlockEraseReportsProgressAndClearsData) {
  testing_support::TestMachine tm(SsdMachine());
  AtaTestDrive d(tm.machine(), "ssd");
  ASSERT_TRUE(d.WriteSectors(10, std::vector<uint8_t>(512, 0x99)).ok());
  ASSERT_TRUE(d.NonData(Sanitize(0x0012, 0x0000426B4572ULL)).ok());
  // An empty vector from ReadSectors stands for a refused read.
  EXPECT_TRUE(d.ReadSectors(10, 1).empty()) << "user data is refused while the sanitize runs";
  std::vector<std::pair<uint16_t, uint16_t>> seen;  // COUNT, progress
  for (int i = 0; i < 3; ++i) {
    // Each status query moves the emulated sanitize on by a third of 65535: 21845, then 43690,
    // then done. In COUNT, 0x4000 means still running and 0x8000 means completed. An extra query
    // in this test would shift the expected values.
    AtaAnswer s = d.NonData(Sanitize(0x0000, 0));
    ASSERT_TRUE(s.ok());
    seen.push_back({static_cast<uint16_t>(s.registers.outCountExp << 8 | s.registers.outCount),
                    static_cast<uint16_t>(s.registers.outLbaMid << 8 | s.registers.outLbaLow)});
  }
  EXPECT_EQ(seen[0], std::make_pair(uint16_t{0x4000}, uint16_t{21845}));
  EXPECT_EQ(seen[1], std::make_pair(uint16_t{0x4000}, uint16_t{43690}));
  EXPECT_EQ(seen[2], std::make_pair(uint16_t{0x8000}, uint16_t{0xFFFF}));
  EXPECT_EQ(d.ReadSectors(10, 1), std::vector<uint8_t>(512, 0));
}

TEST(AtaSanitizeTest, FreezeLockRefusesSanitizeUntilPowerCycle) {
  testing_support::TestMachine tm(SsdMachine());
  AtaTestDrive d(tm.machine(), "ssd");
  ASSERT_TRUE(d.NonData(Sanitize(0x0020, 0x000046724C6BULL)).ok());
  EXPECT_TRUE(d.NonData(Sanitize(0x0011, 0x000043727970ULL)).aborted());
  AtaAnswer s = d.NonData(Sanitize(0x0000, 0));
  // Bit 13 of COUNT reports the freeze lock, which only the power cycle below lifts.
  EXPECT_EQ(s.registers.outCountExp << 8 | s.registers.outCount, 0x2000);
  d.PowerCycle();
  ASSERT_TRUE(d.NonData(Sanitize(0x0011, 0x000043727970ULL)).ok());
  // Power is cut before any status query, so the erase is still under way at this point.
  d.PowerCycle();
  s = d.NonData(Sanitize(0x0000, 0));
  EXPECT_EQ(s.registers.outCountExp << 8 | s.registers.outCount, 0x8000) << "an interrupted sanitize finishes";
}

// ---- host protected area

TEST(AtaMaxAddressTest, SetMaxFollowsReadNativeMaxAndVolatileSizesEndAtPowerCycle) {
  testing_support::TestMachine tm(SsdMachine());
  AtaTestDrive d(tm.machine(), "ssd");
  AtaAnswer native = d.NonData(AtaTestDrive::Command(0x27, 0, 0, 0, true));
  ASSERT_TRUE(native.ok());
  const sim::AtaCommand& r = native.registers;
  // The 48-bit address is put together from six byte registers. The three high bytes are widened
  // first, because shifting an int by 32 or more is undefined. The result is the last address, one
  // less than the sector count.
  EXPECT_EQ(uint64_t(r.outLbaHighExp) << 40 | uint64_t(r.outLbaMidExp) << 32 | uint64_t(r.outLbaLowExp) << 24 |
                r.outLbaHigh << 16 | r.outLbaMid << 8 | r.outLbaLow,
            1953791u);  // "QEL SATA SSD 1GB": 1953792 sectors
  // Bit 0 of COUNT decides whether the new size survives a power cycle. The argument is the last
  // address, so 999999 leaves 1000000 sectors.
  auto setMax = [&](uint64_t max, bool keep) {
    sim::AtaCommand c = AtaTestDrive::Command(0x37, 0, keep ? 1 : 0, max, true);
    c.device = 0x40;
    return d.NonData(c);
  };
  ASSERT_TRUE(setMax(999999, false).ok());
  EXPECT_EQ(d.IdentifyWord(100) | d.IdentifyWord(101) << 16, 1000000);
  EXPECT_TRUE(d.ReadSectors(1000000, 1).empty()) << "beyond the protected area";
  EXPECT_TRUE(setMax(888888, true).aborted()) << "not straight after READ NATIVE MAX ADDRESS";
  d.PowerCycle();
  EXPECT_EQ(d.IdentifyWord(100) | d.IdentifyWord(101) << 16, 1953792) << "a volatile size is forgotten";
  // Sent only because SET MAX must directly follow it; any command in between, even IDENTIFY,
  // makes the drive refuse the change.
  d.NonData(AtaTestDrive::Command(0x27, 0, 0, 0, true));
  ASSERT_TRUE(setMax(888887, true).ok());
  d.PowerCycle();
  EXPECT_EQ(d.IdentifyWord(100) | d.IdentifyWord(101) << 16, 888888);
  d.NonData(AtaTestDrive::Command(0x27, 0, 0, 0, true));
  // 1953792 is the sector count and so one past the last address, 1953791.
  EXPECT_TRUE(setMax(1953792, true).aborted()) << "beyond the native size";
}

TEST(AtaPowerTest, StandbyShowsInCheckPowerModeAndMediaAccessWakes) {
  testing_support::TestMachine tm(SsdMachine());
  AtaTestDrive d(tm.machine(), "ssd");
  ASSERT_TRUE(d.NonData(AtaTestDrive::Command(0xE0)).ok());
  // CHECK POWER MODE must report the state without waking the drive: 0x00 is standby and 0xFF is
  // active.
  EXPECT_EQ(d.NonData(AtaTestDrive::Command(0xE5)).registers.outCount, 0x00);
  d.ReadSectors(0, 1);
  EXPECT_EQ(d.NonData(AtaTestDrive::Command(0xE5)).registers.outCount, 0xFF);
}

// ---- injected faults

TEST(AtaFaultTest, FaultsHitTheirCommandTheGivenNumberOfTimes) {
  testing_support::TestMachine tm(SsdMachine());
  AtaTestDrive d(tm.machine(), "ssd");
  // The trigger names the opcode and, optionally, the feature value, so this fault hits SMART READ
  // DATA alone. The count of 2 leaves the third read to succeed.
  d.ArmFault({{"on", "ata:0xB0:0xD0"}, {"action", "ata-error"}, {"count", 2}, {"error", 0x10}});
  d.ArmFault({{"on", "ata:0xEC"}, {"action", "windows-error"}, {"error", 121}});
  std::vector<uint8_t> data(512);
  for (int i = 0; i < 2; ++i) {
    AtaAnswer a = d.In(Smart(0xD0, 1), data);
    EXPECT_EQ(a.registers.status, 0x51);
    EXPECT_EQ(a.registers.error, 0x10);
  }
  EXPECT_TRUE(d.In(Smart(0xD0, 1), data).ok()) << "the fault is spent";
  EXPECT_TRUE(d.In(Smart(0xD1, 1), data).ok()) << "another subcommand is not hit";
  std::vector<uint8_t> id(512, 0xAB);
  AtaAnswer refused = d.In(AtaTestDrive::Command(0xEC, 0, 1), id);
  // This error comes from the system call and not from the drive, so the caller gets no data and
  // the buffer keeps its fill.
  EXPECT_EQ(refused.outcome.windowsError, 121u);
  EXPECT_EQ(id, std::vector<uint8_t>(512, 0xAB));
  const auto journal = d.Journal();
  // Three attribute reads, one threshold read and the IDENTIFY make five entries. Commands hit by
  // a fault are recorded too; arming a fault is not.
  ASSERT_EQ(journal.size(), 5u);
  EXPECT_EQ(journal[0]["fault"], "ata-error");
  EXPECT_EQ(journal[4]["windowsError"], 121);
}

TEST(AtaFaultTest, ShortTransferMovesOnlyTheGivenBytes) {
  testing_support::TestMachine tm(SsdMachine());
  AtaTestDrive d(tm.machine(), "ssd");
  d.ArmFault({{"on", "ata:0xEC"}, {"action", "short-transfer"}, {"bytes", 100}});
  std::vector<uint8_t> id(512, 0xAB);
  AtaAnswer a = d.In(AtaTestDrive::Command(0xEC, 0, 1), id);
  EXPECT_EQ(a.outcome.transferred, 100u);
  EXPECT_EQ(id[0], 0x40);
  EXPECT_EQ(id[99], d.Identify()[99]);
  EXPECT_EQ(id[100], 0xAB) << "nothing past the short transfer";
}

TEST(AtaJournalTest, RecordsRegistersDirectionAndData) {
  testing_support::TestMachine tm(SsdMachine());
  AtaTestDrive d(tm.machine(), "ssd");
  std::vector<uint8_t> page(512, 0);
  page[0] = 0xA5;
  d.Out(LogExt(0x3F, 0x81, 0x0003, 1), page);
  const sim::Json e = d.Journal().back();
  // Twelve bytes in hex: opcode 3f, feature 00, count 01, log address 81, page 03, LBA high and
  // device, then five high bytes.
  EXPECT_EQ(e["in"], "3f0001810300000000000000");  // command .. device, then the high bytes
  EXPECT_EQ(e["ext"], true);
  EXPECT_EQ(e["dir"], "out");
  EXPECT_EQ(e["length"], 512);
  EXPECT_EQ(e["data"].get<std::string>().substr(0, 4), "a500");
  // The output registers start with status 0x50 and error 0x00, a command that succeeded.
  EXPECT_EQ(e["out"].get<std::string>().substr(0, 4), "5000");
}

TEST(AtaImageTest, EraseGivesTheSpaceBack) {
  testing_support::TestMachine tm(SsdMachine());
  AtaTestDrive d(tm.machine(), "ssd");
  // The drive's contents live in a sparse file. The blocks allocated on disk must fall after the
  // erase while the file size stays the same, so the file system has to support freeing ranges
  // inside a file. The nonzero data written first makes sure that there are blocks to free.
  const std::string image = (tm.folder() / "ssd.img").string();
  ASSERT_TRUE(d.WriteSectors(0, std::vector<uint8_t>(65536, 1)).ok());
  struct stat before {}, after {};
  ASSERT_EQ(::stat(image.c_str(), &before), 0);
  ASSERT_TRUE(d.Erase("", true).ok());
  ASSERT_EQ(::stat(image.c_str(), &after), 0);
  EXPECT_LT(after.st_blocks, before.st_blocks);
  EXPECT_EQ(after.st_size, before.st_size);
}

}  // namespace
