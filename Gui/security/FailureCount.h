#pragma once
// Failed attempts per drive serial number, as the TCG and NVMe password pages keep them:
// an entry exists only for a drive whose arrival the page saw; counting moves the entry to
// the front of its list.
#include <QList>
#include <QString>

namespace qel::trestan {

struct FailureCount {
  QString serialNumber;
  int count = 0;
};

namespace failures {

// The count of the last entry of the drive; 0 without one.
inline int count(const QList<FailureCount>& list, const QString& serial) {
  int n = 0;
  for (const FailureCount& f : list)
    if (f.serialNumber == serial) n = f.count;
  return n;
}

// Moves the drive's entry to the front with `value(old count)`; nothing without an entry.
template <typename Change>
void update(QList<FailureCount>& list, const QString& serial, Change value) {
  for (int i = 0; i < list.size(); ++i) {
    if (list[i].serialNumber != serial) continue;
    FailureCount entry = list.takeAt(i);
    entry.count = value(entry.count);
    list.prepend(entry);
    return;
  }
}
inline void add(QList<FailureCount>& list, const QString& serial) {
  update(list, serial, [](int n) { return n + 1; });
}
inline void reset(QList<FailureCount>& list, const QString& serial) {
  update(list, serial, [](int) { return 0; });
}
inline void drop(QList<FailureCount>& list, const QString& serial) {
  list.removeIf([&](const FailureCount& f) { return f.serialNumber == serial; });
}
// A drive arrived: its count starts at 0.
inline void arrive(QList<FailureCount>& list, const QString& serial) {
  drop(list, serial);
  list.append(FailureCount{serial, 0});
}

}  // namespace failures
}  // namespace qel::trestan
