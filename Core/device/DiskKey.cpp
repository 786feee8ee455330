/*
 * Turns a drive's disk number list or unique id into one integer, keeping the ids already numbered
 * in a process-wide table behind a mutex.
 */
#include "device/DiskKey.h"

#include <QHash>
#include <QMutex>
#include <QStringView>

namespace qel::trestan {

int DiskKey::of(const QString& diskNumbers, const QString& uniqueId) {
  bool isNumber = false;
  // "2,5" gives 2; without a comma indexOf returns -1, and left(-1) keeps the whole text.
  const int first = QStringView(diskNumbers).left(diskNumbers.indexOf(QLatin1Char(','))).toInt(&isNumber);
  if (isNumber && first >= 0 && first < kFirstUnnumbered) return first;

  static QMutex mutex;
  static QHash<QString, int> unnumbered;
  QMutexLocker lock(&mutex);
  const auto found = unnumbered.constFind(uniqueId);
  if (found != unnumbered.constEnd()) return *found;
  // Entries are never removed, so the size before the insert is an unused offset.
  const int key = kFirstUnnumbered + static_cast<int>(unnumbered.size());
  unnumbered.insert(uniqueId, key);
  return key;
}

}  // namespace qel::trestan
