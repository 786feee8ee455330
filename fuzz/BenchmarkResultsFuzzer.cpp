// The stored benchmark results ("benchmark_results.xml" of the data folder) as the program
// reads them: whatever the file holds, the reader answers without a fault, and what it read
// is written and read back: one round may settle what XML itself normalises (line ends,
// blanks of attributes), a second changes nothing more.
#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzedDrive.h"
#include "Harness.h"
#include "benchmark/XmlReaderWriter.h"

using namespace qel::trestan;

namespace {

using Results = QMap<QString, StoredBenchmarkResult>;

// Written and read back: the program must read what it writes.
Results RoundTrip(const Results& results) {
  Results back;
  if (XmlReaderWriter::parseBenchmarkResults(XmlReaderWriter::benchmarkResultsText(results), back) != 0) std::abort();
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

void Seed(const std::filesystem::path& dir, const std::string& name, const QByteArray& text) {
  fuzzing::WriteSeed(dir, name, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

namespace fuzzing {

void WriteSeeds(const std::filesystem::path& dir) {
  Results results;
  results.insert(QStringLiteral("QEL SSD 1TB|SIM0001"),
                 Result(3500000000ull, "\\\\.\\PhysicalDrive1", "D:\\", 1760000000000));
  results.insert(QStringLiteral("Model \"quoted\" & <tagged>|S/N 2"),
                 Result(550000000ull, "\\\\?\\scsi#disk&ven_qel", "E:\\Bench mark\\", 0));
  Seed(dir, "written", XmlReaderWriter::benchmarkResultsText(results));
  Seed(dir, "no-drives", "<?xml version=\"1.0\"?>\n<benchmark_results version=\"1\"/>\n");
  Seed(dir, "missing-value",
       "<benchmark_results><drive id=\"a\"><seqRead>1</seqRead></drive><drive id=\"b\"/></benchmark_results>");
  Seed(dir, "odd-values",
       "<benchmark_results><drive id=\"a&#10;b\"><seqRead>-1</seqRead><seqWrite>18446744073709551616</seqWrite>"
       "<ranRead> 7</ranRead><ranWrite>0x10</ranWrite><ranReadIops/><ranWriteIops>1e9</ranWriteIops>"
       "<latMin>1</latMin><latAvg>2</latAvg><devicePath>&#13;<![CDATA[x]]></devicePath><volumePath/>"
       "<timestamp>9223372036854775807</timestamp></drive></benchmark_results>");
  Seed(dir, "cut-short", "<benchmark_results><drive id=\"a\"><seqRead>1</seq");
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Results first;
  const int code =
      XmlReaderWriter::parseBenchmarkResults(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), first);
  if (code != 0 && code != 17 && code != 36) std::abort();
  if (code != 0) return 0;
  const Results second = RoundTrip(first);
  if (second.size() != first.size()) std::abort();
  if (RoundTrip(second) != second) std::abort();
  return 0;
}
