/*
 * Checks how a set of ATA registers is packed into the 16-byte and 12-byte SAT commands and into a
 * register FIS. One sample task with distinct register values feeds the layout tests, so a swapped
 * or dropped byte shows up as a mismatch. The flag and protocol tests then cover the derived
 * bytes, including the answer to an unknown protocol.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "ata/AtaTaskFile.h"

using namespace qel::zazorucore;

namespace {

// The low digit tells the halves apart where both exist: 0x11 and 0x12 are the low and high
// feature bytes, 0x21 and 0x22 the count bytes.
AtaTaskFile Extended48() {
  AtaTaskFile t;
  t.command = 0x25;  // READ DMA EXT
  t.featuresLow = 0x11;
  t.featuresHigh = 0x12;
  t.countLow = 0x21;
  t.countHigh = 0x22;
  t.lba0 = 0x30;
  t.lba1 = 0x31;
  t.lba2 = 0x32;
  t.lba3 = 0x33;
  t.lba4 = 0x34;
  t.lba5 = 0x35;
  t.device = 0x40;
  t.protocol = Dma;
  t.extended = 1;
  return t;
}

}  // namespace

TEST(AtaTaskFileTest, Cdb16CarriesEveryRegister) {
  std::array<uint8_t, 16> cdb{};
  AtaPassThroughCdb16(Extended48(), true, cdb.data());
  // Byte 1 is the SAT protocol 6 shifted left once, plus 1 for an extended command: 0x0D. Each
  // high register byte goes before its low one, as in 0x12, 0x11.
  const std::array<uint8_t, 16> expected = {0x85, (6 << 1) | 1, 0x0E, 0x12, 0x11, 0x22, 0x21, 0x33,
                                            0x30, 0x34,         0x31, 0x35, 0x32, 0x40, 0x25, 0x00};
  EXPECT_EQ(cdb, expected);
}

TEST(AtaTaskFileTest, Cdb12LosesTheHighBytes) {
  std::array<uint8_t, 12> cdb{};
  AtaPassThroughCdb12(Extended48(), false, cdb.data());
  // The values 0x12, 0x22 and 0x33 to 0x35 have no place here, and the extended bit is missing
  // from byte 1.
  const std::array<uint8_t, 12> expected = {0xA1, 6 << 1, 0x06, 0x11, 0x21, 0x30, 0x31, 0x32, 0x40, 0x25, 0, 0};
  EXPECT_EQ(cdb, expected);
}

// The flags add up: 0x08 for data from the drive, 0x04 for a length in blocks, and 2 or 1 for a
// length held in COUNT or FEATURE. PIO in with blocks gives 8 + 4 + 2 = 0x0E.
TEST(AtaTaskFileTest, TransferFlags) {
  struct Case {
    uint32_t protocol;
    bool bytes, features, dataIn;
    uint8_t flags;
  } cases[] = {
      {NonData, true, true, true, 0x00},       // no data: no flags whatever else is set
      {PioDataIn, false, false, true, 0x0E},   // length in COUNT, blocks, from the drive
      {PioDataOut, false, false, false, 0x06},
      {PioDataIn, true, false, true, 0x0A},    // length in bytes
      {UdmaDataOut, false, true, false, 0x05}, // length in FEATURE
  };
  for (const Case& c : cases) {
    AtaTaskFile t;
    t.protocol = c.protocol;
    t.lengthInBytes = c.bytes;
    t.lengthInFeatures = c.features;
    uint8_t cdb16[16], cdb12[12];
    AtaPassThroughCdb16(t, c.dataIn, cdb16);
    AtaPassThroughCdb12(t, c.dataIn, cdb12);
    EXPECT_EQ(cdb16[2], c.flags) << c.protocol;
    EXPECT_EQ(cdb12[2], c.flags) << c.protocol;
  }
}

TEST(AtaTaskFileTest, SatProtocolTableAndItsAssertion) {
  const uint8_t expected[] = {3, 4, 5, 6, 10, 11, 12};
  for (uint32_t p = 0; p < 7; ++p) EXPECT_EQ(SatProtocol(p), expected[p]);
  testing::internal::CaptureStderr();
  // One past the table's end returns 0xFF and writes the assertion text, and execution goes on.
  EXPECT_EQ(SatProtocol(7), 0xFF);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ASSERT FAIL zazorucore/src/ScsiCommand/46\n");
}

TEST(AtaTaskFileTest, RegisterFis) {
  uint8_t fis[20];
  Extended48().ToRegisterFis(fis, 0x13);
  // Byte 1 is 0x80 plus the low four bits of the port argument: 0x13 gives 0x83.
  const uint8_t expected[20] = {0x27, 0x83, 0x25, 0x11, 0x30, 0x31, 0x32, 0x40, 0x33, 0x34,
                                0x35, 0x12, 0x21, 0x22, 0,    0,    0,    0,    0,    0};
  EXPECT_EQ(0, memcmp(fis, expected, 20));

  // The high registers still hold values in the task, so the zeros below show that they are left
  // out when extended is 0. The low count byte at index 12 stays.
  AtaTaskFile t28 = Extended48();
  t28.extended = 0;
  t28.ToRegisterFis(fis, 0);
  EXPECT_EQ(fis[1], 0x80);
  for (int i : {8, 9, 10, 11, 13}) EXPECT_EQ(fis[i], 0) << i;
  EXPECT_EQ(fis[12], 0x21);
}
