#include "update/InstallerPackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include "app/ErrorCategories.h"
#include "app/LogStream.h"
#include "app/SettingsKeys.h"

namespace qel::trestan {

namespace {

constexpr int kFailedToWriteFile = 18;
const QLatin1String kFolderPrefix("DriveSteward-install-");

QMutex& foldersLock() {
  static QMutex lock;
  return lock;
}

void changeRemembered(const QString& folder, bool add) {
  QMutexLocker lock(&foldersLock());
  QSettings store;
  QStringList folders = store.value(QLatin1String(SettingsKeys::kInstallerFolders)).toStringList();
  folders.removeAll(folder);
  if (add) folders.append(folder);
  if (folders.isEmpty()) store.remove(QLatin1String(SettingsKeys::kInstallerFolders));
  else store.setValue(QLatin1String(SettingsKeys::kInstallerFolders), folders);
  store.sync();
}

// Only a folder of the name this file gives is ever removed, whatever the store says.
bool removeFolder(const QString& folder) {
  const QFileInfo info(folder);
  if (!info.fileName().startsWith(kFolderPrefix)) {
    LogStream(0) << "Not an installer folder, left alone: " << folder << "\n";
    changeRemembered(folder, false);
    return false;
  }
  if (info.exists() && !QDir(folder).removeRecursively()) {
    LogStream(1) << "The installer folder " << folder << " could not be removed yet\n";
    return false;
  }
  changeRemembered(folder, false);
  LogStream(2) << "Removed the installer folder " << folder << "\n";
  return true;
}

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
  // Remembered before anything is in it: a crash from here on leaves it to the next start.
  changeRemembered(folder.path(), true);
  // The folder is the user's alone (QTemporaryDir makes it so); the file is the user's too.
  QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const QString file = folder.filePath(fileName);
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    removeFolder(folder.path());
    return failed(QStringLiteral("cannot create"), file);
  }
  const auto size = static_cast<qint64>(package.size());
  const bool written = out.write(reinterpret_cast<const char*>(package.data()), size) == size && out.flush();
  out.close();
  if (!written || out.error() != QFileDevice::NoError) {
    removeFolder(folder.path());
    return failed(QStringLiteral("cannot write"), file);
  }
  // Started as a program: on this platform that needs the run bit.
  if (!out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
    removeFolder(folder.path());
    return failed(QStringLiteral("cannot mark as a program"), file);
  }
  path = QDir::toNativeSeparators(file);
  return noError();
}

bool removeInstallerFolder(const QString& packagePath) {
  if (packagePath.isEmpty()) return false;
  return removeFolder(QFileInfo(QDir::fromNativeSeparators(packagePath)).absolutePath());
}

int removeLeftoverInstallerFolders() {
  const QStringList folders = QSettings().value(QLatin1String(SettingsKeys::kInstallerFolders)).toStringList();
  int removed = 0;
  for (const QString& folder : folders)
    if (removeFolder(folder)) ++removed;
  return removed;
}

}  // namespace qel::trestan
