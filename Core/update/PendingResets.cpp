#include "update/PendingResets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSaveFile>
#include <QStandardPaths>

#include "app/LogStream.h"

namespace qel::trestan {

namespace {

// One writer at a time within the process: every change reads the file, changes it and
// replaces it whole.
QMutex& pendingResetsLock() {
  static QMutex lock;
  return lock;
}

QList<PendingResets::Entry> parsePendingResets(const QByteArray& bytes, QString* error) {
  QList<PendingResets::Entry> out;
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
  if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
    if (error)
      *error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                            : QStringLiteral("not a JSON object");
    return out;
  }
  const QJsonValue updates = document.object().value(QStringLiteral("updates"));
  if (!updates.isArray()) {
    if (error) *error = QStringLiteral("no \"updates\" list");
    return out;
  }
  for (const QJsonValue& value : updates.toArray()) {
    const QJsonObject object = value.toObject();
    PendingResets::Entry e;
    e.serial = object.value(QStringLiteral("serial")).toString();
    e.reset = object.value(QStringLiteral("reset")).toInt();
    if (e.serial.isEmpty() || e.reset <= 0) continue;  // nothing waits
    e.model = object.value(QStringLiteral("model")).toString();
    e.from = object.value(QStringLiteral("from")).toString();
    e.to = object.value(QStringLiteral("to")).toString();
    e.committed = QDateTime::fromString(object.value(QStringLiteral("committed")).toString(), Qt::ISODate);
    e.powerCycles = object.value(QStringLiteral("powerCycles")).toInt(-1);
    out.append(e);
  }
  return out;
}

QList<PendingResets::Entry> readPendingResets(QString* error) {
  QFile file(PendingResets::filePath());
  if (!file.exists()) return {};
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return {};
  }
  return parsePendingResets(file.readAll(), error);
}

bool writePendingResets(const QList<PendingResets::Entry>& entries) {
  const QString path = PendingResets::filePath();
  if (entries.isEmpty()) return !QFile::exists(path) || QFile::remove(path);
  QJsonArray list;
  for (const PendingResets::Entry& e : entries)
    list.append(QJsonObject{{QStringLiteral("serial"), e.serial},
                            {QStringLiteral("model"), e.model},
                            {QStringLiteral("from"), e.from},
                            {QStringLiteral("to"), e.to},
                            {QStringLiteral("reset"), e.reset},
                            {QStringLiteral("committed"), e.committed.toUTC().toString(Qt::ISODate)},
                            {QStringLiteral("powerCycles"), e.powerCycles}});
  QDir().mkpath(QFileInfo(path).absolutePath());
  // Written to a new file that then replaces the old one: a crash leaves either whole.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray text = QJsonDocument(QJsonObject{{QStringLiteral("updates"), list}}).toJson();
  if (file.write(text) != text.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace

QString PendingResets::filePath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/pending-resets.json");
}

bool PendingResets::add(const Entry& entry) {
  QMutexLocker lock(&pendingResetsLock());
  QString error;
  QList<Entry> entries = readPendingResets(&error);
  if (!error.isEmpty()) LogStream(0) << "Replacing the unreadable file " << filePath() << ": " << error << "\n";
  entries.removeIf([&](const Entry& e) { return e.serial == entry.serial; });
  Entry added = entry;
  if (!added.committed.isValid()) added.committed = QDateTime::currentDateTimeUtc();
  entries.append(added);
  const bool written = writePendingResets(entries);
  if (!written) LogStream(0) << "Failed to write " << filePath() << "\n";
  return written;
}

bool PendingResets::remove(const QString& serial) {
  QMutexLocker lock(&pendingResetsLock());
  QString error;
  QList<Entry> entries = readPendingResets(&error);
  if (!error.isEmpty()) LogStream(0) << "Replacing the unreadable file " << filePath() << ": " << error << "\n";
  const auto removed = entries.removeIf([&](const Entry& e) { return e.serial == serial; });
  if (removed == 0 && error.isEmpty()) return true;
  const bool written = writePendingResets(entries);
  if (!written) LogStream(0) << "Failed to write " << filePath() << "\n";
  return written;
}

QList<PendingResets::Entry> PendingResets::entries(QString* error) {
  QMutexLocker lock(&pendingResetsLock());
  return readPendingResets(error);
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
