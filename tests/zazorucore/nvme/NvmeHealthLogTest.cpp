/*
 * Checks the decoders that turn raw NVMe log pages into lists of SmartAttributeRecord, and the
 * decimal printing of 128-bit counters they rely on for large values. A decoding test fills a byte
 * page, stores little-endian fields at fixed offsets, runs a decoder that appends to a vector,
 * then looks rows up by name. The offsets in the tests are therefore part of what is checked. Rows
 * left out on purpose are covered as well, through record counts and failed lookups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nvme/NvmeHealthLog.h"
#include "nvme/NvmeTestPages.h"

using namespace qel::zazorucore;
using nvme_test::Page;
using nvme_test::PutLe;

namespace {
using Records = std::vector<SmartAttributeRecord>;

// Gives the first record with this name, or null. The pointer goes into the vector, so it is good
// only until the vector grows or dies.
const SmartAttributeRecord* Find(const Records& records, const std::string& name) {
  for (const auto& r : records)
    if (r.name == name) return &r;
  return nullptr;
}
}  // namespace

TEST(NvmeHealthLog, StandardDecodeSplitsTheCriticalWarningFlags) {
  Page page(512, 0);
  // 0x0A sets bits 1 and 3, so the second and fourth flags below read "yes" with raw 1 and the
  // other three "no" with raw 0.
  page[0] = 0x0A;
  Records records;
  DecodeSmartHealthStandard(records, page.data());
  struct Case {
    const char* name;
    const char* text;
    uint64_t raw;
    int kind;
  } cases[] = {
      {"Available spare space below threshold", "no", 0, 148},
      {"Temperature critical", "yes", 1, 149},
      {"Reliability degraded", "no", 0, 150},
      {"Media placed in read-only mode", "yes", 1, 151},
      {"Volatile memory backup device failed", "no", 0, 152},
  };
  for (const auto& c : cases) {
    const auto* r = Find(records, c.name);
    ASSERT_NE(r, nullptr) << c.name;
    EXPECT_EQ(r->valueText, c.text) << c.name;
    EXPECT_EQ(r->raw, c.raw) << c.name;
    EXPECT_EQ(r->kind, c.kind) << c.name;
    EXPECT_EQ(r->category, 1) << c.name;
  }
}

TEST(NvmeHealthLog, TemperatureIsCelsiusOnlyInTheStandardView) {
  Page page(512, 0);
  // 318 kelvin becomes 318 - 273 = 45 in the standard view, while raw keeps 318. The extended view
  // prints the kelvin number as it is.
  PutLe(page, 1, 318, 2);
  PutLe(page, 200, 300, 2);
  Records standard, extended;
  DecodeSmartHealthStandard(standard, page.data());
  DecodeSmartHealthExtended(extended, page.data());
  const auto* celsius = Find(standard, "Temperature (Celsius)");
  ASSERT_NE(celsius, nullptr);
  EXPECT_EQ(celsius->valueText, "45");
  EXPECT_EQ(celsius->raw, 318u);
  EXPECT_EQ(celsius->kind, 153);
  const auto* composite = Find(extended, "Composite Temperature");
  ASSERT_NE(composite, nullptr);
  EXPECT_EQ(composite->valueText, "318");
  EXPECT_EQ(Find(extended, "Temperature Sensor 1")->valueText, "300");
}

TEST(NvmeHealthLog, RecordsKeepTheFieldsDecodingDoesNotSet) {
  Page page(512, 0);
  // The counter is 16 bytes wide: low half 5 at offset 48, high half 1 at 56, so the text must be
  // 2^64 + 5.
  PutLe(page, 48, 5, 8);
  PutLe(page, 56, 1, 8);
  // One record is there beforehand: the decoder must append its 19 rows, not clear the list, which
  // makes 20.
  Records records(1);
  records[0].name = "already there";
  DecodeSmartHealthStandard(records, page.data());
  ASSERT_EQ(records.size(), 20u);
  EXPECT_EQ(records[0].name, "already there");
  const auto* written = Find(records, "Units written (x1000 512 blocks)");
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(written->valueText, "18446744073709551621");
  EXPECT_EQ(written->raw, 5u);
  EXPECT_EQ(written->rawHigh, 1u);
  EXPECT_EQ(written->id, -1);
  EXPECT_EQ(written->flags, 0);
  EXPECT_EQ(written->normalized, 255);
  EXPECT_EQ(written->worst, 255);
  EXPECT_EQ(written->kind, 158);
  const auto* reads = Find(records, "Units read (x1000 512 blocks)");
  EXPECT_EQ(reads->valueText, "0");
}

TEST(NvmeHealthLog, ExtendedDecodeSkipsRowsThatAreNotShown) {
  // With every byte set, a missing row cannot be explained by a zero value.
  Page page(512, 0xFF);
  Records records;
  DecodeSmartHealthExtended(records, page.data());
  ASSERT_EQ(records.size(), 22u);
  EXPECT_EQ(records.front().name, "Critical Warnings");
  EXPECT_EQ(records.back().name, "Total Time for Thermal Management Temperature 2");
  for (const auto& r : records) {
    EXPECT_NE(r.category, 0) << r.name;
    EXPECT_NE(r.name, "Reserved");
    // Both sides are booleans: a name has the sensor prefix exactly when it is sensor 1, so a row
    // for sensors 2 to 8 fails here.
    EXPECT_EQ(r.name.rfind("Temperature Sensor ", 0) == 0, r.name == "Temperature Sensor 1") << r.name;
  }
}

TEST(NvmeHealthLog, VendorLogCA) {
  Page page(124, 0);
  PutLe(page, 0, 0x1000, 8);  // NAND bytes written
  // High half of the NAND counter: 2 * 2^64 + 0x1000 = 36893488147419107328.
  PutLe(page, 8, 2, 8);
  PutLe(page, 32, 98, 2);
  // A 6-byte field directly after the 2-byte normalised value; reading 8 bytes here would pull in
  // its neighbour.
  PutLe(page, 34, 0x0000ABCD12345678, 6);
  page[64] = 55;  // system data used: not shown
  PutLe(page, 65, 3000, 4);
  page[105] = 0x03;  // throttling active (bit 0)
  page[106] = 9;
  PutLe(page, 107, 77, 8);
  PutLe(page, 119, 4, 4);  // brownouts: not shown
  page[123] = 42;
  Records records;
  EXPECT_EQ(DecodeVendorLogCA(records, page.data()), 0);
  EXPECT_EQ(records.size(), 22u);
  struct Case {
    const char* name;
    const char* text;
    int kind;
  } cases[] = {
      {"Total data written to NAND (bytes)", "36893488147419107328", 238},
      {"Bad NAND Block Count (Normalised)", "98", 240},
      {"Bad NAND Block Count (Raw)", "188897262065272", 241},
      {"User Data Erase Count (Max)", "3000", 247},
      {"Thermal Throttling Status", "yes", 256},
      {"Thermal Throttling Count", "9", 257},
      {"PCIe Correctable Error Count", "77", 258},
      {"Free Blocks (%)", "42", 261},
  };
  for (const auto& c : cases) {
    const auto* r = Find(records, c.name);
    ASSERT_NE(r, nullptr) << c.name;
    EXPECT_EQ(r->valueText, c.text) << c.name;
    EXPECT_EQ(r->kind, c.kind) << c.name;
    EXPECT_EQ(r->category, 3) << c.name;
  }
  EXPECT_EQ(Find(records, "System Data Used (%)"), nullptr);
  EXPECT_EQ(Find(records, "Detected Brownouts"), nullptr);
}

TEST(NvmeHealthLog, VendorLogC0) {
  // The page holds just these 16 bytes, so the decoder must not read past them.
  Page page(16, 0);
  PutLe(page, 0, 123456789, 8);
  Records records;
  EXPECT_EQ(DecodeVendorLogC0(records, page.data()), 0);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].name, "Total data written to NAND (bytes)");
  EXPECT_EQ(records[0].valueText, "123456789");
  EXPECT_EQ(records[0].kind, 262);
}

TEST(NvmeHealthLog, WritesLargeNumbersInFull) {
  // The cases sit on both sides of the 64-bit limit: {1, 0} is 2^64, where the high half first
  // counts, and the last is 2^128 - 1.
  struct Case {
    uint64_t high, low;
    const char* text;
  } cases[] = {
      {0, 0, "0"},
      {0, 10, "10"},
      {0, ~uint64_t{0}, "18446744073709551615"},
      {1, 0, "18446744073709551616"},
      {~uint64_t{0}, ~uint64_t{0}, "340282366920938463463374607431768211455"},
  };
  for (const auto& c : cases) EXPECT_EQ(Uint128ToDecimal(c.high, c.low), c.text);
}
