#include "erase/EraseRecords.h"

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
QMutex& fileLock() {
  static QMutex lock;
  return lock;
}

QList<EraseRecords::Entry> parse(const QByteArray& bytes, QString* error) {
  QList<EraseRecords::Entry> out;
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
  if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
    if (error)
      *error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                            : QStringLiteral("not a JSON object");
    return out;
  }
  const QJsonValue erases = document.object().value(QStringLiteral("erases"));
  if (!erases.isArray()) {
    if (error) *error = QStringLiteral("no \"erases\" list");
    return out;
  }
  for (const QJsonValue& value : erases.toArray()) {
    const QJsonObject object = value.toObject();
    const QString serial = object.value(QStringLiteral("serial")).toString();
    if (serial.isEmpty()) continue;  // nothing to tell the user about
    out.append({serial, object.value(QStringLiteral("model")).toString(),
                QDateTime::fromString(object.value(QStringLiteral("started")).toString(), Qt::ISODate)});
  }
  return out;
}

QList<EraseRecords::Entry> readLocked(QString* error) {
  QFile file(EraseRecords::filePath());
  if (!file.exists()) return {};
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return {};
  }
  return parse(file.readAll(), error);
}

bool writeLocked(const QList<EraseRecords::Entry>& entries) {
  const QString path = EraseRecords::filePath();
  if (entries.isEmpty()) return !QFile::exists(path) || QFile::remove(path);
  QJsonArray list;
  for (const EraseRecords::Entry& e : entries)
    list.append(QJsonObject{{QStringLiteral("serial"), e.serial},
                            {QStringLiteral("model"), e.model},
                            {QStringLiteral("started"), e.started.toUTC().toString(Qt::ISODate)}});
  QDir().mkpath(QFileInfo(path).absolutePath());
  // Written to a new file that then replaces the old one: a crash leaves either whole.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray text = QJsonDocument(QJsonObject{{QStringLiteral("erases"), list}}).toJson();
  if (file.write(text) != text.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace

QString EraseRecords::filePath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/erase-in-progress.json");
}

bool EraseRecords::add(const QString& serial, const QString& model) {
  QMutexLocker lock(&fileLock());
  QString error;
  QList<Entry> entries = readLocked(&error);
  if (!error.isEmpty()) LogStream(0) << "Replacing the unreadable erase record " << filePath() << ": " << error << "\n";
  entries.removeIf([&](const Entry& e) { return e.serial == serial; });
  entries.append({serial, model, QDateTime::currentDateTimeUtc()});
  const bool written = writeLocked(entries);
  if (!written) LogStream(0) << "Failed to write the erase record " << filePath() << "\n";
  return written;
}

bool EraseRecords::remove(const QString& serial) {
  QMutexLocker lock(&fileLock());
  QString error;
  QList<Entry> entries = readLocked(&error);
  if (!error.isEmpty()) LogStream(0) << "Replacing the unreadable erase record " << filePath() << ": " << error << "\n";
  const auto removed = entries.removeIf([&](const Entry& e) { return e.serial == serial; });
  if (removed == 0 && error.isEmpty()) return true;
  const bool written = writeLocked(entries);
  if (!written) LogStream(0) << "Failed to write the erase record " << filePath() << "\n";
  return written;
}

QList<EraseRecords::Entry> EraseRecords::entries(QString* error) {
  QMutexLocker lock(&fileLock());
  return readLocked(error);
}

bool EraseRecords::contains(const QString& serial) {
  const QList<Entry> all = entries();
  return std::any_of(all.begin(), all.end(), [&](const Entry& e) { return e.serial == serial; });
}

}  // namespace qel::trestan
