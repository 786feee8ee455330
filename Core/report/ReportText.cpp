/*
 * Rewrites strings one UTF-16 unit at a time, replacing what the target cannot hold and copying
 * the rest, then builds entry names from the cleaned parts.
 */
#include "report/ReportText.h"

namespace qel::trestan {

namespace ReportText {

QString xmlSafe(const QString& text) {
  QString safe;
  safe.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    // A valid pair is copied whole and its low half stepped over; taken singly, both halves would
    // be escaped as unpaired.
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
      safe += text[i];
      safe += text[++i];
      continue;
    }
    const bool control = c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
    if (control) {
      safe += QString::asprintf("\\x%02X", unsigned(c));
    } else if (c == 0xFFFE || c == 0xFFFF || QChar::isSurrogate(c)) {
      safe += QString::asprintf("\\u%04X", unsigned(c));
    } else {
      safe += text[i];
    }
  }
  return safe;
}

QString safeNamePart(const QString& text) {
  QString safe;
  safe.reserve(text.size());
  for (const QChar c : text) {
    const bool unsafe = c.unicode() < 0x20 || c.unicode() == 0x7f || c == u'/' || c == u'\\' || c == u':' ||
                        c == u'*' || c == u'?' || c == u'"' || c == u'<' || c == u'>' || c == u'|';
    safe += unsafe ? QChar(u'_') : c;
  }
  // No separators are left, but a part made only of dots still means something to some
  // unpackers.
  safe.replace(QStringLiteral(".."), QStringLiteral("__"));
  return safe;
}

}  // namespace ReportText

QString PackageEntryNames::driveBase(const QString& model, const QString& serial) {
  const QString base = ReportText::safeNamePart(model) + QLatin1Char('_') + ReportText::safeNamePart(serial);
  QString name = base;
  // The whole candidate is tested each time, so a suffixed name cannot clash with one already
  // given. Three drives with model A and serial 1 get A_1, A_1_2 and A_1_3.
  for (int n = 2; m_used.contains(name.toCaseFolded()); ++n) name = base + QLatin1Char('_') + QString::number(n);
  m_used.insert(name.toCaseFolded());
  return name;
}

}  // namespace qel::trestan
