#pragma once
// Byte counts, rates and latencies as short texts: a scaled number, a unit prefix and a unit.
// Stateless; safe on any thread. The host report and the drive and benchmark pages share
// them, so a figure reads the same wherever it is shown.
#include <QString>
#include <QtGlobal>

namespace qel::trestan {

// Powers of 1024 (" Ki", " Mi" ...). A value of 0 or less gives "0". Without the default
// locale the number is written the en_GB way ("1,024.00").
QString formatBinaryUnits(qint64 value, const QString& unit, int decimals, bool useDefaultLocale);
// Powers of 1000 (" k", " M" ...), otherwise as formatBinaryUnits.
QString formatDecimalUnits(qint64 value, const QString& unit, int decimals, bool useDefaultLocale);

QString formatThroughput(qint64 bytesPerSecond, bool useDefaultLocale);
QString formatIops(qint64 operationsPerSecond, bool useDefaultLocale);
// Plain integer, no locale: "125 µs".
QString formatLatency(qint64 microseconds);

}  // namespace qel::trestan
