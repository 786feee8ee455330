#pragma once
// A small file of the application-data folder that lists one record per drive, by serial
// number: {"<list>": [{"serial": ..., ...}, ...]}. Every change reads the file, changes it
// and replaces it whole through a new file, so a crash leaves the old or the new list; the
// file goes with its last record. The erase and firmware-update records are kept so.
#include <QJsonObject>
#include <QList>
#include <QString>

namespace qel::trestan {

class DriveRecordFile {
 public:
  // `fileName` in the application-data folder; `list` the key of the record list; `what`
  // names the file in the log ("erase record").
  DriveRecordFile(QString fileName, QString list, QString what);

  QString filePath() const;
  // The records, oldest first. A file that cannot be read or parsed, or that holds an
  // entry without a serial number, gives none and its reason in `error`; a missing file is
  // no error.
  QList<QJsonObject> records(QString* error = nullptr) const;
  // Replaces the record of the drive `record` names by its "serial", as the newest; false
  // when the file could not be written. An unreadable file is replaced.
  bool put(const QJsonObject& record) const;
  // Removes the drive's record; false when the file could not be written.
  bool remove(const QString& serial) const;
  // Replaces the whole list (none removes the file); false when it could not be written.
  bool replace(const QList<QJsonObject>& records) const;

  // The file's text form and its parser (for the file and its fuzz target;
  // Core/app/DriveRecordText.cpp): the records of `list`, or none and the reason in `error`
  // when the text is not such a file.
  static QByteArray text(const QList<QJsonObject>& records, const QString& list);
  static QList<QJsonObject> parse(const QByteArray& text, const QString& list, QString* error = nullptr);

 private:
  QList<QJsonObject> readLocked(QString* error) const;
  bool writeLocked(const QList<QJsonObject>& records) const;
  QList<QJsonObject> readForChange(bool* unreadable = nullptr) const;

  QString m_fileName;
  QString m_list;
  QString m_what;
};

}  // namespace qel::trestan
