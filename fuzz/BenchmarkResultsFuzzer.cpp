// The stored benchmark results ("benchmark_results.xml" of the data folder) as the program
// reads them: whatever the file holds, the reader answers without a fault, and what it read
// is written and read back: one round may settle what XML itself normalises (line ends,
// blanks of attributes), a second changes nothing more.
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "FuzzedDrive.h"
#include "Harness.h"
#include "benchmark/XmlReaderWriter.h"

using namespace qel::trestan;

namespace {

using Results = QMap<QString, StoredBenchmarkResult>;

std::unique_ptr<QTemporaryDir> g_folder;

QString FilePath(const char* name) { return g_folder->filePath(QLatin1String(name)); }

bool WriteFile(const QString& path, const uint8_t* data, size_t size) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size);
}

// Written to the file and read back: must succeed.
Results RoundTrip(const Results& results) {
  const QString path = FilePath("again.xml");
  if (!XmlReaderWriter::writeBenchmarkResults(results, path).succeeded()) std::abort();
  Results back;
  if (!XmlReaderWriter::readBenchmarkResults(back, path).succeeded()) std::abort();
  return back;
}

StoredBenchmarkResult Result(uint64_t base, const char* device, const char* volume, qint64 at) {
  StoredBenchmarkResult r;
  r.seqRead = base;
  r.seqWrite = base / 2;
  r.ranRead = base / 3;
  r.ranWrite = base / 5;
  r.ranReadIops = 91000;
  r.ranWriteIops = 87000;
  r.latMin = 40;
  r.latAvg = 95;
  r.devicePath = QString::fromUtf8(device);
  r.volumePath = QString::fromUtf8(volume);
  r.timestamp = QDateTime::fromMSecsSinceEpoch(at);
  return r;
}

void SeedText(const std::filesystem::path& dir, const std::string& name, const QByteArray& text) {
  fuzzing::WriteSeed(dir, name, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

namespace fuzzing {

void Setup() {
  g_folder = std::make_unique<QTemporaryDir>();
  if (!g_folder->isValid()) std::abort();
}

void WriteSeeds(const std::filesystem::path& dir) {
  Setup();
  Results results;
  results.insert(QStringLiteral("QEL SSD 1TB|SIM0001"), Result(3500000000ull, "\\\\.\\PhysicalDrive1", "D:\\", 1760000000000));
  results.insert(QStringLiteral("Model \"quoted\" & <tagged>|S/N 2"),
                 Result(550000000ull, "\\\\?\\scsi#disk&ven_qel", "E:\\Bench mark\\", 0));
  const QString path = FilePath("written.xml");
  if (!XmlReaderWriter::writeBenchmarkResults(results, path).succeeded()) std::abort();
  QFile written(path);
  if (!written.open(QIODevice::ReadOnly)) std::abort();
  SeedText(dir, "written", written.readAll());
  SeedText(dir, "no-drives", "<?xml version=\"1.0\"?>\n<benchmark_results version=\"1\"/>\n");
  SeedText(dir, "missing-value",
           "<benchmark_results><drive id=\"a\"><seqRead>1</seqRead></drive><drive id=\"b\"/></benchmark_results>");
  SeedText(dir, "odd-numbers",
           "<benchmark_results><drive id=\"a&#10;b\"><seqRead>-1</seqRead><seqWrite>18446744073709551616</seqWrite>"
           "<ranRead> 7</ranRead><ranWrite>0x10</ranWrite><ranReadIops/><ranWriteIops>1e9</ranWriteIops>"
           "<latMin>1</latMin><latAvg>2</latAvg><devicePath>&#13;<![CDATA[x]]></devicePath><volumePath/>"
           "<timestamp>9223372036854775807</timestamp></drive></benchmark_results>");
  SeedText(dir, "cut-short", "<benchmark_results><drive id=\"a\"><seqRead>1</seq");
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = FilePath("benchmark_results.xml");
  if (!WriteFile(path, data, size)) std::abort();
  Results first;
  if (!XmlReaderWriter::readBenchmarkResults(first, path).succeeded()) return 0;
  const Results second = RoundTrip(first);
  if (second.size() != first.size()) std::abort();
  if (RoundTrip(second) != second) std::abort();
  return 0;
}
