/*
 * Checks the functions that answer one question, such as life left or temperature, from a list of
 * attribute records, and the setters that write such values back. A getter looks for kinds it
 * knows, and the kind decides whether the normalised or the raw value is used and how it is
 * converted. The tests first use hand-built records, then records decoded from an NVMe health
 * page, where two decoders with different record layouts must lead to the same answers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "nvme/NvmeHealthLog.h"
#include "smart/SmartAttributeList.h"

using namespace qel::zazorucore;
namespace sal = qel::zazorucore::SmartAttributeList;

namespace {

using Records = std::vector<SmartAttributeRecord>;

// Fields not given are all ones, so a getter that reads the wrong one returns an obviously wrong
// number, and a setter that leaves upper bits in place is noticed.
SmartAttributeRecord Rec(int kind, uint8_t normalized = 255, uint64_t raw = ~uint64_t{0}) {
  SmartAttributeRecord r;
  r.kind = kind;
  r.normalized = normalized;
  r.raw = raw;
  return r;
}

using Getter = int (*)(const Records&, int*);

// A status of -27 is what the getters return when no record in the list can answer.
struct GetterCase {
  const char* what;
  Getter getter;
  Records records;
  int status;
  int value;  // checked when status is 0
};

// The odd start value shows whether the getter wrote to its output. On failure it must still be
// there, so callers can preset a default.
void Check(const GetterCase& c) {
  int out = -12345;
  EXPECT_EQ(c.getter(c.records, &out), c.status) << c.what;
  EXPECT_EQ(out, c.status == 0 ? c.value : -12345) << c.what;
}

}  // namespace

// Kind 156 counts wear, so 3 gives 100 - 3 = 97, and anything past 100 gives 0. Its raw value of 1
// << 32 has zero low bits and would read as a new drive if cut to 32 bits. Kind 216 has 100
// subtracted: 195 gives 95, and 99 stops at 0. Kinds 124 and 126 work as a pair in either order:
// the result is the lower of 124 as it stands and half of 126, so 80 and 150 give 75.
TEST(SmartAttributeList, LifeLeft) {
  const GetterCase cases[] = {
      {"percentage used 3", sal::GetLifeLeft, {Rec(156, 255, 3)}, 0, 97},
      {"percentage used past 100", sal::GetLifeLeft, {Rec(156, 255, 250)}, 0, 0},
      {"percentage used, 64-bit raw past 100", sal::GetLifeLeft, {Rec(156, 255, uint64_t{1} << 32)}, 0, 0},
      {"erase count normalised 100", sal::GetLifeLeft, {Rec(216, 100)}, 0, 0},
      {"erase count normalised 195", sal::GetLifeLeft, {Rec(216, 195)}, 0, 95},
      {"erase count normalised 99", sal::GetLifeLeft, {Rec(216, 99)}, 0, 0},
      {"life left normalised", sal::GetLifeLeft, {Rec(24, 88)}, 0, 88},
      {"media wearout", sal::GetLifeLeft, {Rec(111, 61)}, 0, 61},
      {"bad blocks and cycles, cycles worse", sal::GetLifeLeft, {Rec(124, 80), Rec(126, 150)}, 0, 75},
      {"cycles first, bad blocks worse", sal::GetLifeLeft, {Rec(126, 199), Rec(124, 90)}, 0, 90},
      {"bad blocks alone", sal::GetLifeLeft, {Rec(124, 80)}, -27, 0},
      {"first matching record wins", sal::GetLifeLeft, {Rec(40, 1, 1), Rec(62, 70), Rec(24, 10)}, 0, 70},
      {"no life kinds", sal::GetLifeLeft, {Rec(139, 100, 5)}, -27, 0},
      {"empty list", sal::GetLifeLeft, {}, -27, 0},
  };
  for (const auto& c : cases) Check(c);
}

// Kelvin values have 273 subtracted, after cutting to 32 bits: (7 << 32) | 318 gives 45. Kind 286
// packs several numbers, and its low 16 bits, 0x002A, are 42. Kinds 131 and 218 count down from
// 100, so 63 means 37. A Kelvin raw of 0 means no reading: the search moves on to the next record,
// where 300 gives 27, and fails if there is none.
TEST(SmartAttributeList, Temperature) {
  const GetterCase cases[] = {
      {"normalised", sal::GetTemperature, {Rec(16, 38)}, 0, 38},
      {"raw", sal::GetTemperature, {Rec(40, 0, 41)}, 0, 41},
      {"raw, other family", sal::GetTemperature, {Rec(74, 0, 42)}, 0, 42},
      {"100 minus normalised", sal::GetTemperature, {Rec(131, 63)}, 0, 37},
      {"100 minus normalised, other family", sal::GetTemperature, {Rec(218, 70)}, 0, 30},
      {"Kelvin", sal::GetTemperature, {Rec(153, 255, 313)}, 0, 40},
      {"Kelvin 273", sal::GetTemperature, {Rec(153, 255, 273)}, 0, 0},
      {"Kelvin uses the low 32 bits", sal::GetTemperature, {Rec(153, 255, (uint64_t{7} << 32) | 318)}, 0, 45},
      {"low 16 bits", sal::GetTemperature, {Rec(286, 0, 0x00370014002A)}, 0, 42},
      {"no sensor reading", sal::GetTemperature, {Rec(153, 255, 0)}, -27, 0},
      {"no composite reading, a sensor has one", sal::GetTemperature, {Rec(153, 255, 0), Rec(153, 255, 300)}, 0, 27},
      {"no temperature kind", sal::GetTemperature, {Rec(139, 100, 300)}, -27, 0},
  };
  for (const auto& c : cases) Check(c);
}

// The warranty record holds 1 while in warranty, so the getter inverts it. Kind 20 answers from
// the normalised 12, not the raw 99. Protect mode comes back as the stored 3, so callers should
// test for non-zero rather than for 1. With a warning byte in the list (kind 167), its bit 0x02
// decides and the 25 in kind 149 is ignored.
TEST(SmartAttributeList, FlagsAndCounts) {
  const GetterCase cases[] = {
      {"in warranty", sal::GetWarrantyExpired, {Rec(58, 0, 1)}, 0, 0},
      {"out of warranty", sal::GetWarrantyExpired, {Rec(58, 0, 0)}, 0, 1},
      {"warranty absent", sal::GetWarrantyExpired, {Rec(59, 0, 0)}, -27, 0},
      {"SATA R-errors normalised", sal::GetInterfaceErrorCount, {Rec(20, 12, 99)}, 0, 12},
      {"CRC errors raw", sal::GetInterfaceErrorCount, {Rec(219, 100, 7)}, 0, 7},
      {"CRC errors, low 32 bits", sal::GetInterfaceErrorCount, {Rec(123, 100, (uint64_t{1} << 32) | 9)}, 0, 9},
      {"unsafe shutdowns NVMe", sal::GetUnsafeShutdownCount, {Rec(164, 255, 17)}, 0, 17},
      {"unexpected power loss SATA", sal::GetUnsafeShutdownCount, {Rec(217, 100, 3)}, 0, 3},
      {"unsafe shutdowns, older family", sal::GetUnsafeShutdownCount, {Rec(10, 100, 4)}, 0, 4},
      {"spare below threshold", sal::GetSpareBelowThreshold, {Rec(148, 255, 1)}, 0, 1},
      {"reliability degraded", sal::GetReliabilityDegraded, {Rec(150, 255, 0)}, 0, 0},
      {"protect mode", sal::GetReadOnlyMode, {Rec(122, 100, 3)}, 0, 3},
      {"NVMe read-only", sal::GetReadOnlyMode, {Rec(151, 255, 1)}, 0, 1},
      {"temperature critical flag", sal::GetTemperatureCritical, {Rec(149, 255, 1)}, 0, 1},
      {"critical warning byte, temperature bit clear", sal::GetTemperatureCritical,
       {Rec(167, 255, 0x01), Rec(149, 255, 25)}, 0, 0},
      {"critical warning byte, temperature bit set", sal::GetTemperatureCritical, {Rec(167, 255, 0x02)}, 0, 1},
      {"no critical kinds", sal::GetTemperatureCritical, {Rec(153, 255, 300)}, -27, 0},
  };
  for (const auto& c : cases) Check(c);
}

namespace {
// Builds an NVMe SMART / Health page: byte 0 holds the critical warning bits, bytes 1 and 2 the
// composite temperature, low byte first (0x013E), and bytes 192 to 195 the minutes spent above the
// warning temperature. The rest stays zero.
std::vector<uint8_t> HealthPage(uint8_t criticalWarning, uint32_t warningMinutes) {
  std::vector<uint8_t> page(512);
  page[0] = criticalWarning;
  page[1] = 0x3E;  // 318 K
  page[2] = 0x01;
  // Low byte first, so 90 minutes puts 0x5A in byte 192 and zeros in the next three.
  for (int i = 0; i < 4; ++i) page[192 + i] = static_cast<uint8_t>(warningMinutes >> (8 * i));
  return page;
}
}  // namespace

TEST(SmartAttributeList, TemperatureCriticalFollowsTheWarningBitOnExtendedLogs) {
  // A drive that once ran hot keeps counting warning minutes; only the live warning bit
  // says whether it is too hot now.
  struct Case {
    // The rows that matter most are 0x00 with 5 minutes, where the count alone must not raise the
    // flag, and 0x01 with 90, where a different warning bit is set.
    uint8_t criticalWarning;
    uint32_t warningMinutes;
    int expected;
  } cases[] = {{0x00, 0, 0}, {0x00, 5, 0}, {0x02, 5, 1}, {0x02, 0, 1}, {0x01, 90, 0}};
  for (const auto& c : cases) {
    auto page = HealthPage(c.criticalWarning, c.warningMinutes);
    Records extended, standard;
    DecodeSmartHealthExtended(extended, page.data());
    DecodeSmartHealthStandard(standard, page.data());
    int fromExtended = -1, fromStandard = -1;
    ASSERT_EQ(sal::GetTemperatureCritical(extended, &fromExtended), 0);
    ASSERT_EQ(sal::GetTemperatureCritical(standard, &fromStandard), 0);
    EXPECT_EQ(fromExtended, c.expected) << "minutes " << c.warningMinutes;
    EXPECT_EQ(fromStandard, c.expected) << "minutes " << c.warningMinutes;
  }
}

// The drives whose health log is decoded with the whole critical warning byte (the HS755,
// HN755 and HS855 families) have the same spare, reliability and read-only flags as the
// drives decoded with a record per bit.
TEST(SmartAttributeList, CriticalWarningFlagsAreTheSameOnBothDecodings) {
  struct Flag {
    const char* name;
    int (*get)(const Records&, int*);
    uint8_t bit;
  } flags[] = {{"spare below threshold", sal::GetSpareBelowThreshold, 0x01},
               {"reliability degraded", sal::GetReliabilityDegraded, 0x04},
               {"read-only", sal::GetReadOnlyMode, 0x08}};
  for (const Flag& flag : flags) {
    // Four bytes per flag: nothing set, the flag alone, all five bits, and all but the flag. For
    // reliability the last is 0x1F & ~0x04 = 0x1B, which fails a getter that merely tests the byte
    // for non-zero.
    for (uint8_t criticalWarning : {uint8_t{0x00}, flag.bit, uint8_t{0x1F}, uint8_t(0x1F & ~flag.bit)}) {
      SCOPED_TRACE(testing::Message() << flag.name << ", critical warning " << int(criticalWarning));
      auto page = HealthPage(criticalWarning, 0);
      Records extended, standard;
      DecodeSmartHealthExtended(extended, page.data());
      DecodeSmartHealthStandard(standard, page.data());
      int fromExtended = -1, fromStandard = -1;
      ASSERT_EQ(flag.get(extended, &fromExtended), 0);
      ASSERT_EQ(flag.get(standard, &fromStandard), 0);
      // The answer is 0 or 1, not the masked bit, so read-only (0x08) must come back as 1.
      const int expected = (criticalWarning & flag.bit) ? 1 : 0;
      EXPECT_EQ(fromExtended, expected);
      EXPECT_EQ(fromStandard, expected);
    }
  }
}

// The page holds 318 K, and 318 - 273 = 45, whichever decoder made the records.
TEST(SmartAttributeList, DecodedHealthLogsGiveTheirTemperatureInCelsius) {
  auto page = HealthPage(0, 0);
  for (auto decode : {DecodeSmartHealthStandard, DecodeSmartHealthExtended}) {
    Records records;
    decode(records, page.data());
    int celsius = -1;
    ASSERT_EQ(sal::GetTemperature(records, &celsius), 0);
    EXPECT_EQ(celsius, 45);
  }
}

// 300 is 0x12C, so its low byte 0x2C = 44 is what gets stored. Kind 24 appears twice to show that
// a setter goes on after the first match, where a getter would stop.
TEST(SmartAttributeList, SettersStoreTheLowByteInEveryMatchingRecord) {
  Records records = {Rec(24), Rec(62), Rec(156), Rec(216, 200, 77), Rec(24)};
  sal::SetLifeLeft(records, 300);
  for (int i : {0, 1, 2, 4}) {
    EXPECT_EQ(records[i].normalized, 44) << i;
    EXPECT_EQ(records[i].raw, 44u) << i;  // upper bits cleared
  }
  EXPECT_EQ(records[3].normalized, 44);
  EXPECT_EQ(records[3].raw, 77u);  // kind 216 keeps its raw value
}

// The warranty and capacitor setters store the opposite of their argument, so expired = 1 writes
// 0. The low byte is taken first: 0x101 counts as 1 and also writes 0, and 260 becomes 4. Inverted
// temperatures store 100 - value, so 120 gives -20, which wraps to 236 in a byte.
TEST(SmartAttributeList, SettersCoverTheirKinds) {
  using Setter = void (*)(Records&, int);
  struct Case {
    const char* what;
    Setter setter;
    int kind;
    int value;
    uint8_t normalized;
    uint64_t raw;
  } cases[] = {
      {"warranty expired", sal::SetWarrantyExpired, 58, 1, 0, 0},
      {"warranty kept", sal::SetWarrantyExpired, 58, 0, 1, 1},
      {"warranty, low byte", sal::SetWarrantyExpired, 58, 0x101, 0, 0},
      {"interface errors", sal::SetInterfaceErrorCount, 20, 0x1FF, 0xFF, 0xFF},
      {"interface errors raw kind", sal::SetInterfaceErrorCount, 219, 12, 12, 12},
      {"unsafe shutdowns", sal::SetUnsafeShutdownCount, 37, 260, 4, 4},
      {"spare", sal::SetSpareBelowThreshold, 148, 1, 1, 1},
      {"reliability", sal::SetReliabilityDegraded, 150, 1, 1, 1},
      {"read-only", sal::SetReadOnlyMode, 151, 1, 1, 1},
      {"protect mode", sal::SetReadOnlyMode, 122, 2, 2, 2},
      {"capacitor", sal::SetCapacitorFailed, 92, 1, 0, 0},
      {"backup power", sal::SetCapacitorFailed, 152, 0, 1, 1},
      {"temperature", sal::SetTemperature, 16, 45, 45, 45},
      {"temperature, low byte", sal::SetTemperature, 286, 0x12D, 0x2D, 0x2D},
      {"temperature raw kind", sal::SetTemperature, 40, 50, 50, 50},
      {"temperature inverted", sal::SetTemperature, 131, 40, 60, 60},
      {"temperature inverted past 100", sal::SetTemperature, 218, 120, 236, 236},
  };
  for (const auto& c : cases) {
    // The second record has a kind outside the catalogue and keeps its all-ones raw value, which
    // shows that the setter matched on kind and not on position.
    Records records = {Rec(c.kind), Rec(c.kind + 1000)};
    c.setter(records, c.value);
    EXPECT_EQ(records[0].normalized, c.normalized) << c.what;
    EXPECT_EQ(records[0].raw, c.raw) << c.what;
    EXPECT_EQ(records[1].raw, ~uint64_t{0}) << c.what << ": other kinds untouched";
  }
}

// Kind 153 takes the value in Celsius and stores raw Kelvin: 40 + 273 = 313, and -5 gives 268.
// Unlike the other temperature kinds it is not cut to a byte, and -300 leaves -27 as a 64-bit
// two's complement number. The normalised 9 stays as it was.
TEST(SmartAttributeList, SetTemperatureWritesKelvinForNvme) {
  struct Case {
    int value;
    uint64_t raw;
  } cases[] = {{40, 313}, {300, 27}, {-5, 268}, {-300, static_cast<uint64_t>(int64_t{-27})}};
  for (const auto& c : cases) {
    Records records = {Rec(153, 9)};
    sal::SetTemperature(records, c.value);
    EXPECT_EQ(records[0].raw, c.raw) << c.value;
    EXPECT_EQ(records[0].normalized, 9) << c.value;
  }
  // The round trip checks that setter and getter use the same 273 offset.
  Records records = {Rec(153)};
  sal::SetTemperature(records, 40);
  int celsius = -1;
  ASSERT_EQ(sal::GetTemperature(records, &celsius), 0);
  EXPECT_EQ(celsius, 40);
}

// Categories outside 1 to 3 give an empty string, not null. The name length of an empty list is 0.
TEST(SmartAttributeRecord, CategoryNamesAndLongestName) {
  EXPECT_STREQ(SmartAttributeCategoryName(1), "Endurance");
  EXPECT_STREQ(SmartAttributeCategoryName(2), "Functionality");
  EXPECT_STREQ(SmartAttributeCategoryName(3), "Information");
  EXPECT_STREQ(SmartAttributeCategoryName(0), "");
  EXPECT_STREQ(SmartAttributeCategoryName(4), "");

  EXPECT_EQ(GetLongestAttributeNameLength({}), 0u);
  Records records(3);
  records[0].name = "Temperature";
  records[1].name = "Unexpected Power Loss Count";
  records[2].name = "Température °C";  // counted in characters, not bytes
  EXPECT_EQ(GetLongestAttributeNameLength(records), 27u);
  // With one record left, the accented name decides the result: 14 characters, though UTF-8 needs
  // 16 bytes for them because é and ° take two each.
  records.resize(1);
  records[0].name = "Température °C";
  EXPECT_EQ(GetLongestAttributeNameLength(records), 14u);
}
