/*
 * Moves the two CSV files between disk and memory and leaves the format to the text functions and
 * parsers of the same class. A read takes the whole file as bytes and hands them to a parser; a
 * full write builds the whole text first and passes it to AlertFileWriter. The history append
 * alone opens its file for writing here, so adding one alert does not rewrite the rest.
 */
#include "alerts/CSVReadWriter.h"

#include <QFile>

#include "alerts/AlertFileWriter.h"
#include "app/ErrorCategories.h"
#include "app/LogStream.h"

// The text form and the parsers are in CSVText.cpp.

namespace qel::trestan {

namespace {

// The file's bytes; false when it is missing (the first start) or cannot be opened.
bool readWhole(const QString& path, QByteArray& out, const char* what) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    LogStream(3) << what << path << ", " << file.errorString() << "\n";
    return false;
  }
  out = file.readAll();
  return true;
}

}  // namespace

ErrorCondition CSVReadWriter::readHistoricalAlerts(QList<Alert>& alerts, const QString& path, int* skipped) {
  QByteArray bytes;
  if (readWhole(path, bytes, "No saved historical alerts in file ")) parseHistory(bytes, alerts, skipped);
  return noError();
}

ErrorCondition CSVReadWriter::writeHistoricalAlerts(const QList<Alert>& alerts, const QString& path) {
  return AlertFileWriter::write(path, historyText(alerts), "Failed to write historical alerts to file ");
}

ErrorCondition CSVReadWriter::appendHistoricalAlert(const Alert& alert, const QString& path) {
  QFile file(path);
  // ReadWrite because the last byte is read back below; Append puts the new record at the end.
  if (!file.open(QIODevice::ReadWrite | QIODevice::Append)) {
    LogStream(3) << "Failed to write historical alert to file " << path << ", " << file.errorString() << "\n";
    return ErrorCondition(file.error(), QFileErrorCategory());
  }
  QByteArray line = historyText({alert});
  // An empty or new file has no last byte to look at, and its size minus one would be no valid
  // position.
  if (file.size() > 0 && file.seek(file.size() - 1)) {
    char last = 0;
    if (file.getChar(&last) && last != '\n') line.prepend('\n');
  }
  file.seek(file.size());
  // QFile buffers writes, so a full disk may show only at the flush; both results are needed
  // before success is reported.
  if (file.write(line) != line.size() || !file.flush()) {
    LogStream(3) << "Failed to write historical alert to file " << path << ", " << file.errorString() << "\n";
    return ErrorCondition(file.error(), QFileErrorCategory());
  }
  return noError();
}

ErrorCondition CSVReadWriter::readLastSmartValues(LastSmartValuesFile& values, const QString& path, int* skipped) {
  QByteArray bytes;
  if (readWhole(path, bytes, "No saved SMART values in file ")) parseLastValues(bytes, values, skipped);
  return noError();
}

ErrorCondition CSVReadWriter::writeLastSmartValues(const LastSmartValuesFile& values, const QString& path) {
  return AlertFileWriter::write(path, lastValuesText(values), "Failed to write to smart values to file ");
}

}  // namespace qel::trestan
