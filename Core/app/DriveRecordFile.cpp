#include "app/DriveRecordFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>
#include <QStandardPaths>

#include "app/LogStream.h"

namespace qel::trestan {

namespace {

const QString kSerialKey = QStringLiteral("serial");

// One writer at a time within the process, for all such files.
QMutex& driveRecordFileLock() {
  static QMutex lock;
  return lock;
}

}  // namespace

DriveRecordFile::DriveRecordFile(QString fileName, QString list, QString what)
    : m_fileName(std::move(fileName)), m_list(std::move(list)), m_what(std::move(what)) {}

QString DriveRecordFile::filePath() const {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') + m_fileName;
}

QList<QJsonObject> DriveRecordFile::readLocked(QString* error) const {
  QFile file(filePath());
  if (!file.exists()) return {};
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return {};
  }
  return parse(file.readAll(), m_list, error);
}

bool DriveRecordFile::writeLocked(const QList<QJsonObject>& records) const {
  const QString path = filePath();
  bool written = false;
  if (records.isEmpty()) {
    written = !QFile::exists(path) || QFile::remove(path);
  } else {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    const QByteArray text = DriveRecordFile::text(records, m_list);
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size())
      written = file.commit();
    else
      file.cancelWriting();
  }
  if (!written) LogStream(0) << "Failed to write the " << m_what << " " << path << "\n";
  return written;
}

// The records to change; an unreadable file is logged, and replaced by the change.
QList<QJsonObject> DriveRecordFile::readForChange(bool* unreadable) const {
  QString error;
  QList<QJsonObject> records = readLocked(&error);
  if (!error.isEmpty()) LogStream(0) << "Replacing the unreadable " << m_what << " " << filePath() << ": " << error << "\n";
  if (unreadable) *unreadable = !error.isEmpty();
  return records;
}

QList<QJsonObject> DriveRecordFile::records(QString* error) const {
  QMutexLocker lock(&driveRecordFileLock());
  return readLocked(error);
}

bool DriveRecordFile::put(const QJsonObject& record) const {
  QMutexLocker lock(&driveRecordFileLock());
  QList<QJsonObject> records = readForChange();
  const QString serial = record.value(kSerialKey).toString();
  records.removeIf([&](const QJsonObject& r) { return r.value(kSerialKey).toString() == serial; });
  records.append(record);
  return writeLocked(records);
}

bool DriveRecordFile::replace(const QList<QJsonObject>& records) const {
  QMutexLocker lock(&driveRecordFileLock());
  return writeLocked(records);
}

bool DriveRecordFile::remove(const QString& serial) const {
  QMutexLocker lock(&driveRecordFileLock());
  bool unreadable = false;
  QList<QJsonObject> records = readForChange(&unreadable);
  const auto removed = records.removeIf([&](const QJsonObject& r) { return r.value(kSerialKey).toString() == serial; });
  if (removed == 0 && !unreadable) return true;
  return writeLocked(records);
}

}  // namespace qel::trestan
