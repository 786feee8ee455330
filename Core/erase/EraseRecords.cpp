/*
 * Keeps the list of drives with an unfinished erase as JSON records of serial, model and start
 * time. The class holds no state: its methods all go through the one DriveRecordFile that
 * eraseRecordFile builds on first use. Writers shape their records with recordOf, and entries
 * turns them back into Entry values.
 */
#include "erase/EraseRecords.h"

#include <algorithm>

#include "app/DriveRecordFile.h"

namespace qel::trestan {

namespace {

const DriveRecordFile& eraseRecordFile() {
  static const DriveRecordFile file(QStringLiteral("erase-in-progress.json"), QStringLiteral("erases"),
                                    QStringLiteral("erase record"));
  return file;
}

}  // namespace

QString EraseRecords::filePath() { return eraseRecordFile().filePath(); }

namespace {

// Stamps the current UTC time, so add and replace both restart the clock; replace ignores the
// started value of the entries it is given.
QJsonObject recordOf(const QString& serial, const QString& model) {
  return QJsonObject{{QStringLiteral("serial"), serial},
                     {QStringLiteral("model"), model},
                     {QStringLiteral("started"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)}};
}

}  // namespace

bool EraseRecords::add(const QString& serial, const QString& model) {
  return eraseRecordFile().put(recordOf(serial, model));
}

bool EraseRecords::replace(const QList<Entry>& entries) {
  QList<QJsonObject> records;
  for (const Entry& entry : entries) records.append(recordOf(entry.serial, entry.model));
  return eraseRecordFile().replace(records);
}

bool EraseRecords::remove(const QString& serial) { return eraseRecordFile().remove(serial); }

QList<EraseRecords::Entry> EraseRecords::entries(QString* error) {
  QList<Entry> out;
  for (const QJsonObject& record : eraseRecordFile().records(error))
    out.append({record.value(QStringLiteral("serial")).toString(), record.value(QStringLiteral("model")).toString(),
                QDateTime::fromString(record.value(QStringLiteral("started")).toString(), Qt::ISODate)});
  return out;
}

// The read error is not asked for here, so a file that cannot be read answers false, like one
// without the serial.
bool EraseRecords::contains(const QString& serial) {
  const QList<Entry> all = entries();
  return std::any_of(all.begin(), all.end(), [&](const Entry& e) { return e.serial == serial; });
}

}  // namespace qel::trestan
