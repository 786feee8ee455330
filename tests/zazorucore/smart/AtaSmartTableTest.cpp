/*
 * Checks how raw ATA SMART attributes become readable records: the formatters that turn raw bytes
 * into text and numbers, the choice of an attribute table from IDENTIFY data, and the use of that
 * table on SMART data and threshold blocks. The helpers build the 512-byte blocks in memory, so no
 * drive or simulated machine is involved. A table decides the name, kind, category and formatter
 * of an id and whether it is hidden; a missing table or entry falls back to "Unknown" and a 48-bit
 * number.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "smart/AtaSmartTable.h"

using namespace qel::zazorucore;

namespace {
using Bytes = std::array<uint8_t, 7>;

// The seven bytes are the six raw bytes of an attribute and the reserved byte after them. One
// formatter call has to produce all three results: the text, the combined number and its separate
// parts.
struct FormatterCase {
  const char* what;
  AtaSmartFormatter formatter;
  Bytes bytes;
  const char* text;
  uint64_t raw;
  std::vector<uint64_t> parts;
};
}  // namespace

TEST(AtaSmartFormatters, PrintRawBytes) {
  // The bytes are little-endian, so 01 02 03 04 05 06 is read as 0x060504030201. Bytes outside a
  // format's width are filled with other values in several cases to show that they are ignored;
  // only u56 takes in the seventh. In the min max case the words 0x28, 0x14 and 0x37 give 40, 20
  // and 55. The protect mode looks at the first byte alone, while its raw value keeps the rest: 07
  // 01 gives the text "7" and raw 0x107.
  const FormatterCase cases[] = {
      {"u48", FormatU48, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0xFF}, "6618611909121", 0x060504030201, {0x060504030201}},
      {"u48 max", FormatU48, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}, "281474976710655", 0xFFFFFFFFFFFF,
       {0xFFFFFFFFFFFF}},
      {"u8", FormatU8, {0xC8, 0x01, 0, 0, 0, 0, 0}, "200", 200, {200}},
      {"u16", FormatU16, {0x34, 0x12, 0x99, 0, 0, 0, 0}, "4660", 0x1234, {0x1234}},
      {"u32", FormatU32, {0x78, 0x56, 0x34, 0x12, 0x99, 0, 0}, "305419896", 0x12345678, {0x12345678}},
      {"u56 includes the reserved byte", FormatU56, {0, 0, 0, 0, 0, 0, 0x01}, "281474976710656", 1ull << 48,
       {1ull << 48}},
      {"hex 32 16", FormatHex32x16, {0x78, 0x56, 0x34, 0x12, 0xCD, 0xAB, 0x55}, "0x12345678 ABCD", 0xABCD12345678,
       {0xABCD12345678}},
      {"hex 16 x3", FormatHex16x3, {0x11, 0x00, 0x22, 0x00, 0x33, 0x00, 0}, "0x0033 0022 0011", 0x003300220011,
       {0x003300220011}},
      {"hex 48", FormatHex48, {0x78, 0x56, 0x34, 0x12, 0xCD, 0xAB, 0}, "0xABCD12345678", 0xABCD12345678,
       {0xABCD12345678}},
      {"min max", FormatMinMax, {0x28, 0x00, 0x14, 0x00, 0x37, 0x00, 0}, "40 (Min/Max 20/55)", 0x003700140028,
       {40, 20, 55}},
      {"protect mode 0", FormatProtectMode, {0, 0, 0, 0, 0, 0, 0}, "0: read/write mode", 0, {0}},
      {"protect mode 2", FormatProtectMode, {2, 0, 0, 0, 0, 0, 0}, "2: write protect mode", 2, {2}},
      {"protect mode 3", FormatProtectMode, {3, 0, 0, 0, 0, 0, 0}, "3: read-onlymode", 3, {3}},
      {"protect mode other", FormatProtectMode, {7, 1, 0, 0, 0, 0, 0}, "7", 0x107, {7}},
  };
  for (const auto& c : cases) {
    char text[ATA_SMART_VALUE_TEXT_SIZE] = {};
    uint64_t raw = 0;
    std::vector<uint64_t> parts;
    c.formatter(text, c.bytes.data(), &raw, &parts);
    EXPECT_STREQ(text, c.text) << c.what;
    EXPECT_EQ(raw, c.raw) << c.what;
    EXPECT_EQ(parts, c.parts) << c.what;
  }
}

namespace {
// IDENTIFY DEVICE data with the model (words 27-46) and revision (words 23-26) in ATA
// string order: the first character of each pair in the high byte.
std::vector<uint8_t> Identify(const std::string& model, const std::string& revision) {
  std::vector<uint8_t> identify(512, 0);
  // The text is padded with blanks, or cut, to the field length, and each pair of characters is
  // swapped: "QE" is stored as 'E', 'Q'. The length must be even, because the loop reads two
  // characters at a time.
  auto put = [&](int offset, int length, std::string text) {
    text.resize(length, ' ');
    for (int i = 0; i < length; i += 2) {
      identify[offset + i] = static_cast<uint8_t>(text[i + 1]);
      identify[offset + i + 1] = static_cast<uint8_t>(text[i]);
    }
  };
  // Byte offsets are twice the word numbers: word 27 starts at byte 54 and word 23 at byte 46.
  put(54, 40, model);
  put(46, 8, revision);
  return identify;
}
}  // namespace

TEST(AtaSmartTable, SelectedByModelAndRevision) {
  // The pairs pin down the precedence. 0TTG wins even when RWAE follows it in the revision, and
  // GP855 in the model wins over RWAE, which itself may stand anywhere in the revision. For the
  // WL4 the D has to be the fifth character of the revision: 1050D123 selects WL4D, D0500123 does
  // not. The WL4 tables also need BRENMOR in the model, and what matches nothing gets the default
  // SATA table.
  struct Case {
    const char* model;
    const char* revision;
    const AtaSmartTable* expected;
  } cases[] = {
      {"QEL SSD 500GB", "S30D0TTG", &AtaSmartTable::ZeroTtgFamily()},
      {"QEL SSD 500GB", "0TTGRWAE", &AtaSmartTable::ZeroTtgFamily()},
      {"BRENMOR WL4 960GB", "1050D123", &AtaSmartTable::WL4D()},
      {"BRENMOR WL4 960GB", "10500123", &AtaSmartTable::WL4()},
      {"BRENMOR WL4 960GB", "D0500123", &AtaSmartTable::WL4()},
      {"BRENMOR XL2 960GB", "1050D123", &AtaSmartTable::DefaultSata()},
      {"QEL WL4 960GB", "1050D123", &AtaSmartTable::DefaultSata()},
      {"QEL GP855 1TB", "RWAE0001", &AtaSmartTable::GP855()},
      {"QEL SSD 2TB", "RWAE0001", &AtaSmartTable::RwaeFamily()},
      {"QEL SSD 2TB", "EXRWAE01", &AtaSmartTable::RwaeFamily()},
      {"QEL SSD 2TB", "TSAE8501", &AtaSmartTable::DefaultSata()},
  };
  for (const auto& c : cases) {
    auto identify = Identify(c.model, c.revision);
    // Tables are compared by address, so the accessors have to return the same object on each
    // call.
    EXPECT_EQ(SelectAtaSmartTable(identify.data(), SilentLog), c.expected) << c.model << " / " << c.revision;
  }
}

TEST(AtaSmartTable, TablesDifferWhereTheFamiliesDo) {
  const AtaSmartTable* rwae = &AtaSmartTable::RwaeFamily();
  const AtaSmartTable* gp855 = &AtaSmartTable::GP855();
  EXPECT_EQ(AtaSmartTable::Kind(rwae, 194), 286);
  // The GP855 reads its temperature from the normalised value, the others from the raw word.
  EXPECT_EQ(AtaSmartTable::Kind(gp855, 194), 131);
  EXPECT_EQ(AtaSmartTable::Name(gp855, 194), "Temperature");
  // The two tables have equally many entries; the checks above show that the one for 194 differs
  // in kind.
  EXPECT_EQ(gp855->Entries().size(), rwae->Entries().size());
  EXPECT_EQ(AtaSmartTable::Name(&AtaSmartTable::WL4(), 233), "Media Wearout Indicator");
  EXPECT_EQ(AtaSmartTable::Kind(&AtaSmartTable::WL4(), 233), 111);
  EXPECT_EQ(AtaSmartTable::Name(&AtaSmartTable::WL4D(), 233), "Number of Write Count");
  EXPECT_EQ(AtaSmartTable::Kind(&AtaSmartTable::WL4D(), 233), 146);
}

TEST(AtaSmartTable, LookupsWithoutATableOrAnEntryAnswerUnknown) {
  // A null table and a table without an entry for 194 have to behave alike. The cast gives both
  // list elements the same pointer type, which a bare nullptr would not have.
  for (const AtaSmartTable* table : {static_cast<const AtaSmartTable*>(nullptr), &AtaSmartTable::ZeroTtgFamily()}) {
    EXPECT_EQ(AtaSmartTable::Name(table, 194), "Unknown");
    EXPECT_FALSE(AtaSmartTable::IsHidden(table, 194));
    EXPECT_EQ(AtaSmartTable::Category(table, 194), 0);
    EXPECT_EQ(AtaSmartTable::Kind(table, 194), 0);
    char text[ATA_SMART_VALUE_TEXT_SIZE] = {};
    uint64_t raw = 0;
    std::vector<uint64_t> parts;
    const uint8_t bytes[7] = {0x28, 0, 0x14, 0, 0x37, 0, 0};
    AtaSmartTable::Format(table, text, 194, bytes, &raw, &parts, SilentLog);
    // The bytes that the temperature format would split into 40, 20 and 55 are here the single
    // value 0x003700140028.
    EXPECT_STREQ(text, "236224512040");  // read as one 48-bit number
  }
  // The list of entries ends with a terminator of id 0, the id that also marks an empty slot in a
  // SMART block.
  const auto& terminator = AtaSmartTable::DefaultSata().Entries().back();
  EXPECT_EQ(terminator.id, 0);
  EXPECT_EQ(terminator.name, "Unknown");
}

namespace {
struct Entry {
  uint8_t id;
  uint16_t flags;
  uint8_t normalized, worst;
  Bytes raw;
};

// Entries are packed from byte 2 in slots of 12 bytes: id, two flag bytes with the low one first,
// normalized value, worst value and seven raw bytes. Entry 3, for example, starts at byte 38.
// There is room for 42 entries, and nothing here checks that limit. The checksum byte at the end
// stays 0.
std::vector<uint8_t> SmartBlock(std::initializer_list<Entry> entries) {
  std::vector<uint8_t> block(512, 0);
  int i = 0;
  for (const auto& e : entries) {
    uint8_t* p = block.data() + 2 + 12 * i++;
    p[0] = e.id;
    p[1] = static_cast<uint8_t>(e.flags);
    p[2] = static_cast<uint8_t>(e.flags >> 8);
    p[3] = e.normalized;
    p[4] = e.worst;
    std::memcpy(p + 5, e.raw.data(), 7);
  }
  return block;
}
}  // namespace

TEST(AtaSmartTable, AppliesToSmartData) {
  // Five slots give three records. The hidden id 2 and the empty slot are dropped, the empty one
  // without ending the scan, as 9 and 99 after it are still found. The table has no entry for 99,
  // which is kept under the name "Unknown".
  auto block = SmartBlock({
      {194, 0x0022, 60, 45, {0x28, 0x00, 0x14, 0x00, 0x37, 0x00, 0}},
      {2, 0x0005, 100, 100, {1, 0, 0, 0, 0, 0, 0}},  // hidden in the default table
      {0, 0, 0, 0, {}},
      {9, 0x0032, 100, 100, {0x10, 0x27, 0, 0, 0, 0, 0}},
      {99, 0x0001, 1, 2, {5, 0, 0, 0, 0, 0, 0}},
  });
  std::vector<SmartAttributeRecord> records;
  ApplyAtaSmartTable(&AtaSmartTable::DefaultSata(), block.data(), &records, SilentLog);
  ASSERT_EQ(records.size(), 3u);

  EXPECT_EQ(records[0].name, "Temperature");
  EXPECT_EQ(records[0].valueText, "40 (Min/Max 20/55)");
  EXPECT_EQ(records[0].raw, 0x003700140028u);
  EXPECT_EQ(records[0].rawParts, (std::vector<uint64_t>{40, 20, 55}));
  EXPECT_EQ(records[0].id, 194);
  EXPECT_EQ(records[0].flags, 0x0022);
  EXPECT_EQ(records[0].normalized, 60);
  EXPECT_EQ(records[0].worst, 45);
  EXPECT_EQ(records[0].category, 3);
  EXPECT_EQ(records[0].kind, 131);

  EXPECT_EQ(records[1].name, "Power-On Hours Count");
  // The raw bytes 10 27 are 0x2710, which is 10000.
  EXPECT_EQ(records[1].valueText, "10000");
  EXPECT_EQ(records[1].kind, 139);

  EXPECT_EQ(records[2].name, "Unknown");
  EXPECT_EQ(records[2].valueText, "5");
  EXPECT_EQ(records[2].kind, 0);
  EXPECT_EQ(records[2].category, 0);
  EXPECT_EQ(records[2].rawHigh, 0u);
}

TEST(AtaSmartTable, AppliesToThresholdsByTheSameRules) {
  auto block = SmartBlock({{194, 0, 0, 0, {}}, {2, 0, 0, 0, {}}, {0, 0, 0, 0, {}}, {9, 0, 0, 0, {}}});
  // In a threshold block the byte after the id is the threshold. SmartBlock puts the low flag byte
  // there, so it is overwritten by hand.
  block[2 + 1] = 5;        // threshold of 194
  block[2 + 12 * 3 + 1] = 0;
  std::vector<SmartThreshold> thresholds;
  ApplyAtaSmartThresholds(&AtaSmartTable::DefaultSata(), block.data(), &thresholds, SilentLog);
  // Again the hidden and the empty slot are left out and the scan goes on to 9, whose threshold of
  // 0 does not keep it from being reported.
  ASSERT_EQ(thresholds.size(), 2u);
  EXPECT_EQ(thresholds[0].id, 194u);
  EXPECT_EQ(thresholds[0].threshold, 5);
  EXPECT_EQ(thresholds[1].id, 9u);
}

TEST(AtaSmartTable, EmptySmartDataGivesNoRecords) {
  std::vector<uint8_t> block(512, 0);
  std::vector<SmartAttributeRecord> records;
  ApplyAtaSmartTable(&AtaSmartTable::DefaultSata(), block.data(), &records, SilentLog);
  // A null table is accepted as well. Both calls share one list, so the final check covers them
  // together.
  ApplyAtaSmartTable(nullptr, block.data(), &records, SilentLog);
  EXPECT_TRUE(records.empty());
}
