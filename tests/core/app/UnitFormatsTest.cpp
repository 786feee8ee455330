/*
 * Compares the texts of the unit formatters with fixed strings, once in English and once under a
 * German default locale. The scaled formatters take a flag that chooses between the two, so one
 * table row holds a call and both expected texts. Latency has no flag and must ignore the locale.
 * The default locale is shared by the whole process, so the fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <functional>
#include <limits>

#include "app/UnitFormats.h"

namespace qel::trestan {
namespace {

// Scaled unit texts: prefixes, decimals, grouping and the locale.
class UnitFormatsTest : public testing::Test {
 protected:
  // Runs even when an assertion fails, so the German default can't reach the tests that follow.
  ~UnitFormatsTest() override { QLocale::setDefault(QLocale::c()); }
};

struct FormatCase {
  std::function<QString(bool)> format;
  const char* english;  // without the default locale: always en_GB
  const char* german;   // with a German default locale
};

TEST_F(UnitFormatsTest, ScalesAndWritesNumbersTheWayTheLocaleDoes) {
  const QString b = QStringLiteral("B");
  // The unit is chosen before rounding: 1048575 bytes are still below 1 MiB, and 1023.999 KiB then
  // rounds to 1,024.00 KiB. Zero and negative counts give a bare 0.
  const FormatCase cases[] = {
      {[&](bool l) { return formatBinaryUnits(512, b, 2, l); }, "512.00B", "512,00B"},
      {[&](bool l) { return formatBinaryUnits(1536, b, 2, l); }, "1.50 KiB", "1,50 KiB"},
      {[&](bool l) { return formatBinaryUnits(1048575, b, 2, l); }, "1,024.00 KiB", "1.024,00 KiB"},
      {[&](bool l) { return formatBinaryUnits(1000 * 1024, b, 2, l); }, "1,000.00 KiB", "1.000,00 KiB"},
      {[&](bool l) { return formatBinaryUnits(1024, b, 2, l); }, "1.00 KiB", "1,00 KiB"},
      {[&](bool l) { return formatBinaryUnits(4000787030016, b, 2, l); }, "3.64 TiB", "3,64 TiB"},
      {[&](bool l) { return formatBinaryUnits(qint64(16) << 30, b, 1, l); }, "16.0 GiB", "16,0 GiB"},
      {[&](bool l) { return formatBinaryUnits(std::numeric_limits<qint64>::max(), b, 1, l); }, "8.0 EiB",
       "8,0 EiB"},
      {[&](bool l) { return formatBinaryUnits(0, b, 2, l); }, "0", "0"},
      {[&](bool l) { return formatBinaryUnits(-5, b, 2, l); }, "0", "0"},
      {[&](bool l) { return formatDecimalUnits(1000, b, 1, l); }, "1.0 kB", "1,0 kB"},
      {[&](bool l) { return formatDecimalUnits(999, b, 0, l); }, "999B", "999B"},
      {[&](bool l) { return formatThroughput(500 * 1048576LL, l); }, "500.00 MiB/s", "500,00 MiB/s"},
      {[&](bool l) { return formatThroughput(100, l); }, "100.00B/s", "100,00B/s"},
      {[&](bool l) { return formatIops(85000, l); }, "85 kIOPS", "85 kIOPS"},
      {[&](bool l) { return formatIops(850, l); }, "850IOPS", "850IOPS"},
      {[&](bool l) { return formatIops(999999, l); }, "1,000 kIOPS", "1.000 kIOPS"},
  };
  // The table only stores the calls; they run in the loop, with the German default already set.
  QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
  for (const FormatCase& c : cases) {
    EXPECT_EQ(c.format(false), QString::fromUtf8(c.english));
    EXPECT_EQ(c.format(true), QString::fromUtf8(c.german));
  }
}

TEST_F(UnitFormatsTest, LatencyIsAPlainIntegerWithItsUnit) {
  QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
  EXPECT_EQ(formatLatency(125), QStringLiteral("125 µs"));
  EXPECT_EQ(formatLatency(-3), QStringLiteral("-3 µs"));
  // A grouped German number would read 1.234.567 here.
  EXPECT_EQ(formatLatency(1234567), QStringLiteral("1234567 µs"));
}

}  // namespace
}  // namespace qel::trestan
