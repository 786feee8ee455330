/*
 * Checks how an attribute record is turned into display text. Hand-built records go through
 * ExpandTemplate with a given template, then through FormatValue, which finds the template by the
 * record's kind. The last test covers the catalogue lookups behind that, where a kind without an
 * entry gives an empty string rather than a null pointer.
 */
#include <gtest/gtest.h>

#include <string>

#include "smart/SmartAttribute.h"
#include "smart/SmartAttributeCatalog.h"

using namespace qel::zazorucore;

namespace {
// Parts fill !0, !1 and so on by position, while !N and !W come from the last two arguments.
SmartAttributeRecord Rec(int kind, std::vector<uint64_t> parts, uint8_t normalized = 255, uint8_t worst = 255) {
  SmartAttributeRecord r;
  r.kind = kind;
  r.rawParts = std::move(parts);
  r.normalized = normalized;
  r.worst = worst;
  return r;
}
}  // namespace

// A part the record lacks prints as ? and its number, a double ! prints one, and a lone ! at the
// end vanishes. An unknown letter ends the output there, so the later !0 in the last case is never
// expanded.
TEST(SmartAttributeFormat, ExpandsPlaceholders) {
  struct Case {
    const char* text;
    SmartAttributeRecord record;
    const char* expected;
  } cases[] = {
      {"no placeholder", Rec(0, {}), "no placeholder"},
      {"", Rec(0, {1}), ""},
      {"!0/!1/!2", Rec(0, {1, 2, 3}), "1/2/3"},
      {"!0/!1/!2", Rec(0, {1}), "1/?1/?2"},
      {"!0", Rec(0, {}), "?0"},
      {"N=!N W=!W", Rec(0, {}, 99, 7), "N=99 W=7"},
      {"!b", Rec(0, {5}), "yes"},
      {"!b", Rec(0, {0}), "no"},
      {"!b", Rec(0, {}), "?b"},
      {"wow!! !0", Rec(0, {4}), "wow! 4"},
      {"before!", Rec(0, {}), "before"},
      {"stop !x after !0", Rec(0, {1}), "stop "},
  };
  for (const auto& c : cases) EXPECT_EQ(SmartAttribute::ExpandTemplate(c.text, c.record), c.expected) << c.text;
}

// The last value is the largest 64-bit unsigned number, which would turn negative if formatted as
// signed.
TEST(SmartAttributeFormat, GroupsDigitsByThousands) {
  struct Case {
    uint64_t value;
    const char* expected;
  } cases[] = {{0, "0"},
               {999, "999"},
               {1000, "1,000"},
               {1234567, "1,234,567"},
               {18446744073709551615u, "18,446,744,073,709,551,615"}};
  for (const auto& c : cases) EXPECT_EQ(SmartAttribute::ExpandTemplate("!0", Rec(0, {c.value})), c.expected);
  // Normalised values never reach a thousand, but they go through the same stream.
  EXPECT_EQ(SmartAttribute::ExpandTemplate("!N", Rec(0, {}, 200)), "200");
}

// Kind 16 has three placeholders but gets two parts, hence the ?2. Kind 186 mixes sources: 45 is
// the normalised value and 318 the raw part. Kind 116 lies between 1 and 286 and still formats to
// nothing.
TEST(SmartAttributeFormat, FormatsByTheKindsTemplate) {
  struct Case {
    SmartAttributeRecord record;
    const char* expected;
  } cases[] = {
      {Rec(16, {40, 55}), "Temperature: 40°C, high: 55°C, low: ?2°C"},
      {Rec(58, {1}), "In warranty: yes"},
      {Rec(58, {0}), "In warranty: no"},
      {Rec(1, {1234567, 3}, 100, 98), "Rate: 100 (worst 98), sectors read: 1,234,567, errors: 3"},
      {Rec(221, {52000}), "Writes: 52,000*32MiB"},
      {Rec(153, {318}), "Temperature: 318K"},
      {Rec(158, {123456789}), "Count: 123,456,789 (x1000 512-byte units)"},
      {Rec(186, {318}, 45), "Temperature: 45°C (318K)"},
      {Rec(24, {}, 97), "Life left: 97%"},
      {Rec(148, {0}), "Critical: no"},
      {Rec(0, {5}), ""},
      {Rec(287, {5}), ""},
      {Rec(116, {5}), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SmartAttribute::FormatValue(c.record), c.expected) << c.record.kind;
}

// Kinds 1 and 286 are the two ends that must have an explanation; 0 and 287 lie just outside them.
TEST(SmartAttributeCatalog, KindsOutsideTheCatalogueHaveNoTexts) {
  for (int kind : {-1, 0, 287, 1000}) {
    EXPECT_STREQ(SmartAttributeValueTemplate(kind), "") << kind;
    EXPECT_STREQ(SmartAttributeExplanation(kind), "") << kind;
  }
  EXPECT_STRNE(SmartAttributeExplanation(1), "");
  EXPECT_STRNE(SmartAttributeExplanation(286), "");
}
