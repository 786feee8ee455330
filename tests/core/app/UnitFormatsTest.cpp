// Scaled unit texts: prefixes, decimals, grouping and the locale.
#include <gtest/gtest.h>

#include <QLocale>

#include "app/UnitFormats.h"

namespace {

using namespace qel::trestan;

TEST(UnitFormats, ScaledTextsInEnglishGrouping) {
  const struct {
    QString text, expected;
  } cases[] = {
      {formatBinaryUnits(0, "B", 2, false), "0"},
      {formatBinaryUnits(-5, "B", 2, false), "0"},
      {formatBinaryUnits(512, "B", 2, false), "512.00B"},
      {formatBinaryUnits(1536, "B", 2, false), "1.50 KiB"},
      {formatBinaryUnits(1048575, "B", 2, false), "1,024.00 KiB"},
      {formatBinaryUnits(1000 * 1024, "B", 2, false), "1,000.00 KiB"},
      {formatBinaryUnits(qint64(16) << 30, "B", 1, false), "16.0 GiB"},
      {formatBinaryUnits(std::numeric_limits<qint64>::max(), "B", 1, false), "8.0 EiB"},
      {formatThroughput(500 * 1048576, false), "500.00 MiB/s"},
      {formatThroughput(100, false), "100.00B/s"},
      {formatIops(85000, false), "85 kIOPS"},
      {formatIops(850, false), "850IOPS"},
      {formatIops(999999, false), "1,000 kIOPS"},
      {formatLatency(125), QString::fromUtf8("125 µs")},
      {formatLatency(-3), QString::fromUtf8("-3 µs")},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(UnitFormats, DefaultLocaleDigits) {
  QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
  EXPECT_EQ(formatBinaryUnits(1536, "B", 2, true), "1,50 KiB");
  EXPECT_EQ(formatBinaryUnits(1536, "B", 2, false), "1.50 KiB");
  QLocale::setDefault(QLocale::system());
}

}  // namespace
