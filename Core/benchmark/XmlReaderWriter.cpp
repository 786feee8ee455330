#include "benchmark/XmlReaderWriter.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include "app/ErrorCategories.h"
#include "app/LogStream.h"

namespace qel::trestan {

namespace {

namespace Tag {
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

constexpr int kFailedToReadFile = 17;
constexpr int kInvalidFile = 36;

// The numeric children of a drive, in file order.
struct NumberField {
  const QString& tag;
  uint64_t BenchmarkResult::*member;
};
const NumberField kNumbers[] = {
    {Tag::kSeqRead, &BenchmarkResult::seqRead},         {Tag::kSeqWrite, &BenchmarkResult::seqWrite},
    {Tag::kRanRead, &BenchmarkResult::ranRead},         {Tag::kRanWrite, &BenchmarkResult::ranWrite},
    {Tag::kRanReadIops, &BenchmarkResult::ranReadIops}, {Tag::kRanWriteIops, &BenchmarkResult::ranWriteIops},
    {Tag::kLatMin, &BenchmarkResult::latMin},           {Tag::kLatAvg, &BenchmarkResult::latAvg},
};

uint64_t toNumber(const QString& text) { return text.toULongLong(nullptr, 10); }

void appendText(QDomDocument& doc, QDomElement& parent, const QString& tag, const QString& text) {
  QDomElement e = doc.createElement(tag);
  e.appendChild(doc.createTextNode(text));
  parent.appendChild(e);
}

// One "drive" element; false when a child is missing.
bool readDrive(const QDomElement& drive, StoredBenchmarkResult& r) {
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

QDomDocument buildDocument(const QMap<QString, StoredBenchmarkResult>& results) {
  QDomDocument doc;
  doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\"")));
  QDomElement root = doc.createElement(Tag::kRoot);
  root.setAttribute(Tag::kVersion, 1.0);
  doc.appendChild(root);
  for (auto it = results.cbegin(); it != results.cend(); ++it) {
    const StoredBenchmarkResult& r = it.value();
    QDomElement drive = doc.createElement(Tag::kDrive);
    drive.setAttribute(Tag::kId, it.key());
    for (const NumberField& f : kNumbers) appendText(doc, drive, f.tag, QString::number(r.*f.member));
    appendText(doc, drive, Tag::kDevicePath, r.devicePath);
    appendText(doc, drive, Tag::kVolumePath, r.volumePath);
    appendText(doc, drive, Tag::kTimestamp, QString::number(r.timestamp.isValid() ? r.timestamp.toMSecsSinceEpoch() : 0));
    root.appendChild(drive);
  }
  return doc;
}

ErrorCondition writeFailure(const QString& fileName, const QFileDevice& file) {
  LogStream(3) << "Failed to write benchmark results to " << fileName << ", " << file.errorString() << "\n";
  const int code = file.error() == QFileDevice::NoError ? QFileDevice::WriteError : file.error();
  return ErrorCondition(code, QFileErrorCategory());
}

}  // namespace

ErrorCondition XmlReaderWriter::readBenchmarkResults(QMap<QString, StoredBenchmarkResult>& results, const QString& fileName) {
  results.clear();
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    LogStream(3) << "No saved benchmark results in " << fileName << ", " << file.errorString() << "\n";
    if (!QFileInfo::exists(fileName)) return noError();
    return ErrorCondition(file.error(), QFileErrorCategory());
  }
  QDomDocument doc;
  QString message;
  int line = 0;
  if (!doc.setContent(&file, &message, &line)) {
    LogStream(3) << "Failed to read benchmark results from " << fileName << ", " << message << " at line " << line
                 << "\n";
    return ErrorCondition(kInvalidFile, TrestanCategory());
  }
  QDomNode rootNode = doc.namedItem(Tag::kRoot);
  if (rootNode.isNull() || !rootNode.isElement()) return noError();
  for (QDomElement drive = rootNode.firstChildElement(Tag::kDrive); !drive.isNull();
       drive = drive.nextSiblingElement(Tag::kDrive)) {
    StoredBenchmarkResult r;
    if (!readDrive(drive, r)) return ErrorCondition(kFailedToReadFile, TrestanCategory());
    results.insert(drive.attribute(Tag::kId), r);
  }
  return noError();
}

ErrorCondition XmlReaderWriter::writeBenchmarkResults(const QMap<QString, StoredBenchmarkResult>& results,
                                                      const QString& fileName) {
  const QDomDocument doc = buildDocument(results);
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return writeFailure(fileName, file);
  QTextStream stream(&file);
  stream.setEncoding(QStringConverter::Utf8);
  doc.save(stream, 2);
  stream.flush();
  if (stream.status() != QTextStream::Ok || !file.commit()) return writeFailure(fileName, file);
  return noError();
}

}  // namespace qel::trestan
