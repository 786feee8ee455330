#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include "alerts/Alert.h"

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
  static ErrorCondition readBenchmarkResults(QMap<QString, StoredBenchmarkResult>& results, const QString& fileName);
  // Writes to a new file beside the old one and puts it in place only when all of it was
  // written, so a failure leaves the old file as it was. Failures come back in the
  // QFileError category.
  static ErrorCondition writeBenchmarkResults(const QMap<QString, StoredBenchmarkResult>& results, const QString& fileName);
  // The benchmark results file's text form, and its parser (for the reader and its fuzz
  // target; Core/benchmark/BenchmarkResultsXmlText.cpp). The parser fills the map as
  // readBenchmarkResults does and answers its codes: 0, 36 or 17, with the parser's
  // message in `fault` (when given) for 36.
  static QByteArray benchmarkResultsText(const QMap<QString, StoredBenchmarkResult>& results);
  static int parseBenchmarkResults(const QByteArray& text, QMap<QString, StoredBenchmarkResult>& results,
                                   QString* fault = nullptr);

  // The active-alerts file (Core/alerts/AlertsXml.cpp). Appends the alerts of the file,
  // the first of equal ones only. A file that is missing or cannot be opened is success
  // with nothing read; a file that is not well-formed gives 17 and adds nothing. Children
  // are found by name; comments, other nodes and unknown elements are passed over; a
  // missing or unreadable type reads as 0, and an alert of an unknown type is skipped.
  static ErrorCondition readAlerts(QList<Alert>& alerts, const QString& path);
  // Writes the root element `rootName` with one element per alert, to a new file that
  // replaces the old one only when it is whole.
  static ErrorCondition writeAlerts(const QList<Alert>& alerts, const QString& path, const QString& rootName);

  // The file's text form, and its parser (for the reader and its fuzz target;
  // Core/alerts/AlertsXmlText.cpp). The parser appends as readAlerts does and answers
  // false, with what is wrong in `fault` when given, where readAlerts gives 17.
  static QByteArray alertsText(const QList<Alert>& alerts, const QString& rootName);
  static bool parseAlerts(const QByteArray& text, QList<Alert>& alerts, QString* fault = nullptr);
};

}  // namespace qel::trestan
