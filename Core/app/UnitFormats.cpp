#include "UnitFormats.h"

#include <QLocale>
#include <cmath>

namespace qel::trestan {
namespace {

const char* const kBinaryPrefixes[] = {"", " Ki", " Mi", " Gi", " Ti", " Pi", " Ei"};
const char* const kDecimalPrefixes[] = {"", " k", " M", " G", " T", " P", " E"};

QString formatUnits(qint64 value, const QString& unit, int decimals, bool useDefaultLocale, double base,
                    double log10OfBase, const char* const* prefixes) {
  if (value <= 0) return QStringLiteral("0");
  const double v = static_cast<double>(value);
  int exponent = static_cast<int>(std::log10(v) / log10OfBase);
  if (exponent > 6) exponent = 6;
  const double divisor = std::pow(base, exponent);
  const QLocale locale = useDefaultLocale ? QLocale() : QLocale(QStringLiteral("en_GB"));
  return locale.toString(v / divisor, 'f', decimals) + QLatin1String(prefixes[exponent]) + unit;
}

}  // namespace

QString formatBinaryUnits(qint64 value, const QString& unit, int decimals, bool useDefaultLocale) {
  return formatUnits(value, unit, decimals, useDefaultLocale, 1024.0, 3.010299956639812, kBinaryPrefixes);
}

QString formatDecimalUnits(qint64 value, const QString& unit, int decimals, bool useDefaultLocale) {
  return formatUnits(value, unit, decimals, useDefaultLocale, 1000.0, 3.0, kDecimalPrefixes);
}

QString formatThroughput(qint64 bytesPerSecond, bool useDefaultLocale) {
  return formatBinaryUnits(bytesPerSecond, QStringLiteral("B/s"), 2, useDefaultLocale);
}

QString formatIops(qint64 operationsPerSecond, bool useDefaultLocale) {
  return formatDecimalUnits(operationsPerSecond, QStringLiteral("IOPS"), 0, useDefaultLocale);
}

QString formatLatency(qint64 microseconds) { return QString::number(microseconds) + QStringLiteral(" µs"); }

}  // namespace qel::trestan
