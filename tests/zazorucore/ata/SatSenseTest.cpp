// How the SCSI pass-through wrapper reads a finished command, and how the ATA output
// registers come out of fixed and descriptor sense data.
#include <gtest/gtest.h>

#include "passthrough/AtaViaSat.h"
#include "LogCapture.h"
#include "passthrough/ScsiPassThroughDirect.h"
#include "common/Status.h"

namespace {

using namespace qel::zazorucore;
using testing_support::LogCapture;

// Builds a command as it looks once the driver has finished it, so the classification can be
// tested without a device. Sense bytes beyond the given ones keep their initial value, and both
// vectors must fit their arrays because std::copy checks no bound.
ScsiCommandBlock Block(std::vector<uint8_t> cdb, uint8_t status, std::vector<uint8_t> sense) {
  ScsiCommandBlock b;
  std::copy(cdb.begin(), cdb.end(), b.cdb);
  b.cdbLength = static_cast<uint32_t>(cdb.size());
  b.scsiStatus = status;
  std::copy(sense.begin(), sense.end(), b.sense);
  return b;
}

std::vector<uint8_t> Fixed(uint8_t key, uint8_t asc, uint8_t ascq) {
  std::vector<uint8_t> s(18, 0);
  // Current error in fixed format with the VALID bit clear; the row DeferredFixedFormat overwrites
  // this byte with 71h.
  s[0] = 0x70;
  s[2] = key;
  s[7] = 10;
  // Counts the bytes after byte 7: 8 + 10 gives the 18 bytes of the block.
  s[12] = asc;
  s[13] = ascq;
  return s;
}

// Descriptor format keeps key, ASC and ASCQ in bytes 1 to 3. The zero in byte 7 says that no
// descriptors follow.
std::vector<uint8_t> Descriptor(uint8_t key, uint8_t asc, uint8_t ascq) { return {0x72, key, asc, ascq, 0, 0, 0, 0}; }

// ATA PASS-THROUGH(16) of `command` with FEATURE 7:0 `feature`.
std::vector<uint8_t> Pt16(uint8_t command, uint8_t feature = 0, uint8_t byte1 = 0x0C) {
  // The protocol sits in bits 4:1 of byte 1. The default 0Ch gives 6, DMA; 1Eh gives 15, a request
  // for response information only.
  return {0x85, byte1, 0, 0, feature, 0, 0, 0, 0, 0, 0, 0, 0, 0, command, 0};
}

struct ClassifyRow {
  const char* name;
  ScsiCommandBlock block;
  int result;
  const char* log;  // a line the wrapper writes, or nullptr for none
};

// The result depends on the CDB as well as on the sense. Key 1 with 00h/1Dh means that ATA
// registers are available and counts as success, yet the same sense gives -5 when byte 1 is 1Eh.
// Key 0 gives -19 after command 92h with feature 07h or FEh with 04h, but 0 after FEh with 05h,
// and 0 when the download came in a 12-byte CDB.
const ClassifyRow kClassifyRows[] = {
    {"Good", Block({0x12}, 0x00, {}), 0, nullptr},
    {"BusyStatus", Block({0x12}, 0x08, {}), -2, "3:SCSI: bad status: 0x8\n"},
    {"ResponseInformationOnly", Block(Pt16(0xEC, 0, 0x1E), 0x02, Fixed(1, 0, 0x1D)), -5, nullptr},
    {"CkCondFixed", Block(Pt16(0xEC), 0x02, Fixed(1, 0x00, 0x1D)), 0, nullptr},
    {"RecoveredOtherAsc", Block(Pt16(0xEC), 0x02, Fixed(1, 0x17, 0x00)), -5, "0:SCSI IO Error. SK: 1, ASC: 17, ASCQ: 0\n"},
    {"IllegalRequestFixed", Block({0xA1}, 0x02, Fixed(5, 0x20, 0)), -5, "0:SCSI IO Error. SK: 5, ASC: 20, ASCQ: 0\n"},
    {"NoSenseAfterDownloadMicrocode", Block(Pt16(0x92, 0x07), 0x02, Fixed(0, 0, 0)), -19,
     "0:SCSI IO Error(3). SK: 0, ASC: 0, ASCQ: 0\n"},
    {"NoSenseAfterVendorCommand", Block(Pt16(0xFE, 0x04), 0x02, Fixed(0, 0, 0)), -19,
     "0:SCSI IO Error(2). SK: 0, ASC: 0, ASCQ: 0\n"},
    {"NoSenseOtherVendorFeature", Block(Pt16(0xFE, 0x05), 0x02, Fixed(0, 0, 0)), 0, nullptr},
    {"NoSenseOnTwelveByteDownload", Block({0xA1, 0x0A, 0, 0x07, 0, 0, 0, 0, 0, 0x92, 0, 0}, 0x02, Fixed(0, 0, 0)), 0,
     nullptr},
    {"DeferredFixedFormat", Block({0x12}, 0x02, [] { auto s = Fixed(1, 0, 0x1D); s[0] = 0x71; return s; }()), 0, nullptr},
    {"CkCondDescriptor", Block(Pt16(0xEC), 0x02, Descriptor(1, 0x00, 0x1D)), 0, nullptr},
    {"AbortedDescriptor", Block(Pt16(0xEC), 0x02, Descriptor(0x0B, 0, 0)), -5, "0:SCSI IO Error. SK: b, ASC: 0, ASCQ: 0\n"},
    {"UnknownResponseCode", Block({0x12}, 0x02, {0x00}), -2, "0:unexpected response code 00\n"},
};

class ClassifyScsiOutcomeTest : public testing::TestWithParam<ClassifyRow> {};

TEST_P(ClassifyScsiOutcomeTest, ResultAndLog) {
  const ClassifyRow& row = GetParam();
  LogCapture::Clear();
  EXPECT_EQ(WindowsHelpers::ClassifyScsiOutcome(row.block, LogCapture::Log), row.result);
  if (row.log) {
    // Compares the whole capture, so a second line fails as surely as a wrong one.
    EXPECT_EQ(LogCapture::Entries(), std::vector<std::string>{row.log});
  } else {
    EXPECT_TRUE(LogCapture::Entries().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ClassifyScsiOutcomeTest, testing::ValuesIn(kClassifyRows),
                         [](const testing::TestParamInfo<ClassifyRow>& i) { return std::string(i.param.name); });

struct DecodeRow {
  const char* name;
  std::vector<uint8_t> sense;
  // Passed straight to the decoder. With false, an all-zero sense block is decoded without a log
  // line; with true, a block lacking the ATA descriptor is reported.
  bool checkCondition;
  // error, status, device, count 15:0, LBA 0..5
  std::vector<int> registers;
  const char* log;
};

// FixedValid sets the top three flags in byte 8, and the upper count and LBA bytes are still
// expected as zero. The two descriptor rows differ only in byte 10, the extend bit: with 01h the
// count is 1234h and six LBA bytes arrive, with 00h it shrinks to 0034h and the upper three LBA
// bytes stay zero. In the descriptor each upper LBA byte comes before its lower one: A3h, A0h,
// A4h, A1h, A5h, A2h.
const DecodeRow kDecodeRows[] = {
    // Fixed format as SAT lays it out: ERROR, STATUS, DEVICE, COUNT (7:0) in bytes 3-6, the
    // flags in byte 8, then LBA (7:0), (15:8), (23:16) in bytes 9, 10, 11.
    {"FixedValid", {0xF0, 0, 0x01, 0x04, 0x51, 0x40, 0x07, 10, 0xE0, 0x11, 0x22, 0x33}, true,
     {0x04, 0x51, 0x40, 0x07, 0x11, 0x22, 0x33, 0, 0, 0}, nullptr},
    {"FixedNotValid", {0x70, 0, 0x01, 0x00, 0x50, 0x00, 0x01, 10, 0, 0x09, 0, 0}, false,
     {0x00, 0x50, 0x00, 0x01, 0x09, 0, 0, 0, 0, 0}, "3:sensedata.valid not set, ATA status may be invalid\n"},
    // SMART RETURN STATUS of a drive past a threshold: LBA (15:8) F4h, LBA (23:16) 2Ch.
    {"FixedSmartThresholdExceeded", {0xF0, 0, 0x01, 0x00, 0x50, 0x00, 0x00, 10, 0, 0x00, 0xF4, 0x2C}, true,
     {0x00, 0x50, 0x00, 0x00, 0x00, 0xF4, 0x2C, 0, 0, 0}, nullptr},
    {"DescriptorExtended",
     {0x72, 1, 0, 0x1D, 0, 0, 0, 14, 0x09, 0x0C, 0x01, 0x00, 0x12, 0x34, 0xA3, 0xA0, 0xA4, 0xA1, 0xA5, 0xA2, 0x40, 0x50},
     true, {0x00, 0x50, 0x40, 0x1234, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5}, nullptr},
    {"DescriptorNotExtended",
     {0x72, 1, 0, 0x1D, 0, 0, 0, 14, 0x09, 0x0C, 0x00, 0x00, 0x12, 0x34, 0xA3, 0xA0, 0xA4, 0xA1, 0xA5, 0xA2, 0x40, 0x50},
     true, {0x00, 0x50, 0x40, 0x0034, 0xA0, 0xA1, 0xA2, 0, 0, 0}, nullptr},
    // Descriptor sense without the ATA Status Return descriptor: the registers stay cleared.
    {"DescriptorWithoutAtaDescriptor", {0x72, 0, 0, 0, 0, 0, 0, 0}, true, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     "3:unrecognised sense data 0x72, ata status may not be valid\n"},
    {"NoSenseQuiet", {}, false, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, nullptr},
};

class DecodeSatRegistersTest : public testing::TestWithParam<DecodeRow> {};

TEST_P(DecodeSatRegistersTest, RegistersAndLog) {
  const DecodeRow& row = GetParam();
  // Zero-filled, so a short row reads as sense data padded with zeros. A row may hold at most 32
  // bytes; the longest has 22.
  uint8_t sense[32] = {};
  std::copy(row.sense.begin(), row.sense.end(), sense);
  AtaTaskFile t;
  LogCapture::Clear();
  WindowsHelpers::DecodeSatRegisters(sense, t, row.checkCondition, LogCapture::Log);
  // The order has to follow DecodeRow::registers. The two count bytes are joined here, 12h and 34h
  // giving 1234h.
  const std::vector<int> got = {t.error, t.status, t.device, t.countHigh << 8 | t.countLow,
                                t.lba0,  t.lba1,   t.lba2,   t.lba3,
                                t.lba4,  t.lba5};
  EXPECT_EQ(got, row.registers);
  if (row.log) {
    EXPECT_EQ(LogCapture::Entries(), std::vector<std::string>{row.log});
  } else {
    EXPECT_TRUE(LogCapture::Entries().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Table, DecodeSatRegistersTest, testing::ValuesIn(kDecodeRows),
                         [](const testing::TestParamInfo<DecodeRow>& i) { return std::string(i.param.name); });

}  // namespace
