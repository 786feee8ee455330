/*
 * Joins model and serial into one escaped key, and takes such a key apart again to rebuild the
 * older unescaped form.
 */
#include "device/DriveKey.h"

// The key of a drive object is in DriveKeyOfDevice.cpp: this file needs nothing but Qt.

namespace qel::trestan {

namespace {

constexpr QChar kSeparator = u'/';
constexpr QChar kEscape = u'\\';

QString escaped(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    // "A/B" becomes "A\/B", so a bare separator in a key can only be the joint.
    if (c == kSeparator || c == kEscape) out += kEscape;
    out += c;
  }
  return out;
}

}  // namespace

QString DriveKey::of(const QString& model, const QString& serial) {
  return escaped(model) + kSeparator + escaped(serial);
}

QString DriveKey::legacyOf(const QString& key) {
  QString parts[2];
  int part = 0;
  for (qsizetype i = 0; i < key.size(); ++i) {
    const QChar c = key.at(i);
    if (c == kEscape) {
      // The character after an escape is taken literally; an escape at the very end has none, so
      // the text is rejected.
      if (++i == key.size()) return QString();
      parts[part] += key.at(i);
    } else if (c == kSeparator) {
      if (++part > 1) return QString();
    } else {
      parts[part] += c;
    }
  }
  return part == 1 ? legacy(parts[0], parts[1]) : QString();
}

}  // namespace qel::trestan
