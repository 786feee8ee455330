#pragma once
#include <QString>

namespace qel::trestan {

class Device;

// The text under which per-drive records are kept across runs (alerts, last SMART values,
// benchmark results): built from the drive's model and serial number so that it names the
// same drive in every run. Not the main window's DiskKey, which lives for one process.
//
// The model and the serial are joined by "/", with "\" and "/" inside each escaped by a
// "\", so two drives get the same key only when both their models and their serials are
// equal ("AB" + "C1" and "A" + "BC1" no longer meet).
class DriveKey {
 public:
  static QString of(const QString& model, const QString& serial);
  static QString of(const Device& device);

  // The key of earlier files: model and serial run together. Different drives may share
  // it; it is only used to read values stored under it.
  static QString legacy(const QString& model, const QString& serial) { return model + serial; }
  // The legacy key of a key made by of(); empty when the text is not such a key.
  static QString legacyOf(const QString& key);
};

}  // namespace qel::trestan
