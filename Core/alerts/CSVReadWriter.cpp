#include "alerts/CSVReadWriter.h"

#include <QFile>
#include <QFileInfo>

#include "alerts/AlertFileWriter.h"
#include "app/ErrorCategories.h"
#include "app/LogStream.h"

// The text form and the parsers are in CSVText.cpp.

namespace qel::trestan {

namespace {

// The file's bytes, or an error when it is there but cannot be read. Missing: true in
// `missing` and success.
ErrorCondition readWhole(const QString& path, QByteArray& out, bool& missing, const char* what) {
  QFile file(path);
  missing = false;
  if (!file.open(QIODevice::ReadOnly)) {
    LogStream(3) << what << path << ", " << file.errorString() << "\n";
    if (!QFileInfo::exists(path)) {
      missing = true;
      return noError();
    }
    return ErrorCondition(file.error(), QFileErrorCategory());
  }
  out = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    LogStream(1) << what << path << ", " << file.errorString() << "\n";
    return ErrorCondition(file.error(), QFileErrorCategory());
  }
  return noError();
}

}  // namespace

ErrorCondition CSVReadWriter::readHistoricalAlerts(QList<Alert>& alerts, const QString& path, int* skipped) {
  QByteArray bytes;
  bool missing = false;
  const ErrorCondition e = readWhole(path, bytes, missing, "No saved historical alerts in file ");
  if (!e.succeeded() || missing) return e;
  parseHistory(bytes, alerts, skipped);
  return noError();
}

ErrorCondition CSVReadWriter::writeHistoricalAlerts(const QList<Alert>& alerts, const QString& path) {
  return AlertFileWriter::write(path, historyText(alerts), "Failed to write historical alerts to file ");
}

ErrorCondition CSVReadWriter::appendHistoricalAlert(const Alert& alert, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite | QIODevice::Append)) {
    LogStream(1) << "Failed to write historical alert to file " << path << ", " << file.errorString() << "\n";
    return ErrorCondition(file.error(), QFileErrorCategory());
  }
  QByteArray line = historyText({alert});
  if (file.size() > 0 && file.seek(file.size() - 1)) {
    char last = 0;
    if (file.getChar(&last) && last != '\n') line.prepend('\n');
  }
  file.seek(file.size());
  if (file.write(line) != line.size() || !file.flush()) {
    LogStream(1) << "Failed to write historical alert to file " << path << ", " << file.errorString() << "\n";
    return ErrorCondition(file.error(), QFileErrorCategory());
  }
  return noError();
}

ErrorCondition CSVReadWriter::readLastSmartValues(LastSmartValuesFile& values, const QString& path, int* skipped) {
  QByteArray bytes;
  bool missing = false;
  const ErrorCondition e = readWhole(path, bytes, missing, "No saved SMART values in file ");
  if (!e.succeeded() || missing) return e;
  parseLastValues(bytes, values, skipped);
  return noError();
}

ErrorCondition CSVReadWriter::writeLastSmartValues(const LastSmartValuesFile& values, const QString& path) {
  return AlertFileWriter::write(path, lastValuesText(values), "Failed to write to smart values to file ");
}

}  // namespace qel::trestan
