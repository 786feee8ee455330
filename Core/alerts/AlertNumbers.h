#pragma once
#include <QDateTime>
#include <QString>

namespace qel::trestan::AlertNumbers {

// A decimal integer of the alert files; 0 for text that is not one or does not fit.
inline int toInt(const QString& text) {
  bool ok = false;
  const int v = text.toInt(&ok, 10);
  return ok ? v : 0;
}

// A time stamp (milliseconds since the epoch) as a local date-time; 0 for text that is
// not one.
inline QDateTime toDateTime(const QString& text) {
  bool ok = false;
  const qint64 v = text.toLongLong(&ok, 10);
  return QDateTime::fromMSecsSinceEpoch(ok ? v : 0);
}

// What the files store for a date-time: 0 for a null one.
inline qint64 timeStamp(const QDateTime& when) { return when.isValid() ? when.toMSecsSinceEpoch() : 0; }

}  // namespace qel::trestan::AlertNumbers
