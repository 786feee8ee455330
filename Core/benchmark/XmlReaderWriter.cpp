/*
 * Moves the map of stored benchmark results between memory and its file, leaving the text form to
 * benchmarkResultsText and parseBenchmarkResults. Reading loads the whole file before parsing it;
 * writing builds the whole text before the file is opened. Failures go back to the caller by
 * origin: file errors in the QFileError category, parser codes in the application's own.
 */
#include "benchmark/XmlReaderWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "app/ErrorCategories.h"
#include "app/LogStream.h"

namespace qel::trestan {

namespace {

constexpr int kInvalidFile = 36;

ErrorCondition writeFailure(const QString& fileName, const QFileDevice& file) {
  LogStream(3) << "Failed to write benchmark results to " << fileName << ", " << file.errorString() << "\n";
  // A short write can leave the device reporting NoError, so WriteError stands in and a failure
  // never carries the code for no error.
  const int code = file.error() == QFileDevice::NoError ? QFileDevice::WriteError : file.error();
  return ErrorCondition(code, QFileErrorCategory());
}

}  // namespace

ErrorCondition XmlReaderWriter::readBenchmarkResults(QMap<QString, StoredBenchmarkResult>& results, const QString& fileName) {
  results.clear();
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    LogStream(3) << "No saved benchmark results in " << fileName << ", " << file.errorString() << "\n";
    // The existence test runs only after a failed open, to tell a missing file from one that
    // cannot be opened.
    if (!QFileInfo::exists(fileName)) return noError();
    return ErrorCondition(file.error(), QFileErrorCategory());
  }
  QString fault;
  const int code = parseBenchmarkResults(file.readAll(), results, &fault);
  if (code == 0) return noError();
  // Only a file that does not parse is logged; a drive that lacks a value ends the read at once.
  if (code == kInvalidFile)
    LogStream(3) << "Failed to read benchmark results from " << fileName << ", " << fault << "\n";
  return ErrorCondition(code, TrestanCategory());
}

ErrorCondition XmlReaderWriter::writeBenchmarkResults(const QMap<QString, StoredBenchmarkResult>& results,
                                                      const QString& fileName) {
  const QByteArray text = benchmarkResultsText(results);
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return writeFailure(fileName, file);
  if (file.write(text) != text.size() || !file.commit()) return writeFailure(fileName, file);
  return noError();
}

}  // namespace qel::trestan
