#pragma once
// Drive strings on their way into the report and the support package: the text the XML
// writer can carry, and the unique, safe names of the package's entries. Apart from the
// formatter and the archive, so the fuzz target can drive them with any identity strings.
#include <QSet>
#include <QString>

namespace qel::trestan {

namespace ReportText {
// The text with every character that XML 1.0 cannot hold (control characters other than
// tab, line feed and carriage return, U+FFFE, U+FFFF, an unpaired surrogate) written as
// "\xHH" or "\uHHHH": Qt's XML writer would otherwise drop it and leave the document in
// error.
QString xmlSafe(const QString& text);
// A model or serial as part of an entry name: every character that a separator, a drive,
// a wildcard or a control character would be is "_", and ".." is "__".
QString safeNamePart(const QString& text);
}  // namespace ReportText

// The base names of the package's per-drive entries ("<model>_<serial>"), unique within
// one package: two drives that give the same model and serial (copies, or makers that
// leave the serial blank) get "_2", "_3"... after the repeated name. Compared without
// case, as the file systems that unpack the archive do.
class PackageEntryNames {
 public:
  QString driveBase(const QString& model, const QString& serial);

 private:
  QSet<QString> m_used;
};

}  // namespace qel::trestan
