// The active-alerts file of XmlReaderWriter; its text form is in AlertsXmlText.cpp.
#include <QFile>

#include "alerts/AlertFileWriter.h"
#include "app/ErrorCategories.h"
#include "app/LogStream.h"
#include "benchmark/XmlReaderWriter.h"

namespace qel::trestan {

namespace {
constexpr int kFailedToReadFile = 17;
}  // namespace

ErrorCondition XmlReaderWriter::readAlerts(QList<Alert>& alerts, const QString& path) {
  QFile file(path);
  // A file that is missing (the first start) or cannot be opened holds no saved alerts.
  if (!file.open(QIODevice::ReadOnly)) {
    LogStream(3) << "No saved alerts in file " << path << ", " << file.errorString() << "\n";
    return noError();
  }
  const QByteArray bytes = file.readAll();
  file.close();
  if (!parseAlerts(bytes, alerts)) return ErrorCondition(kFailedToReadFile, TrestanCategory());
  return noError();
}

ErrorCondition XmlReaderWriter::writeAlerts(const QList<Alert>& alerts, const QString& path, const QString& rootName) {
  return AlertFileWriter::write(path, alertsText(alerts, rootName), "Failed to write to alerts file ");
}

}  // namespace qel::trestan
