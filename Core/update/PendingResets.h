#pragma once
// The firmware updates a drive holds and waits to run until its reset, kept in a small file
// of the application-data folder ("pending-resets.json") from the moment the drive took the
// update until it runs another revision than the one it ran then. A program that ends (or
// is killed) before the reset leaves the entry behind, and the next start shows the update
// as waiting for its reset instead of offering it again. The core reads the file once the
// initial scan has ended, and again for each drive that arrives later, and tells the
// firmware page of each update still waiting (pendingResetFound).
#include <QDateTime>
#include <QList>
#include <QString>

namespace qel::trestan {

class PendingResets {
 public:
  struct Entry {
    QString serial;
    QString model;
    QString from;   // the revision the drive ran when it took the update
    QString to;     // the version of the image it took; empty when the image names none
    int reset = 0;  // the reset it waits for (ResetKind)
    QDateTime committed;  // UTC
    int powerCycles = -1;  // the drive's power-on count then; -1 when it reports none
  };

  static QString filePath();
  // Adds (or replaces) the drive's entry; false when the file could not be written.
  static bool add(const Entry& entry);
  // Removes the drive's entry (the file goes with the last one); false when it could not be
  // written.
  static bool remove(const QString& serial);
  // The entries, oldest first. A file that cannot be read or parsed gives none and its
  // reason in `error`; a missing file is no error.
  static QList<Entry> entries(QString* error = nullptr);
  // The drive's entry, if there is one.
  static bool find(const QString& serial, Entry* entry);
  // Whether the reset is still owed by a drive that now runs `revision` and counts
  // `powerCycles` power-ons (-1: unknown): it runs the revision it ran when it took the
  // update and has not been switched off and on since. Another revision means the reset
  // (or another update) has happened; a power cycle that left the old revision running
  // means the drive no longer holds the image for a reset.
  static bool stillWaits(const Entry& entry, const QString& revision, int powerCycles) {
    if (revision != entry.from) return false;
    return entry.powerCycles < 0 || powerCycles < 0 || powerCycles <= entry.powerCycles;
  }
};

}  // namespace qel::trestan
