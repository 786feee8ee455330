#include "os/ScriptFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QTextStream>

#include "app/LogStream.h"

namespace qel::trestan {

void readScriptFile(const QString& path) {
  QFile file(path);
  QString text;
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    LogStream(3) << "Could not open file " << path << " for reading." << "\n";
  } else {
    text = QTextStream(&file).readAll();
  }
  LogStream(3) << "Text from the script " << path << " is:\n" << text << "\n";
}

bool deleteScriptFile(const QString& path) {
  if (QFile::remove(path)) return true;
  LogStream(1) << "Failed to delete " << path << "\n";
  return false;
}

QString writePrivateFile(const QString& nameTemplate, const QByteArray& content) {
  // QTemporaryFile creates the file exclusively, readable and writable by its owner only.
  QTemporaryFile file(QDir::tempPath() + QLatin1Char('/') + nameTemplate);
  file.setAutoRemove(false);
  if (!file.open()) {
    LogStream(1) << "Failed to create a file for " << nameTemplate << " in " << QDir::tempPath() << ": "
                 << file.errorString() << "\n";
    return QString();
  }
  const QString path = file.fileName();
  const bool written = file.write(content) == content.size() && file.flush();
  file.close();
  if (!written) {
    LogStream(1) << "Failed to write " << path << "\n";
    QFile::remove(path);
    return QString();
  }
  return path;
}

}  // namespace qel::trestan
