#include "update/PendingResets.h"

#include <QJsonObject>

#include "app/DriveRecordFile.h"

namespace qel::trestan {

namespace {

const DriveRecordFile& pendingResetFile() {
  static const DriveRecordFile file(QStringLiteral("pending-resets.json"), QStringLiteral("updates"),
                                    QStringLiteral("pending-reset record"));
  return file;
}

}  // namespace

QString PendingResets::filePath() { return pendingResetFile().filePath(); }

bool PendingResets::add(const Entry& entry) {
  const QDateTime committed = entry.committed.isValid() ? entry.committed : QDateTime::currentDateTimeUtc();
  return pendingResetFile().put(QJsonObject{{QStringLiteral("serial"), entry.serial},
                                            {QStringLiteral("model"), entry.model},
                                            {QStringLiteral("from"), entry.from},
                                            {QStringLiteral("to"), entry.to},
                                            {QStringLiteral("reset"), entry.reset},
                                            {QStringLiteral("committed"), committed.toUTC().toString(Qt::ISODate)},
                                            {QStringLiteral("powerCycles"), entry.powerCycles}});
}

bool PendingResets::remove(const QString& serial) { return pendingResetFile().remove(serial); }

QList<PendingResets::Entry> PendingResets::entries(QString* error) {
  QList<Entry> out;
  for (const QJsonObject& record : pendingResetFile().records(error)) {
    Entry e;
    e.serial = record.value(QStringLiteral("serial")).toString();
    e.reset = record.value(QStringLiteral("reset")).toInt();
    if (e.reset <= 0) continue;  // nothing waits
    e.model = record.value(QStringLiteral("model")).toString();
    e.from = record.value(QStringLiteral("from")).toString();
    e.to = record.value(QStringLiteral("to")).toString();
    e.committed = QDateTime::fromString(record.value(QStringLiteral("committed")).toString(), Qt::ISODate);
    e.powerCycles = record.value(QStringLiteral("powerCycles")).toInt(-1);
    out.append(e);
  }
  return out;
}

bool PendingResets::find(const QString& serial, Entry* entry) {
  for (const Entry& e : entries())
    if (e.serial == serial) {
      if (entry) *entry = e;
      return true;
    }
  return false;
}

}  // namespace qel::trestan
