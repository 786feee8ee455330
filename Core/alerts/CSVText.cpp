// The text form of the two CSV files of CSVReadWriter: no file access and no logging, so
// that the parsers can be fuzzed on their own.
#include "alerts/AlertNumbers.h"
#include "alerts/CSVReadWriter.h"

namespace qel::trestan {

namespace {

// Both widths include the leading version field. They must match the number of fields the writers
// below pass to csvLine, or the parsers would skip every record written.
constexpr int kHistoryFields = 9;
constexpr int kLastValuesFields = 10;
// Also serves as the "1" of the dismissable field in the history.
const QString kVersion1 = QStringLiteral("1");
const QString kVersion2 = QStringLiteral("2");

bool needsQuotes(const QString& field) {
  for (const QChar c : field)
    if (c == u',' || c == u'"' || c == u'\r' || c == u'\n') return true;
  return false;
}

QString decoded(const QByteArray& bytes) {
  QByteArray text = bytes;
  // A byte order mark must not become part of the first record's version field. Invalid UTF-8 does
  // not fail here: it decodes to replacement characters.
  if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);
  return QString::fromUtf8(text);
}

// The order is fixed, as parseLastValues reads the fields by index: version at 0, key at 1,
// read-only at 9. The CRC count at 4 is written although the parser ignores it, which keeps the
// record ten fields wide.
void appendValues(QString& text, const QString& version, const QString& key, const LastSmartValues& v) {
  text += CSVReadWriter::csvLine({version, key, QString::number(v.temperature), QString::number(v.outOfWarranty),
                                  QString::number(v.crcErrorCount), QString::number(v.unsafePowerLossCount),
                                  QString::number(v.lifeLeft), QString::number(v.spareBelowThreshold),
                                  QString::number(v.reliabilityDegraded), QString::number(v.readOnly)});
}

}  // namespace

QString CSVReadWriter::csvLine(const QStringList& fields) {
  QString line;
  for (qsizetype i = 0; i < fields.size(); ++i) {
    if (i) line += u',';
    const QString& f = fields.at(i);
    if (!needsQuotes(f)) {
      line += f;
      continue;
    }
    line += u'"';
    // The copy leaves the caller's field untouched. A field 2.5" SSD comes out as "2.5"" SSD".
    line += QString(f).replace(QStringLiteral("\""), QStringLiteral("\"\""));
    line += u'"';
  }
  line += u'\n';
  return line;
}

// Walks the text once with one character of lookahead: characters gather in `field`, a comma moves
// it to `fields`, and a line end outside quotes moves those to `records`.
QList<QStringList> CSVReadWriter::csvRecords(const QString& text, int* unterminated) {
  QList<QStringList> records;
  QStringList fields;
  QString field;
  bool inQuotes = false;
  // Tells a blank line, which gives no record, from a line holding just "", which gives a record
  // of one empty field.
  bool anything = false;  // the current record has begun
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text.at(i);
    if (inQuotes) {
      if (c == u'"') {
        // A doubled quote stands for one, and the extra step passes over its second half. A single
        // quote closes the quoted part; text after it up to the comma still joins the field.
        if (i + 1 < n && text.at(i + 1) == u'"') {
          field += u'"';
          ++i;
        } else {
          inQuotes = false;
        }
      } else {
        field += c;
      }
      // Inside quotes, commas and line ends are data and must not reach the separator tests below.
      continue;
    }
    if (c == u'"' && field.isEmpty()) {
      inQuotes = true;
      anything = true;
    } else if (c == u',') {
      fields << field;
      field.clear();
      anything = true;
    } else if (c == u'\n' || c == u'\r') {
      // CR LF is taken as one line end; a lone CR or a lone LF ends the record too.
      if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') ++i;
      if (anything || !field.isEmpty()) {
        fields << field;
        records << fields;
      }
      fields.clear();
      field.clear();
      anything = false;
    } else {
      field += c;
      anything = true;
    }
  }
  // An open quote takes in everything up to the end of the text, so at most one record is lost
  // this way and the records before it are kept. A last record without a line end still counts.
  if (inQuotes) {
    if (unterminated) ++*unterminated;
  } else if (anything || !field.isEmpty()) {
    fields << field;
    records << fields;
  }
  return records;
}

// ---------------------------------------------------------------- history

QByteArray CSVReadWriter::historyText(const QList<Alert>& alerts) {
  QString text;
  for (const Alert& a : alerts) {
    // Nine fields in the order in which parseHistory picks them by index.
    text += csvLine({kVersion1, QString::number(a.alertId()), QString::number(a.value()),
                     QString::number(AlertNumbers::timeStamp(a.dateTime())), a.model(), a.serial(),
                     QString::number(AlertNumbers::timeStamp(a.endDateTime())), a.isDismissable() ? kVersion1 : QStringLiteral("0"),
                     QString::number(a.category())});
  }
  return text.toUtf8();
}

void CSVReadWriter::parseHistory(const QByteArray& bytes, QList<Alert>& alerts, int* skipped) {
  int bad = 0;
  for (const QStringList& f : csvRecords(decoded(bytes), &bad)) {
    // value() gives an empty string when the record has a single field, where at() would be out of
    // range: the width is checked only on the next line.
    const int type = AlertNumbers::toInt(f.value(1));
    if (f.size() != kHistoryFields || !Alert::isValidType(type)) {
      ++bad;
      continue;
    }
    // Only the width and the type are checked; the dismissable flag is true for exactly "1" and
    // false for any other text.
    alerts << Alert(type, AlertNumbers::toInt(f.at(2)), AlertNumbers::toDateTime(f.at(3)), f.at(4), f.at(5),
                    AlertNumbers::toDateTime(f.at(6)), f.at(7) == kVersion1, AlertNumbers::toInt(f.at(8)));
  }
  // Adds to the caller's count, which must therefore be initialised; one counter can serve several
  // files.
  if (skipped) *skipped += bad;
}

// ---------------------------------------------------------------- last SMART values

QByteArray CSVReadWriter::lastValuesText(const LastSmartValuesFile& values) {
  QString text;
  // QMap iterates in key order, so equal contents give equal text.
  for (auto it = values.byKey.cbegin(); it != values.byKey.cend(); ++it)
    appendValues(text, kVersion2, it.key(), it.value());
  for (auto it = values.byLegacyKey.cbegin(); it != values.byLegacyKey.cend(); ++it)
    appendValues(text, kVersion1, it.key(), it.value());
  return text.toUtf8();
}

void CSVReadWriter::parseLastValues(const QByteArray& bytes, LastSmartValuesFile& values, int* skipped) {
  int bad = 0;
  for (const QStringList& f : csvRecords(decoded(bytes), &bad)) {
    if (f.size() != kLastValuesFields) {
      ++bad;
      continue;
    }
    LastSmartValues v;
    v.temperature = AlertNumbers::toInt(f.at(2));
    v.outOfWarranty = AlertNumbers::toInt(f.at(3));
    v.crcErrorCount = -1;  // see the header
    v.unsafePowerLossCount = AlertNumbers::toInt(f.at(5));
    v.lifeLeft = AlertNumbers::toInt(f.at(6));
    v.spareBelowThreshold = AlertNumbers::toInt(f.at(7));
    v.reliabilityDegraded = AlertNumbers::toInt(f.at(8));
    v.readOnly = AlertNumbers::toInt(f.at(9));
    // Version 2 records carry the drive key; anything else is a record of earlier files.
    if (f.at(0) == kVersion2)
      values.byKey.insert(f.at(1), v);
    else
      values.byLegacyKey.insert(f.at(1), v);
  }
  if (skipped) *skipped += bad;
}

}  // namespace qel::trestan
