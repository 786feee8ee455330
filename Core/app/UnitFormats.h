#pragma once
// Short display texts for byte counts, rates and latencies: a scaled number, a unit prefix
// and the unit. No state; callable from any thread.
#include <QString>
#include <QtGlobal>

namespace qel::trestan {

// Powers of 1024 (" Ki" ... " Ei"); "0" for 0 and negative values. Digits in the
// application's default locale, or in en_GB when useDefaultLocale is false.
QString formatBinaryUnits(qint64 value, const QString& unit, int decimals, bool useDefaultLocale);
// Powers of 1000 (" k" ... " E"), otherwise as formatBinaryUnits.
QString formatDecimalUnits(qint64 value, const QString& unit, int decimals, bool useDefaultLocale);
QString formatThroughput(qint64 bytesPerSecond, bool useDefaultLocale);
QString formatIops(qint64 operationsPerSecond, bool useDefaultLocale);
QString formatLatency(qint64 microseconds);

}  // namespace qel::trestan
