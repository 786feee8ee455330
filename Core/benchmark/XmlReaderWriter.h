#pragma once
#include <QMap>
#include <QString>

#include "benchmark/BenchmarkResult.h"
#include "app/ErrorCondition.h"

namespace qel::trestan {

// Reads and writes the program's XML files whole; keeps no state.
class XmlReaderWriter {
 public:
  // The benchmark results file ("benchmark_results" with one "drive" per key). The map is
  // emptied first. A missing file is the normal state before the first benchmark:
  // success with an empty map. A file that is there but cannot be opened is an error of
  // the QFileError category, so that nobody takes it for empty and writes over it. A file
  // that is not XML gives 36; a drive lacking one of its values gives 17, with the drives
  // before it kept.
  static ErrorCondition readBenchmarkResults(QMap<QString, BenchmarkResult>& results, const QString& fileName);
  // Writes to a new file beside the old one and puts it in place only when all of it was
  // written, so a failure leaves the old file as it was. Failures come back in the
  // QFileError category.
  static ErrorCondition writeBenchmarkResults(const QMap<QString, BenchmarkResult>& results, const QString& fileName);
};

}  // namespace qel::trestan
