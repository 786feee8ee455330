#pragma once
#include <QString>

namespace qel::trestan {

// The number under which the main window files a drive (its card, its selector entry).
// It is the drive's first OS disk number; a drive that has none (no namespace shown,
// only a device path) gets a number of its own above every disk number, kept for its
// unique id for the life of the process. Two drives never share a key.
class DiskKey {
 public:
  static int of(const QString& diskNumbers, const QString& uniqueId);

  // Keys from here on are not disk numbers.
  static constexpr int kFirstUnnumbered = 1 << 20;
};

}  // namespace qel::trestan
