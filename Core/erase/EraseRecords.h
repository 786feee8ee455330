#pragma once
// The secure erases that may have left their password on a drive, kept in a small file of
// the application-data folder ("erase-in-progress.json") from just before an ATA erase sets
// its password until the drive no longer holds it. A crash or a kill during the erase
// leaves the entry behind, and the next start tells the user about the drive: the core
// checks the recorded drives once the initial scan has ended, and each one that arrives
// later (WorkItemInterruptedErase).
//
// The file holds no password: the erase's own password is the empty one, so an entry
// needs to say only which drive it concerns and since when.
#include <QDateTime>
#include <QList>
#include <QString>

namespace qel::trestan {

class EraseRecords {
 public:
  struct Entry {
    QString serial;
    QString model;
    QDateTime started;  // UTC
  };

  static QString filePath();
  // Adds (or renews) the drive's entry; false when the file could not be written.
  static bool add(const QString& serial, const QString& model);
  // Removes the drive's entry (the file goes with the last one); false when it could not be
  // written.
  static bool remove(const QString& serial);
  // The entries, oldest first. A file that cannot be read or parsed gives none and its
  // reason in `error` (logged by the caller); a missing file is no error.
  static QList<Entry> entries(QString* error = nullptr);
  static bool contains(const QString& serial);
  // Replaces every entry by those given (started now); none removes the file. For a file
  // that could not be read, once the drives have told what it should have held.
  static bool replace(const QList<Entry>& entries);
};

}  // namespace qel::trestan
