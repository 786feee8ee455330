/*
 * Walks a Report in a fixed order and writes it as a document. ReportFormatter decides what
 * appears and in which order, and calls small steps such as subHeading(), beginTable() and
 * tableRow(); HTMLReportFormatter carries them out with an XML stream writer. The translate
 * member, set at the start of format(), steers labels, the date line and throughput figures. The
 * text grows in document, and endDocument() turns it into the UTF-8 bytes in documentBytes, which
 * are complete only once format() has returned.
 */
#include "report/ReportFormatter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include "app/ApplicationProperties.h"
#include "app/UnitFormats.h"
#include "report/Report.h"
#include "report/ReportKeys.h"
#include "report/ReportText.h"

namespace qel::trestan {

using namespace ReportKeys;

namespace {

// Translations are looked up under this context. With a name the translation files do not have,
// the lookup finds nothing and the English text comes back.
constexpr const char* kContext = "qel::trestan::Report";

QString str(const char* key) { return QString::fromLatin1(key); }

// The value under the key as text (numbers in decimal, booleans as true or false).
QString valueOf(const QVariantMap& map, const char* key, const QString& fallback = QString()) {
  const auto found = map.constFind(str(key));
  // The fallback stands in for a missing key only; a value that is present but empty stays empty.
  return found == map.cend() ? fallback : found->toString();
}

// Goes through the text form, so a missing key, text that is no number and a negative number all
// give 0.
qint64 numberOf(const QVariantMap& map, const char* key) {
  bool ok = false;
  const qulonglong value = valueOf(map, key).toULongLong(&ok);
  return ok ? static_cast<qint64>(value) : 0;
}

const QString kSpacer = QStringLiteral("    ");

}  // namespace

QString ReportFormatter::translated(const QString& text) const {
  if (!translate) return text;
  return QCoreApplication::translate(kContext, text.toUtf8().constData());
}

QString ReportFormatter::translated(const char* text) const {
  return translate ? QCoreApplication::translate(kContext, text) : QString::fromUtf8(text);
}

// Only the label is translated; the value must already be in its final form.
void ReportFormatter::labelledRow(const QString& label, const QString& value) {
  tableRow({translated(label), value});
}

ErrorCondition ReportFormatter::format(const Report& report, bool translateLabels) {
  // Set before anything is written, because translated() and the number formats read it. As it is
  // a member, one formatter can run only one format() at a time.
  translate = translateLabels;
  beginDocument();
  heading(appPropertyString(AppProperty::FULL_PRODUCT_NAME) + translated(" Host Report"));
  paragraph(appPropertyString(AppProperty::FULL_VERSION_INFO));

  // One reading of the clock for the date, the time and the UTC stamp, so a report made
  // at midnight does not mix two days.
  const QDateTime now = QDateTime::currentDateTime();
  QString dateLine = now.date().toString(Qt::TextDate) + QLatin1Char(' ') + now.time().toString(QStringLiteral("HH:mm:ss"));
  // The UTC stamp goes only into the untranslated report. At 00:30 local time two hours ahead of
  // UTC, the line shows the new day and the stamp 22:30 of the day before.
  if (!translate) dateLine += QStringLiteral(" [") + now.toUTC().toString(Qt::ISODate) + QStringLiteral(" ]");
  paragraph(dateLine);
  rule();

  subHeading(QStringLiteral("Host Overview"));
  hostTables(report);
  rule();

  subHeading(QStringLiteral("SSD Overview"));
  const QVariantMap ssds = report.ssds();
  // Drives come in the order of their map keys, not in the order they were added.
  for (auto it = ssds.cbegin(); it != ssds.cend(); ++it) {
    drive(it.value().toMap());
    rule();
  }

  subHeading(QStringLiteral("Third-party Devices Overview"));
  const QVariantMap others = report.thirdPartyDevices();
  if (others.isEmpty()) {
    beginTable();
    tableRow({translated("None")});
    endTable();
  } else {
    for (auto it = others.cbegin(); it != others.cend(); ++it) {
      const QVariantMap device = it.value().toMap();
      if (device.isEmpty()) continue;
      subHeading(translated("Drive ") + valueOf(device, kSsdKey));
      attributeTable(device);
    }
  }
  rule();

  subHeading(QStringLiteral("Active Alerts"));
  alertTable(report.activeAlerts(), false);
  subHeading(QStringLiteral("Alerts History"));
  alertTable(report.alertHistory(), true);
  rule();
  endDocument();
  return noError();
}

// Tables and rows come in alphabetical order of their keys. Machine Info and Network Info are
// skipped, so the computer name and the adapters' addresses stay in the report's map but are not
// printed here.
void ReportFormatter::hostTables(const Report& report) {
  const QVariantMap tables = report.hostInformation();
  for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
    const QString& name = it.key();
    if (name == QLatin1String("Machine Info") || name == QLatin1String("Network Info")) continue;
    subHeading(name);
    beginTable();
    // This value is a list with one map per processor, so each processor gets a table of its own
    // inside the outer one. Every beginTable() needs its endTable(), or later content lands in the
    // wrong element.
    if (name == QLatin1String("Processor Info")) {
      for (const QVariant& element : it.value().toList()) {
        if (!element.canConvert<QVariantMap>()) continue;
        const QVariantMap processor = element.toMap();
        beginTable();
        for (auto row = processor.cbegin(); row != processor.cend(); ++row) labelledRow(row.key(), row.value().toString());
        endTable();
      }
    } else {
      const QVariantMap table = it.value().toMap();
      for (auto row = table.cbegin(); row != table.cend(); ++row) labelledRow(row.key(), row.value().toString());
    }
    endTable();
  }
}

// The order of these calls is the order in the document. Each of them decides for itself whether
// it has anything to write.
void ReportFormatter::drive(const QVariantMap& drive) {
  if (drive.contains(str(kSsdKey))) subHeading(translated("Drive ") + valueOf(drive, kSsdKey));
  attributeTable(drive);
  smartTable(drive);
  volumeTable(drive);
  namespaceTable(drive);
  benchmarkTable(drive);
}

void ReportFormatter::attributeTable(const QVariantMap& drive) {
  const QVariantMap attributes = drive.value(str(kSsdAttributes)).toMap();
  // Returns before beginTable(), so that no empty table is left in the document.
  if (attributes.isEmpty()) return;
  beginTable();
  for (auto it = attributes.cbegin(); it != attributes.cend(); ++it) labelledRow(it.key(), it.value().toString());
  endTable();
}

void ReportFormatter::smartTable(const QVariantMap& drive) {
  const QVariantList rows = drive.value(str(kSmartData)).toList();
  if (rows.isEmpty()) return;
  subHeading(translated("SMART Table"));
  beginTable();
  tableRow({translated("ID"), translated("ATTRIBUTE"), translated("STATUS"), translated("VALUE"), translated("WORST"),
            translated("THRESHOLD"), translated("RAW")});
  // Missing numbers show as 0, while a missing name or raw value stays blank.
  const QString zero = QString::number(0);
  for (const QVariant& element : rows) {
    const QVariantMap row = element.toMap();
    // Three kinds of row: one without an ID becomes an empty row, ID -1 marks a row with only a
    // name and a raw value, which gets dashes in the other columns, and the rest show all seven
    // columns.
    if (!row.contains(str(kSmartId))) {
      tableRow({});
    } else if (row.value(str(kSmartId)).toInt() == -1) {
      const QString dash = QStringLiteral("-");
      tableRow({dash, valueOf(row, kSmartName), dash, dash, dash, dash, valueOf(row, kSmartRaw)});
    } else {
      tableRow({valueOf(row, kSmartId, zero), valueOf(row, kSmartName), valueOf(row, kSmartFlags, zero),
                valueOf(row, kSmartValue, zero), valueOf(row, kSmartWorst, zero), valueOf(row, kSmartThreshold, zero),
                valueOf(row, kSmartRaw)});
    }
  }
  endTable();
}

void ReportFormatter::volumeTable(const QVariantMap& drive) {
  // No key means no section at all, while an empty list gives the section with "None". addSsd()
  // always stores the key.
  if (!drive.contains(str(kVolumes))) return;
  const QVariantList volumes = drive.value(str(kVolumes)).toList();
  subHeading(translated("Volumes"));
  beginTable();
  if (volumes.isEmpty()) {
    tableRow({translated("None")});
  } else {
    // The trailing spaces are part of the lookup text, so trimming them here would make the
    // translation miss.
    tableRow({translated("MOUNT POINT       "), translated("TYPE       "), translated("ID                "),
              translated("FREE SPACE       "), translated("TOTAL CAPACITY       ")});
    for (const QVariant& element : volumes) {
      const QVariantMap volume = element.toMap();
      tableRow({valueOf(volume, kMountPoint), valueOf(volume, kType), valueOf(volume, kId), valueOf(volume, kFreeSpace),
                valueOf(volume, kTotalSpace)});
    }
  }
  endTable();
}

void ReportFormatter::namespaceTable(const QVariantMap& drive) {
  const QVariantList namespaces = drive.value(str(kNamespaces)).toList();
  if (namespaces.isEmpty()) return;
  // One list of keys drives both the header and the cells, so the columns cannot drift apart; a
  // new column needs only its key here. The headers are looked up with the spacer appended.
  static const char* const kColumns[] = {kNsid,       kAttached,  kEuid,     kLbaf,       kBlockCount,      kBlockSize,
                                         kBlockUtilisation, kDriveName, kPiType, kPiLocation, kMetadataLocation};
  subHeading(translated("Namespaces"));
  beginTable();
  QStringList header;
  for (const char* column : kColumns) header << translated(str(column) + kSpacer);
  tableRow(header);
  for (const QVariant& element : namespaces) {
    const QVariantMap ns = element.toMap();
    QStringList cells;
    for (const char* column : kColumns) cells << valueOf(ns, column);
    tableRow(cells);
  }
  endTable();
}

// The two IOPS values in the stored result get no row here.
void ReportFormatter::benchmarkTable(const QVariantMap& drive) {
  const QVariantMap result = drive.value(str(kBenchmarkResult)).toMap();
  if (result.isEmpty()) return;
  subHeading(QStringLiteral("Benchmark Result"));
  beginTable();
  labelledRow(str(kBenchDevicePath), valueOf(result, kBenchDevicePath));
  labelledRow(str(kBenchVolumePath), valueOf(result, kBenchVolumePath));
  labelledRow(str(kBenchTimestamp), valueOf(result, kBenchTimestamp));
  // Translated reports use the user's number format; the stored one the fixed English one.
  for (const char* key : {kSeqRead, kSeqWrite, kRanRead, kRanWrite})
    labelledRow(str(key), formatThroughput(numberOf(result, key), translate));
  for (const char* key : {kLatMin, kLatAvg}) labelledRow(str(key), formatLatency(numberOf(result, key)));
  endTable();
}

// Header and rows must keep the same number of cells, spacers included: nine without the action
// column, eleven with it.
void ReportFormatter::alertTable(const QVariantList& alerts, bool withAction) {
  beginTable();
  if (alerts.isEmpty()) {
    tableRow({translated("None")});
  } else {
    QStringList header{translated("DRIVE"), translated(kSpacer), translated("SERIAL"), translated(kSpacer),
                       translated("TIME"),  translated(kSpacer), translated("TYPE"),   translated(kSpacer),
                       translated("ALERT")};
    if (withAction) header << translated(kSpacer) << translated("ACTION");
    tableRow(header);
    for (const QVariant& element : alerts) {
      const QVariantMap alert = element.toMap();
      QStringList cells{valueOf(alert, kModel), kSpacer, valueOf(alert, kSerial), kSpacer, valueOf(alert, kDateTime),
                        kSpacer, valueOf(alert, kGroup), kSpacer, valueOf(alert, kDescription)};
      if (withAction) cells << kSpacer << valueOf(alert, kAction);
      tableRow(cells);
    }
  }
  endTable();
}

// ---------------------------------------------------------------- HTML

HTMLReportFormatter::HTMLReportFormatter() : writer(&document) { writer.setAutoFormatting(false); }

HTMLReportFormatter::~HTMLReportFormatter() = default;

void HTMLReportFormatter::beginDocument() {
  // The writer appends to this string, so it is emptied first; otherwise a second format() would
  // add its document to the first.
  document.clear();
  writer.writeStartElement(QStringLiteral("html"));
  writer.writeStartElement(QStringLiteral("head"));
  // Written as an element of its own (closed), so the document stays well-formed.
  writer.writeEmptyElement(QStringLiteral("meta"));
  writer.writeAttribute(QStringLiteral("http-equiv"), QStringLiteral("Content-Type"));
  writer.writeAttribute(QStringLiteral("content"), QStringLiteral("text/html;charset=utf-8"));
  writer.writeStartElement(QStringLiteral("style"));
  writer.writeCharacters(QStringLiteral("h3, h4, p, td {font-family: "));
  // The quotes go into the string directly because writeCharacters() would escape them as an
  // entity, which HTML does not decode inside a style element. The text written before them has
  // already closed the style start tag, so they land in its content.
  document.append(QLatin1Char('"'));
  writer.writeCharacters(QStringLiteral("NotoSansCJKsc-Regular"));
  document.append(QLatin1Char('"'));
  // pre-wrap keeps runs of spaces visible, on which the spacer cells and padded headers depend.
  writer.writeCharacters(QStringLiteral("; white-space: pre-wrap}"));
  writer.writeEndElement();  // style
  writer.writeEndElement();  // head
  writer.writeStartElement(QStringLiteral("body"));
}

// An element with its text and an explicit end tag, also when the text is empty: an HTML
// reader would keep "<td/>" or "<h4/>" open over what follows.
void HTMLReportFormatter::element(const QString& name, const QString& text) {
  writer.writeStartElement(name);
  // Drive strings may hold characters XML cannot: the writer would drop them silently.
  writer.writeCharacters(ReportText::xmlSafe(text));
  writer.writeEndElement();
}

void HTMLReportFormatter::heading(const QString& text) { element(QStringLiteral("h3"), text); }

// Translates by itself, unlike heading() and paragraph(), so callers may pass plain English. A
// text that was translated before is looked up again and comes back unchanged unless it has an
// entry of its own.
void HTMLReportFormatter::subHeading(const QString& text) {
  element(QStringLiteral("h4"), translated(text));
}

void HTMLReportFormatter::paragraph(const QString& text) { element(QStringLiteral("p"), text); }

void HTMLReportFormatter::rule() { element(QStringLiteral("hr"), QString()); }

void HTMLReportFormatter::beginTable() { writer.writeStartElement(QStringLiteral("table")); }

// An empty list is allowed and gives a row without cells, which smartTable() uses.
void HTMLReportFormatter::tableRow(const QStringList& cells) {
  writer.writeStartElement(QStringLiteral("tr"));
  for (const QString& cell : cells) element(QStringLiteral("td"), cell);
  // An explicit end tag also for an empty row: "<tr/>" would stay open in an HTML reader.
  writer.writeCharacters(QString());
  writer.writeEndElement();
}

// Closes whichever element was opened last, so everything opened inside the table must be closed
// by then.
void HTMLReportFormatter::endTable() { writer.writeEndElement(); }

// The encoding must match the charset named in the meta element that beginDocument() writes.
void HTMLReportFormatter::endDocument() {
  writer.writeEndElement();  // body
  writer.writeEndElement();  // html
  documentBytes.clear();
  documentBytes.append(document.toUtf8());
}

}  // namespace qel::trestan
