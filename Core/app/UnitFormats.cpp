#include "app/UnitFormats.h"

#include <QLocale>
#include <array>

namespace qel::trestan {
namespace {

using PrefixTable = std::array<const char*, 7>;
constexpr PrefixTable kBinaryPrefixes = {"", " Ki", " Mi", " Gi", " Ti", " Pi", " Ei"};
constexpr PrefixTable kDecimalPrefixes = {"", " k", " M", " G", " T", " P", " E"};

QString formatUnits(qint64 value, qint64 base, const PrefixTable& prefixes, const QString& unit, int decimals,
                    bool useDefaultLocale) {
  if (value <= 0) return QStringLiteral("0");
  // The exponent by integer comparison rather than by logarithms: an exact power of the
  // base then always moves to the larger prefix, whatever the platform's log10 rounds to.
  int exponent = 0;
  qint64 divisor = 1;
  while (exponent + 1 < int(prefixes.size()) && value / divisor >= base) {
    divisor *= base;
    ++exponent;
  }
  const QLocale locale = useDefaultLocale ? QLocale() : QLocale(QStringLiteral("en_GB"));
  const QString number = locale.toString(double(value) / double(divisor), 'f', decimals);
  return number + QLatin1String(prefixes[exponent]) + unit;
}

}  // namespace

QString formatBinaryUnits(qint64 value, const QString& unit, int decimals, bool useDefaultLocale) {
  return formatUnits(value, 1024, kBinaryPrefixes, unit, decimals, useDefaultLocale);
}

QString formatDecimalUnits(qint64 value, const QString& unit, int decimals, bool useDefaultLocale) {
  return formatUnits(value, 1000, kDecimalPrefixes, unit, decimals, useDefaultLocale);
}

QString formatThroughput(qint64 bytesPerSecond, bool useDefaultLocale) {
  return formatBinaryUnits(bytesPerSecond, QStringLiteral("B/s"), 2, useDefaultLocale);
}

QString formatIops(qint64 operationsPerSecond, bool useDefaultLocale) {
  return formatDecimalUnits(operationsPerSecond, QStringLiteral("IOPS"), 0, useDefaultLocale);
}

QString formatLatency(qint64 microseconds) {
  return QString::number(microseconds) + QStringLiteral(" µs");
}

}  // namespace qel::trestan
