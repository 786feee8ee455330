// Drive identity strings of any kind (control characters, lone surrogates, separators,
// repeated models and serials) on their way into the host report and the support package:
// every string reaches a report that Qt's XML writer writes without error and a reader
// takes back as it was given (escaped), and every drive gets an entry name of its own that
// cannot leave the archive.
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzedDrive.h"
#include "Harness.h"
#include "report/ReportText.h"

using namespace qel::trestan;

namespace {

// The fields of the input: its first byte says how many (1 to 8), the rest are UTF-16 code
// units shared out evenly between them, so any code unit can be in any field.
std::vector<QString> Fields(const uint8_t* data, size_t size) {
  if (size == 0) return {};
  const size_t count = 1 + data[0] % 8;
  std::u16string units;
  for (size_t i = 1; i + 1 < size; i += 2) units.push_back(char16_t(data[i] | (data[i + 1] << 8)));
  std::vector<QString> fields;
  const size_t each = units.size() / count;
  for (size_t f = 0; f < count; ++f) {
    const size_t from = f * each, length = f + 1 == count ? units.size() - from : each;
    fields.push_back(QString::fromUtf16(units.data() + from, static_cast<qsizetype>(length)));
  }
  return fields;
}

// The characters of XML 1.0 (its Char production), over UTF-16.
bool XmlCanHold(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (QChar::isHighSurrogate(c)) {
      if (i + 1 >= text.size() || !QChar::isLowSurrogate(text[i + 1].unicode())) return false;
      ++i;
      continue;
    }
    if (QChar::isLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF) return false;
    if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') return false;
  }
  return true;
}

// Line ends as an XML reader hands them on: a carriage return, alone or before a line feed,
// is a line feed.
QString LineEnds(QString text) {
  return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

void Seed(const std::filesystem::path& dir, const std::string& name, unsigned char count, const std::u16string& text) {
  std::vector<uint8_t> bytes{count};
  for (char16_t c : text) {
    bytes.push_back(uint8_t(c));
    bytes.push_back(uint8_t(c >> 8));
  }
  fuzzing::WriteSeed(dir, name, bytes);
}

}  // namespace

namespace fuzzing {
void WriteSeeds(const std::filesystem::path& dir) {
  Seed(dir, "plain-drive", 1, u"VEDRIX-VANDERA QN7S1234567890");
  Seed(dir, "same-drive-twice", 3, u"QN7S1QN7S1");
  Seed(dir, "control-characters", 1, u"SER\x01IAL\x1B[2J\x7F");
  Seed(dir, "lone-surrogates", 1, u"\xD800x\xDC00\xFFFE\xFFFF");
  Seed(dir, "separators", 3, u"../..C:\\x*?<>|\"..");
}
}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<QString> fields = Fields(data, size);

  // The report: one row of cells, as the formatter writes drive strings.
  std::vector<QString> written;
  QString document;
  {
    QXmlStreamWriter writer(&document);
    writer.writeStartElement(QStringLiteral("table"));
    writer.writeStartElement(QStringLiteral("tr"));
    for (const QString& field : fields) {
      const QString safe = ReportText::xmlSafe(field);
      if (!XmlCanHold(safe)) __builtin_trap();
      if (XmlCanHold(field) && safe != field) __builtin_trap();  // nothing XML holds is changed
      written.push_back(safe);
      writer.writeTextElement(QStringLiteral("td"), safe);
    }
    writer.writeEndElement();
    writer.writeEndElement();
    if (writer.hasError()) __builtin_trap();
  }
  QXmlStreamReader reader(document);
  std::vector<QString> read;
  bool inCell = false;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && reader.name() == QLatin1String("td")) {
      read.emplace_back();
      inCell = true;
    } else if (reader.isEndElement()) {
      inCell = false;
    } else if (inCell && reader.isCharacters()) {
      read.back() += reader.text();
    }
  }
  if (reader.hasError() || read.size() != written.size()) __builtin_trap();
  for (size_t i = 0; i < read.size(); ++i)
    if (LineEnds(read[i]) != LineEnds(written[i])) __builtin_trap();

  // The package: each drive (model, serial) its own entry names, none leaving the archive.
  PackageEntryNames names;
  std::vector<QString> bases;
  for (size_t i = 0; i < fields.size(); i += 2) {
    const QString base = names.driveBase(fields[i], i + 1 < fields.size() ? fields[i + 1] : QString());
    for (const QChar c : base)
      if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("/\\:*?\"<>|").contains(c)) __builtin_trap();
    if (base.contains(QLatin1String(".."))) __builtin_trap();
    for (const QString& earlier : bases)
      if (earlier.toCaseFolded() == base.toCaseFolded()) __builtin_trap();
    bases.push_back(base);
  }
  return 0;
}
