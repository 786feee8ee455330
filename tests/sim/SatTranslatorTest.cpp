// The SCSI/ATA translation in front of an emulated ATA drive: what an ATA PASS-THROUGH
// CDB becomes at the drive, what comes back in the sense data, and the translated SCSI
// commands.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "AtaTestDrive.h"
#include "SatTranslator.h"
#include "ScsiTestHelpers.h"
#include "TestMachine.h"

namespace {

using sim::ScsiDirection;
using testing_support::Exchange;
using testing_support::SenseHex;

sim::ScsiTargetOptions Options(bool sat16 = true, bool sat12 = true, bool registers = true,
                               sim::SenseFormat format = sim::SenseFormat::Fixed) {
  sim::ScsiTargetOptions o;
  o.sat16 = sat16;
  o.sat12 = sat12;
  o.ataRegisters = registers;
  o.senseFormat = format;
  o.via = "test-satl";
  return o;
}

sim::Json LastAta(sim::Machine& m) {
  sim::Json last;
  for (const auto& e : sim::Journal::Read(m, "ssd"))
    if (e["kind"] == "ata") last = e;
  return last;
}

struct CdbRow {
  const char* name;
  std::vector<uint8_t> cdb;
  ScsiDirection direction;
  uint32_t length;
  const char* ataIn;  // the registers the drive saw, as the journal writes them
  const char* via;
  bool dma;
};

const CdbRow kCdbRows[] = {
    // READ LOG EXT of log 80h, page 0103h: the page's high byte travels in LBA 39:32.
    {"PassThrough16Extended", {0x85, 0x09, 0x0E, 0x00, 0x01, 0x00, 0x01, 0x00, 0x80, 0x01, 0x03, 0x00, 0x00, 0x40, 0x2F, 0},
     ScsiDirection::In, 512, "2f0101800300400000000100", "sat16", false},
    // The same without the extend bit: the high bytes are not passed on.
    {"PassThrough16NotExtended", {0x85, 0x08, 0x0E, 0x22, 0x01, 0x33, 0x01, 0x44, 0x80, 0x01, 0x03, 0x55, 0x00, 0x40, 0x2F, 0},
     ScsiDirection::In, 512, "2f0101800300400000000000", "sat16", false},
    // ATA PASS-THROUGH(12) has no high bytes at all.
    {"PassThrough12", {0xA1, 0x08, 0x0E, 0x01, 0x01, 0x80, 0x03, 0x00, 0x40, 0x2F, 0, 0},
     ScsiDirection::In, 512, "2f0101800300400000000000", "sat12", false},
    // DMA protocol with T_DIR out: DATA SET MANAGEMENT.
    {"PassThrough16DmaOut", {0x85, 0x0D, 0x06, 0x00, 0x01, 0x00, 0x01, 0, 0, 0, 0, 0, 0, 0x40, 0x06, 0},
     ScsiDirection::Out, 512, "060101000000400000000000", "sat16", true},
    // UDMA data-in: READ LOG DMA EXT.
    {"PassThrough16UdmaIn", {0x85, 0x15, 0x0E, 0x00, 0x00, 0x00, 0x01, 0, 0x00, 0, 0, 0, 0, 0, 0x47, 0},
     ScsiDirection::In, 512, "470001000000000000000000", "sat16", true},
    {"Read10", {0x28, 0, 0x00, 0x00, 0x01, 0x02, 0, 0x00, 0x02, 0}, ScsiDirection::In, 1024,
     "250002020100400000000000", "satl", true},
    {"Write16", {0x8A, 0, 0, 0, 0, 0, 0, 0, 0x12, 0x34, 0, 0, 0, 1, 0, 0}, ScsiDirection::Out, 512,
     "350001341200400000000000", "satl", true},
    // WRITE BUFFER download and save (05h) becomes DOWNLOAD MICROCODE 07h.
    {"WriteBufferMode5", {0x3B, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0}, ScsiDirection::Out, 1024,
     "920702000000400000000000", "satl", false},
    // ... 0Eh (offsets, deferred) keeps the offset in blocks.
    {"WriteBufferMode0E", {0x3B, 0x0E, 0x00, 0x00, 0x04, 0x00, 0x00, 0x02, 0x00, 0}, ScsiDirection::Out, 512,
     "920e01000200400000000000", "satl", false},
};

class SatCdbTest : public testing::TestWithParam<CdbRow> {};

TEST_P(SatCdbTest, DriveSeesTheTranslatedRegisters) {
  const CdbRow& row = GetParam();
  testing_support::TestMachine tm("sata-ssd");
  sim::SatTranslator satl(tm.machine(), "ssd", Options());
  std::vector<uint8_t> data(row.length, 0);
  sim::ScsiExchange x;
  std::copy(row.cdb.begin(), row.cdb.end(), x.cdb);
  x.cdbLength = static_cast<uint8_t>(row.cdb.size());
  x.direction = row.direction;
  x.data = data.data();
  x.length = row.length;
  satl.Execute(x);
  const sim::Json ata = LastAta(tm.machine());
  ASSERT_FALSE(ata.is_null()) << "the command reached the drive";
  EXPECT_EQ(ata["in"], row.ataIn);
  EXPECT_EQ(ata["via"], row.via);
  EXPECT_EQ(ata["dma"], row.dma);
  EXPECT_EQ(ata["length"], row.length);
  const sim::Json scsi = sim::Journal::Read(tm.machine(), "ssd").back();
  EXPECT_EQ(scsi["kind"], "scsi");
  EXPECT_EQ(scsi["via"], "test-satl");
  EXPECT_EQ(scsi["cdb"], sim::ToHex(row.cdb));
}

INSTANTIATE_TEST_SUITE_P(Table, SatCdbTest, testing::ValuesIn(kCdbRows),
                         [](const testing::TestParamInfo<CdbRow>& i) { return std::string(i.param.name); });

// IDENTIFY through ATA PASS-THROUGH(16), PIO data-in, with or without CK_COND.
std::vector<uint8_t> Identify16(bool ckCond) {
  return {0x85, 0x08, static_cast<uint8_t>(0x0E | (ckCond ? 0x20 : 0)), 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0xEC, 0};
}

struct SenseRow {
  const char* name;
  sim::ScsiTargetOptions options;
  std::vector<uint8_t> cdb;
  ScsiDirection direction;
  uint32_t length;
  uint8_t status;
  const char* sense;  // hex; empty for none
};

const SenseRow kSenseRows[] = {
    {"GoodWithoutCkCond", Options(), Identify16(false), ScsiDirection::In, 512, 0, ""},
    {"CkCondDescriptor", Options(true, true, true, sim::SenseFormat::Descriptor), Identify16(true),
     ScsiDirection::In, 512, 2, "720100 1d0000000e 090c0000 0000000000000000 00 50"},
    {"CkCondFixed", Options(), Identify16(true), ScsiDirection::In, 512, 2,
     "f0 00 01 00 50 00 00 0a 00000000 001d 00000000"},
    // SMART without its signature: the drive aborts; the registers come back with ABORTED COMMAND.
    {"AtaErrorDescriptor", Options(true, true, true, sim::SenseFormat::Descriptor),
     {0x85, 0x06, 0x20, 0, 0xDA, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xB0, 0}, ScsiDirection::None, 0, 2,
     "720b0000 0000000e 090c0004 0000000000000000 00 51"},
    {"AtaErrorFixed", Options(), {0xA1, 0x06, 0x20, 0xDA, 0, 0, 0, 0, 0, 0xB0, 0, 0}, ScsiDirection::None, 0, 2,
     "f0 00 0b 04 51 00 00 0a 00000000 0000 00000000"},
    // A controller that keeps the registers: CK_COND is ignored, an error has no ATA information.
    {"NoRegistersSuccess", Options(true, false, false), Identify16(true), ScsiDirection::In, 512, 0, ""},
    {"NoRegistersError", Options(true, false, false), {0x85, 0x06, 0x20, 0, 0xDA, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xB0, 0},
     ScsiDirection::None, 0, 2, "70 00 0b 00 00 00 00 0a 00000000 0000 00000000"},
    {"Sat16NotTranslated", Options(false, true), Identify16(false), ScsiDirection::In, 512, 2,
     "70 00 05 00 00 00 00 0a 00000000 2000 00000000"},
    {"Sat12NotTranslated", Options(true, false), {0xA1, 0x08, 0x0E, 0, 1, 0, 0, 0, 0, 0xEC, 0, 0},
     ScsiDirection::In, 512, 2, "70 00 05 00 00 00 00 0a 00000000 2000 00000000"},
    {"DirectionDisagrees", Options(), Identify16(false), ScsiDirection::Out, 512, 2,
     "70 00 05 00 00 00 00 0a 00000000 2400 00000000"},
    {"UnknownOpcode", Options(), {0xC5, 0, 0, 0, 0, 0}, ScsiDirection::None, 0, 2,
     "70 00 05 00 00 00 00 0a 00000000 2000 00000000"},
};

std::string Compact(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

class SatSenseTest : public testing::TestWithParam<SenseRow> {};

TEST_P(SatSenseTest, StatusAndSenseFollowTheAnswer) {
  const SenseRow& row = GetParam();
  testing_support::TestMachine tm("sata-ssd");
  sim::SatTranslator satl(tm.machine(), "ssd", row.options);
  std::vector<uint8_t> data(row.length, 0);
  sim::ScsiExchange x;
  std::copy(row.cdb.begin(), row.cdb.end(), x.cdb);
  x.cdbLength = static_cast<uint8_t>(row.cdb.size());
  x.direction = row.direction;
  x.data = data.empty() ? nullptr : data.data();
  x.length = row.length;
  satl.Execute(x);
  EXPECT_EQ(x.status, row.status);
  EXPECT_EQ(SenseHex(x), Compact(row.sense));
}

INSTANTIATE_TEST_SUITE_P(Table, SatSenseTest, testing::ValuesIn(kSenseRows),
                         [](const testing::TestParamInfo<SenseRow>& i) { return std::string(i.param.name); });

TEST(SatTranslatorTest, CkCondReturnsFortyEightBitRegistersInTheDescriptor) {
  testing_support::TestMachine tm("sata-ssd");
  sim::SatTranslator satl(tm.machine(), "ssd", Options(true, true, true, sim::SenseFormat::Descriptor));
  std::vector<uint8_t> none;
  auto x = Exchange({0x85, 0x07, 0x20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40, 0x27, 0}, ScsiDirection::None, none);
  satl.Execute(x);  // READ NATIVE MAX ADDRESS EXT: 1953791 = 0x1DCFFF
  ASSERT_EQ(x.status, 2);
  ASSERT_GE(x.sense.size(), 22u);
  EXPECT_EQ(x.sense[10], 0x01) << "EXTEND";
  EXPECT_EQ(x.sense[15], 0xFF);  // LBA 7:0
  EXPECT_EQ(x.sense[17], 0xCF);  // LBA 15:8
  EXPECT_EQ(x.sense[19], 0x1D);  // LBA 23:16
  EXPECT_EQ(x.sense[21], 0x50);  // STATUS
}

std::string DecodedSense(const std::string& decoder, const std::vector<uint8_t>& sense) {
  std::string line = decoder;
  for (const uint8_t& b : sense) line += " " + sim::ToHex(&b, 1);
  FILE* p = ::popen(line.c_str(), "r");
  if (!p) return {};
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  ::pclose(p);
  return out;
}

uint64_t Field(const std::string& text, const std::string& pattern) {
  std::smatch m;
  if (!std::regex_search(text, m, std::regex(pattern))) {
    ADD_FAILURE() << "no " << pattern << " in\n" << text;
    return ~0ull;
  }
  return std::stoull(m[1].str(), nullptr, 16);
}

// A peer decoder (sg3-utils' sg_decode_sense) reads the same registers from the fixed and
// the descriptor format of one answer. SAT puts LBA (7:0), (15:8) and (23:16) in bytes 9,
// 10 and 11 of fixed-format sense; sg_decode_sense prints those bytes in that order
// (under names of its own that read them the other way round).
TEST(SatTranslatorTest, FixedAndDescriptorSenseCarryTheSameRegistersToAPeerDecoder) {
  const std::string decoder = "/usr/bin/sg_decode_sense";
  if (::access(decoder.c_str(), X_OK) != 0) GTEST_SKIP() << "sg3-utils is not installed (scripts/bootstrap installs it)";
  sim::Json m = sim::Json::parse(testing_support::FixtureText("machines/sata-ssd.json"));
  m["drives"]["ssd"]["sectors"] = 976773168;  // the last LBA, 3A38602Fh, has a byte above 23:16
  testing_support::TestMachine tm(m.dump());
  auto answer = [&](sim::SenseFormat format) {
    sim::SatTranslator satl(tm.machine(), "ssd", Options(true, true, true, format));
    std::vector<uint8_t> none;
    // READ NATIVE MAX ADDRESS EXT with CK_COND.
    auto x = Exchange({0x85, 0x07, 0x20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40, 0x27, 0}, ScsiDirection::None, none);
    satl.Execute(x);
    EXPECT_EQ(x.status, 2);
    return DecodedSense(decoder, x.sense);
  };
  const std::string descriptor = answer(sim::SenseFormat::Descriptor);
  const std::string fixed = answer(sim::SenseFormat::Fixed);
  SCOPED_TRACE("descriptor:\n" + descriptor + "fixed:\n" + fixed);
  const uint64_t lba = Field(descriptor, "lba=0x([0-9a-f]+)");
  const uint64_t count = Field(descriptor, "count=0x([0-9a-f]+)");
  EXPECT_EQ(lba, 976773167u);
  EXPECT_EQ(Field(descriptor, "extend=([01])"), 1u);

  EXPECT_EQ(Field(fixed, "error=0x([0-9a-f]+)"), Field(descriptor, "error=0x([0-9a-f]+)"));
  EXPECT_EQ(Field(fixed, "status=0x([0-9a-f]+)"), Field(descriptor, "status=0x([0-9a-f]+)"));
  EXPECT_EQ(Field(fixed, "device=0x([0-9a-f]+)"), Field(descriptor, "device=0x([0-9a-f]+)"));
  EXPECT_EQ(Field(fixed, "count\\(7:0\\)=0x([0-9a-f]+)"), count & 0xFF);
  EXPECT_EQ(Field(fixed, "extend=([01])"), 1u);
  std::smatch bytes;
  ASSERT_TRUE(std::regex_search(fixed, bytes, std::regex("\\(7:0\\)=0x([0-9a-f]+),0x([0-9a-f]+),0x([0-9a-f]+)([+ ])")));
  EXPECT_EQ(std::stoul(bytes[1].str(), nullptr, 16), lba & 0xFF) << "byte 9: LBA (7:0)";
  EXPECT_EQ(std::stoul(bytes[2].str(), nullptr, 16), lba >> 8 & 0xFF) << "byte 10: LBA (15:8)";
  EXPECT_EQ(std::stoul(bytes[3].str(), nullptr, 16), lba >> 16 & 0xFF) << "byte 11: LBA (23:16)";
  EXPECT_EQ(bytes[4].str(), "+") << "LBA UPPER NONZERO";
}

TEST(SatTranslatorTest, InquiryPagesDescribeTheAtaDrive) {
  testing_support::TestMachine tm("sata-ssd");
  sim::SatTranslator satl(tm.machine(), "ssd", Options());
  std::vector<uint8_t> data(1024);
  auto inquiry = [&](uint8_t evpd, uint8_t page, uint16_t allocation) {
    auto x = Exchange({0x12, evpd, page, static_cast<uint8_t>(allocation >> 8), static_cast<uint8_t>(allocation), 0},
                      ScsiDirection::In, data);
    satl.Execute(x);
    EXPECT_EQ(x.status, 0) << int(page);
    return std::vector<uint8_t>(data.begin(), data.begin() + x.transferred);
  };
  auto standard = inquiry(0, 0, 96);
  ASSERT_EQ(standard.size(), 96u);
  EXPECT_EQ(std::string(standard.begin() + 8, standard.begin() + 36), "ATA     QEL SATA SSD 1GB0100");
  auto serial = inquiry(1, 0x80, 255);
  EXPECT_EQ(std::string(serial.begin() + 4, serial.end()), "SIM0000TEST");
  auto ids = inquiry(1, 0x83, 255);
  ASSERT_GE(ids.size(), 16u);
  EXPECT_EQ(sim::ToHex(std::vector<uint8_t>(ids.begin() + 4, ids.begin() + 16)), "0103000850ae0c5000000abc");
  EXPECT_EQ(std::string(ids.begin() + 20, ids.begin() + 28), "ATA     ");
  auto ata = inquiry(1, 0x89, 1024);
  ASSERT_EQ(ata.size(), 572u) << "the ATA information page is longer than 255 bytes";
  EXPECT_EQ(ata[2] << 8 | ata[3], 568);
  EXPECT_EQ(ata[60], 0x40) << "IDENTIFY data at byte 60";
  EXPECT_EQ(inquiry(1, 0x89, 96).size(), 96u) << "cut to the allocation length";
  auto pages = inquiry(1, 0x00, 255);
  EXPECT_EQ(sim::ToHex(pages), "0000000500808389b1");
}

// Every file of the machine but the drive images, as one text.
std::string MachineFilesText(const std::filesystem::path& folder) {
  std::string all;
  for (const auto& f : std::filesystem::recursive_directory_iterator(folder)) {
    if (!f.is_regular_file() || f.path().extension() == ".img") continue;
    std::ifstream in(f.path(), std::ios::binary);
    all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return all;
}

// A password tunnelled through the translator is kept as the drive keeps it, as a digest:
// neither the SCSI record nor the ATA one holds it, in the clear or in hex.
TEST(SatTranslatorTest, TunnelledPasswordsNeverReachTheMachinesFiles) {
  const std::vector<std::vector<uint8_t>> cdbs = {
      {0x85, 0x0A, 0x06, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0x40, 0xF1, 0},  // SET PASSWORD
      {0xA1, 0x0A, 0x06, 0, 0x01, 0, 0, 0, 0x40, 0xF2, 0, 0},             // UNLOCK
  };
  for (const auto& cdb : cdbs) {
    testing_support::TestMachine tm("sata-ssd");
    sim::SatTranslator satl(tm.machine(), "ssd", Options());
    std::vector<uint8_t> block(512, 0);
    const std::string secret = "Hidden-Word-7Q";
    std::copy(secret.begin(), secret.end(), block.begin() + 2);
    sim::ScsiExchange x;
    std::copy(cdb.begin(), cdb.end(), x.cdb);
    x.cdbLength = static_cast<uint8_t>(cdb.size());
    x.direction = ScsiDirection::Out;
    x.data = block.data();
    x.length = 512;
    satl.Execute(x);
    const auto journal = sim::Journal::Read(tm.machine(), "ssd");
    ASSERT_GE(journal.size(), 2u);
    EXPECT_TRUE(journal.back().contains("password")) << journal.back().dump();
    const std::string files = MachineFilesText(tm.folder());
    EXPECT_EQ(files.find(secret), std::string::npos);
    EXPECT_EQ(files.find(sim::ToHex(reinterpret_cast<const uint8_t*>(secret.data()), secret.size())), std::string::npos);
  }
}

TEST(SatTranslatorTest, ReadCapacityAndDataRoundTrip) {
  testing_support::TestMachine tm("sata-ssd");
  sim::SatTranslator satl(tm.machine(), "ssd", Options());
  std::vector<uint8_t> cap(32);
  auto rc16 = Exchange({0x9E, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0}, ScsiDirection::In, cap);
  satl.Execute(rc16);
  EXPECT_EQ(sim::ToHex(cap.data(), 12), "00000000001dcfff00000200");  // 1953792 blocks
  std::vector<uint8_t> block(512, 0x3C);
  auto write = Exchange({0x2A, 0, 0, 0, 0, 7, 0, 0, 1, 0}, ScsiDirection::Out, block);
  satl.Execute(write);
  ASSERT_EQ(write.status, 0);
  std::vector<uint8_t> back(512);
  auto read = Exchange({0x28, 0, 0, 0, 0, 7, 0, 0, 1, 0}, ScsiDirection::In, back);
  satl.Execute(read);
  EXPECT_EQ(back, block);
  auto beyond = Exchange({0x28, 0, 0, 0x1D, 0xD0, 0, 0, 0, 1, 0}, ScsiDirection::In, back);  // the first LBA past the end
  satl.Execute(beyond);
  EXPECT_EQ(SenseHex(beyond), "700005000000000a00000000210000000000") << "LBA out of range";
}

}  // namespace
