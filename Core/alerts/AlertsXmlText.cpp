// The text form of the active-alerts file of XmlReaderWriter: no file access and no
// logging, so that the parser can be fuzzed on its own.
#include <QXmlStreamReader>

#include "alerts/AlertNumbers.h"
#include "benchmark/XmlReaderWriter.h"

namespace qel::trestan {

namespace {

namespace Tag {
const QString kAlertId = QStringLiteral("AlertId");
const QString kValue = QStringLiteral("Value");
const QString kDateTime = QStringLiteral("DateTime");
const QString kModel = QStringLiteral("Model");
const QString kSerial = QStringLiteral("Serial");
const QString kDismissable = QStringLiteral("Dismissable");
const QString kCategory = QStringLiteral("AlertCategory");
}  // namespace Tag

bool isXmlChar(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// Text content escaped so that the reader gets every character back: markup characters
// as entities, tab and line ends as character references (a parser would turn a bare
// carriage return into a line feed). Characters XML cannot hold at all (other control
// characters, unpaired surrogates) become U+FFFD.
QString escaped(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const char32_t c : text.toUcs4()) {
    switch (c) {
      case U'&': out += QStringLiteral("&amp;"); break;
      case U'<': out += QStringLiteral("&lt;"); break;
      case U'>': out += QStringLiteral("&gt;"); break;
      case U'"': out += QStringLiteral("&quot;"); break;
      case U'\t': out += QStringLiteral("&#9;"); break;
      case U'\n': out += QStringLiteral("&#10;"); break;
      case U'\r': out += QStringLiteral("&#13;"); break;
      default:
        if (isXmlChar(c))
          out += QString::fromUcs4(&c, 1);
        else
          out += QChar(0xFFFD);
    }
  }
  return out;
}

void appendChild(QString& text, const QString& tag, const QString& value) {
  text += QStringLiteral("  <") + tag + u'>' + escaped(value) + QStringLiteral("</") + tag + QStringLiteral(">\n");
}

// One alert element: its children by name, whatever their order.
bool readAlert(QXmlStreamReader& xml, Alert& out) {
  QString texts[7];
  bool seen[7] = {};
  const QString* tags[7] = {&Tag::kAlertId, &Tag::kValue,  &Tag::kDateTime, &Tag::kModel,
                            &Tag::kSerial,  &Tag::kDismissable, &Tag::kCategory};
  while (xml.readNextStartElement()) {
    int index = -1;
    for (int i = 0; i < 7; ++i)
      if (xml.name() == *tags[i]) index = i;
    if (index < 0 || seen[index]) {
      xml.skipCurrentElement();
      continue;
    }
    texts[index] = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    seen[index] = true;
  }
  if (xml.hasError()) return false;
  // A missing or unreadable type reads as 0, as every number of the file does.
  bool ok = false;
  int type = texts[0].trimmed().toInt(&ok, 10);
  if (!ok) type = 0;
  if (!Alert::isValidType(type)) return false;
  const QDateTime raised = AlertNumbers::toDateTime(texts[2].trimmed());
  out = Alert(type, AlertNumbers::toInt(texts[1].trimmed()), raised, texts[3], texts[4], raised,
              texts[5].trimmed() == QStringLiteral("1"), AlertNumbers::toInt(texts[6].trimmed()) != 0 ? 1 : 0);
  return true;
}

}  // namespace

QByteArray XmlReaderWriter::alertsText(const QList<Alert>& alerts, const QString& rootName) {
  QString text = QStringLiteral("<?xml version=\"1.0\"?>\n<") + rootName;
  if (alerts.isEmpty()) return (text + QStringLiteral(" version=\"1\"/>\n")).toUtf8();
  text += QStringLiteral(" version=\"1\">\n");
  for (const Alert& a : alerts) {
    const QString tag = AlertStringMapper::alertKey(a.alertId());
    text += QStringLiteral(" <") + tag + QStringLiteral(">\n");
    appendChild(text, Tag::kAlertId, QString::number(a.alertId()));
    appendChild(text, Tag::kValue, QString::number(a.value()));
    appendChild(text, Tag::kDateTime, QString::number(AlertNumbers::timeStamp(a.dateTime())));
    appendChild(text, Tag::kModel, a.model());
    appendChild(text, Tag::kSerial, a.serial());
    appendChild(text, Tag::kDismissable, a.isDismissable() ? QStringLiteral("1") : QStringLiteral("0"));
    appendChild(text, Tag::kCategory, a.category() != 0 ? QStringLiteral("1") : QStringLiteral("0"));
    text += QStringLiteral(" </") + tag + QStringLiteral(">\n");
  }
  text += QStringLiteral("</") + rootName + QStringLiteral(">\n");
  return text.toUtf8();
}

bool XmlReaderWriter::parseAlerts(const QByteArray& text, QList<Alert>& alerts, QString* fault) {
  QXmlStreamReader xml(text);
  if (!xml.readNextStartElement()) {
    if (fault) *fault = xml.hasError() ? xml.errorString() : QStringLiteral("no root element");
    return false;
  }
  // Every element of the root is an alert, whatever its name. A file that is not
  // well-formed adds none, not even those read before the fault.
  QList<Alert> read;
  while (xml.readNextStartElement()) {
    Alert alert;
    if (readAlert(xml, alert)) read << alert;
  }
  if (xml.hasError()) {
    if (fault) *fault = QStringLiteral("line ") + QString::number(xml.lineNumber()) + QStringLiteral(": ") + xml.errorString();
    return false;
  }
  for (const Alert& alert : read)
    if (!alerts.contains(alert)) alerts << alert;
  return true;
}

}  // namespace qel::trestan
