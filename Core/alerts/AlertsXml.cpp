// The active-alerts file of XmlReaderWriter; its text form is in AlertsXmlText.cpp.
#include <QFile>
#include <QFileInfo>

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
  if (!file.open(QIODevice::ReadOnly)) {
    LogStream(3) << "No saved alerts in file " << path << ", " << file.errorString() << "\n";
    if (!QFileInfo::exists(path)) return noError();
    return ErrorCondition(file.error(), QFileErrorCategory());
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    LogStream(1) << "Failed to read alerts file " << path << ", " << file.errorString() << "\n";
    return ErrorCondition(file.error(), QFileErrorCategory());
  }
  QString fault;
  if (!parseAlerts(bytes, alerts, &fault)) {
    LogStream(1) << "Alerts file " << path << " damaged: " << fault << "\n";
    return ErrorCondition(kFailedToReadFile, TrestanCategory());
  }
  return noError();
}

ErrorCondition XmlReaderWriter::writeAlerts(const QList<Alert>& alerts, const QString& path, const QString& rootName) {
  return AlertFileWriter::write(path, alertsText(alerts, rootName), "Failed to write to alerts file ");
}

}  // namespace qel::trestan
