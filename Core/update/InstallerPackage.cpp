#include "update/InstallerPackage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/ErrorCategories.h"
#include "app/LogStream.h"

namespace qel::trestan {

namespace {

constexpr int kFailedToWriteFile = 18;

ErrorCondition failed(const QString& what, const QString& path) {
  LogStream(0) << "Installer package not saved: " << what << " " << path << "\n";
  return ErrorCondition(kFailedToWriteFile, TrestanCategory());
}

}  // namespace

ErrorCondition saveInstallerPackage(const std::vector<uint8_t>& package, const QString& fileName, QString& path,
                                    const QString& temporaryFolder) {
  path.clear();
  // The name comes from the signed file and was checked there; it must still be one plain
  // name here, whatever the caller passes.
  if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String("..") ||
      fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')) || fileName.contains(QLatin1Char(':')))
    return failed(QStringLiteral("not a plain file name:"), fileName);
  const QString base = temporaryFolder.isEmpty() ? QDir::tempPath() : temporaryFolder;
  QTemporaryDir folder(base + QStringLiteral("/DriveSteward-install-XXXXXX"));
  if (!folder.isValid()) return failed(QStringLiteral("no private folder in"), base);
  folder.setAutoRemove(false);
  // The folder is the user's alone (QTemporaryDir makes it so); the file is the user's too.
  QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const QString file = folder.filePath(fileName);
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return failed(QStringLiteral("cannot create"), file);
  const auto size = static_cast<qint64>(package.size());
  const bool written = out.write(reinterpret_cast<const char*>(package.data()), size) == size && out.flush();
  out.close();
  if (!written || out.error() != QFileDevice::NoError) {
    out.remove();
    return failed(QStringLiteral("cannot write"), file);
  }
  // Started as a program: on this platform that needs the run bit.
  if (!out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
    return failed(QStringLiteral("cannot mark as a program"), file);
  path = QDir::toNativeSeparators(file);
  return noError();
}

}  // namespace qel::trestan
