#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "firmware/FirmwareVersion.h"

using namespace qel::zazorucore;

namespace {
std::string Normalised(const char* revision) {
  FirmwareVersion version(revision);
  return std::string(version.Normalised().begin(), version.Normalised().end());
}
}  // namespace

TEST(FirmwareVersion, Normalises) {
  struct Case {
    const char* revision;
    const char* normalised;
  } cases[] = {
      {"TSAE8501", "TSAE8501"},    // family revisions stay as they are
      {"RWAE123A", "RWAE123A"},    // even when they end in 'A'
      {"TSAE850", "850"},          // seven characters: not a family revision
      {"12345678", "12345678"},
      {"ABC123T4", "ABC123T4"},    // 'T' at position 6 keeps the letters
      {"ABC123P4", "ABC123P4"},
      {"ABCD12.4", "ABCD12.4"},
      {"AB12CD34", "12.4"},        // letters dropped, then the short form
      {"AB1.CD34", "1.CD34"},      // dotted: letters kept, leading text dropped
      {"10203040A", "1.02.0304"},  // trailing 'A': fixed dotted layout
      {"X0203040A", "02.0304"},    // the leading text goes, up to the first digit
      {"JYAM123", "12.3"},
      {"XYAM123", "123"},
      {"1234", "12.4"},            // a short revision drops its third character
      {"1204", "12.4"},
      {"10.2", "10.2"},
      {"1.23", "1..3"},
      {"V1.2", "1.2"},
      {"ABCD", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Normalised(c.revision), c.normalised) << c.revision;
}

TEST(FirmwareVersion, NullRevisionIsAProgrammingError) {
  EXPECT_THROW(FirmwareVersion(nullptr), std::logic_error);
}

TEST(FirmwareVersion, Compares) {
  enum Order { Less, Equal, Greater };
  struct Case {
    const char* a;
    const char* b;
    Order order;
  } cases[] = {
      {"TSAE8501", "TSAE8502", Less},
      {"1234", "1204", Equal},    // the third character of a short revision does not count
      {"1235", "1204", Greater},
      {"1204", "1204", Equal},
      {"10.2", "10.10", Less},    // numbers compare by value
      {"10.10", "10.9", Greater},
      {"2.9.1", "2.10.0", Less},
      {"10.05", "10.5", Less},    // same value, more leading zeros first: still a strict order
      {"10.2", "10.2.1", Less},   // a prefix is less
      {"AB12CD34", "XY12ZZ34", Equal},  // only letters differ, and they are dropped
      {"ABCD", "WXYZ", Equal},    // both empty
      {"", "1.0", Less},
      {"1.0a", "1.0b", Less},   // the last character of a short revision counts
      {"ELHE0102", "ELHE0201", Less},
  };
  for (const auto& c : cases) {
    FirmwareVersion a(c.a), b(c.b);
    EXPECT_EQ(a == b, c.order == Equal) << c.a << " == " << c.b;
    EXPECT_EQ(a < b, c.order == Less) << c.a << " < " << c.b;
    EXPECT_EQ(a > b, c.order == Greater) << c.a << " > " << c.b;
    EXPECT_EQ(b < a, c.order == Greater) << c.b << " < " << c.a;
    EXPECT_EQ(b > a, c.order == Less) << c.b << " > " << c.a;
  }
}
