// The text form of the benchmark results file of XmlReaderWriter: no file access and no
// logging, so that the parser can be fuzzed on its own.
#include <QDomDocument>

#include "benchmark/XmlReaderWriter.h"

namespace qel::trestan {

namespace {

namespace Tag {
// The writer and the parser share these names. Renaming a child tag makes files already on disk
// fail with kFailedToReadFile, while renaming the root or drive tag makes them read as holding no
// drives.
const QString kRoot = QStringLiteral("benchmark_results");
const QString kDrive = QStringLiteral("drive");
const QString kId = QStringLiteral("id");
const QString kVersion = QStringLiteral("version");
const QString kSeqRead = QStringLiteral("seqRead");
const QString kSeqWrite = QStringLiteral("seqWrite");
const QString kRanRead = QStringLiteral("ranRead");
const QString kRanWrite = QStringLiteral("ranWrite");
const QString kRanReadIops = QStringLiteral("ranReadIops");
const QString kRanWriteIops = QStringLiteral("ranWriteIops");
const QString kLatMin = QStringLiteral("latMin");
const QString kLatAvg = QStringLiteral("latAvg");
const QString kDevicePath = QStringLiteral("devicePath");
const QString kVolumePath = QStringLiteral("volumePath");
const QString kTimestamp = QStringLiteral("timestamp");
}  // namespace Tag

// kFailedToReadFile means well-formed XML with an incomplete drive; kInvalidFile means the text
// did not parse as XML at all.
constexpr int kFailedToReadFile = 17;
constexpr int kInvalidFile = 36;

// The numeric children of a drive, in file order.
struct NumberField {
  const QString& tag;
  uint64_t BenchmarkResult::*member;
};
// Reading and writing both walk this table, so a new figure needs just a row and its tag. Each row
// is also a required child: a file written before the row was added no longer reads.
const NumberField kNumbers[] = {
    {Tag::kSeqRead, &BenchmarkResult::seqRead},         {Tag::kSeqWrite, &BenchmarkResult::seqWrite},
    {Tag::kRanRead, &BenchmarkResult::ranRead},         {Tag::kRanWrite, &BenchmarkResult::ranWrite},
    {Tag::kRanReadIops, &BenchmarkResult::ranReadIops}, {Tag::kRanWriteIops, &BenchmarkResult::ranWriteIops},
    {Tag::kLatMin, &BenchmarkResult::latMin},           {Tag::kLatAvg, &BenchmarkResult::latAvg},
};

// Text that is no decimal number, is negative or exceeds 64 bits gives 0 rather than an error.
uint64_t toNumber(const QString& text) { return text.toULongLong(nullptr, 10); }

void appendText(QDomDocument& doc, QDomElement& parent, const QString& tag, const QString& text) {
  QDomElement e = doc.createElement(tag);
  e.appendChild(doc.createTextNode(text));
  parent.appendChild(e);
}

// One "drive" element; false when a child is missing.
bool readDrive(const QDomElement& drive, StoredBenchmarkResult& r) {
  // Only an absent element counts as missing. An empty one passes with empty text, which a numeric
  // field then turns into 0. Of repeated children the first is used.
  auto child = [&](const QString& tag, QString& text) {
    QDomElement e = drive.firstChildElement(tag);
    if (e.isNull()) return false;
    text = e.text();
    return true;
  };
  QString text;
  for (const NumberField& f : kNumbers) {
    if (!child(f.tag, text)) return false;
    r.*f.member = toNumber(text);
  }
  if (!child(Tag::kDevicePath, r.devicePath) || !child(Tag::kVolumePath, r.volumePath) || !child(Tag::kTimestamp, text))
    return false;
  r.timestamp = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(toNumber(text)));
  return true;
}

// QMap iterates in key order, so the same results give the drives in the same order on each save.
QDomDocument buildDocument(const QMap<QString, StoredBenchmarkResult>& results) {
  QDomDocument doc;
  doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\"")));
  QDomElement root = doc.createElement(Tag::kRoot);
  // parseBenchmarkResults does not look at this attribute, so changing it does not keep older
  // readers out.
  root.setAttribute(Tag::kVersion, 1.0);
  doc.appendChild(root);
  for (auto it = results.cbegin(); it != results.cend(); ++it) {
    const StoredBenchmarkResult& r = it.value();
    QDomElement drive = doc.createElement(Tag::kDrive);
    drive.setAttribute(Tag::kId, it.key());
    for (const NumberField& f : kNumbers) appendText(doc, drive, f.tag, QString::number(r.*f.member));
    appendText(doc, drive, Tag::kDevicePath, r.devicePath);
    appendText(doc, drive, Tag::kVolumePath, r.volumePath);
    // Stored as milliseconds since the epoch. An invalid time is written as 0 and comes back as
    // the valid date 1970-01-01 UTC, not as an invalid one.
    appendText(doc, drive, Tag::kTimestamp, QString::number(r.timestamp.isValid() ? r.timestamp.toMSecsSinceEpoch() : 0));
    root.appendChild(drive);
  }
  return doc;
}

}  // namespace

QByteArray XmlReaderWriter::benchmarkResultsText(const QMap<QString, StoredBenchmarkResult>& results) {
  return buildDocument(results).toByteArray(2);
}

int XmlReaderWriter::parseBenchmarkResults(const QByteArray& text, QMap<QString, StoredBenchmarkResult>& results,
                                           QString* fault) {
  // Entries the caller had are dropped even when parsing then fails.
  results.clear();
  QDomDocument doc;
  QString message;
  int line = 0;
  if (!doc.setContent(text, &message, &line)) {
    // Only malformed XML fills fault; an incomplete drive is reported by its code alone.
    if (fault) *fault = message + QStringLiteral(" at line ") + QString::number(line);
    return kInvalidFile;
  }
  QDomNode rootNode = doc.namedItem(Tag::kRoot);
  // Well-formed XML with another root counts as success with no results.
  if (rootNode.isNull() || !rootNode.isElement()) return 0;
  for (QDomElement drive = rootNode.firstChildElement(Tag::kDrive); !drive.isNull();
       drive = drive.nextSiblingElement(Tag::kDrive)) {
    StoredBenchmarkResult r;
    // Parsing stops at the first incomplete drive, but the drives before it stay in results for
    // the caller to use.
    if (!readDrive(drive, r)) return kFailedToReadFile;
    // A repeated id replaces the earlier drive's entry.
    results.insert(drive.attribute(Tag::kId), r);
  }
  return 0;
}

}  // namespace qel::trestan
