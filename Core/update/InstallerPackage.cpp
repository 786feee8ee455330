#include "update/InstallerPackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include "app/ErrorCategories.h"
#include "app/LogStream.h"
#include "app/SettingsKeys.h"

namespace qel::trestan {

namespace {

constexpr int kFailedToWriteFile = 18;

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

// Whether `folder` is one that saveInstallerPackage makes in `base`: an absolute path, named
// as it names them, directly inside `base`, and a folder itself, not a link to one elsewhere.
bool isInstallerFolder(const QString& folder, const QString& base) {
  static const QRegularExpression name(QStringLiteral("^DriveSteward-install-[A-Za-z0-9]{6}$"));
  const QFileInfo info(folder);
  if (!QDir::isAbsolutePath(folder) || !name.match(info.fileName()).hasMatch()) return false;
  const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
  if (parent.isEmpty() || parent != QDir(base).canonicalPath()) return false;
  return !info.exists() || (info.isDir() && !info.isSymLink() && !info.isJunction());
}

// Removes the folder (when it is one of the program's in `base`) and forgets it; a listed
// path that is not such a folder is forgotten and left as it is.
bool removeFolder(const QString& folder, const QString& base) {
  if (!isInstallerFolder(folder, base)) {
    LogStream(0) << "Not an installer folder of this program, left alone: " << folder << "\n";
    changeRemembered(folder, false);
    return false;
  }
  if (QFileInfo::exists(folder) && !QDir(folder).removeRecursively()) {
    LogStream(1) << "The installer folder " << folder << " could not be removed yet\n";
    return false;
  }
  changeRemembered(folder, false);
  LogStream(2) << "Removed the installer folder " << folder << "\n";
  return true;
}

QString userTemporaryFolder(const QString& temporaryFolder) {
  return temporaryFolder.isEmpty() ? QDir::tempPath() : temporaryFolder;
}

ErrorCondition failed(const QString& what, const QString& path) {
  LogStream(0) << "Installer package not saved: " << what << " " << path << "\n";
  return ErrorCondition(kFailedToWriteFile, TrestanCategory());
}

}  // namespace

ErrorCondition saveInstallerPackage(const std::vector<uint8_t>& package, const QString& fileName, QString& path,
                                    const QString& temporaryFolder) {
  path.clear();
  // One plain name, whatever the caller passes.
  if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String("..") ||
      fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')) || fileName.contains(QLatin1Char(':')))
    return failed(QStringLiteral("not a plain file name:"), fileName);
  const QString base = userTemporaryFolder(temporaryFolder);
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
    removeFolder(folder.path(), base);
    return failed(QStringLiteral("cannot create"), file);
  }
  const auto size = static_cast<qint64>(package.size());
  const bool written = out.write(reinterpret_cast<const char*>(package.data()), size) == size && out.flush();
  out.close();
  if (!written || out.error() != QFileDevice::NoError) {
    removeFolder(folder.path(), base);
    return failed(QStringLiteral("cannot write"), file);
  }
  // Started as a program: on this platform that needs the run bit.
  if (!out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
    removeFolder(folder.path(), base);
    return failed(QStringLiteral("cannot mark as a program"), file);
  }
  path = QDir::toNativeSeparators(file);
  return noError();
}

bool removeInstallerFolder(const QString& packagePath) {
  if (packagePath.isEmpty()) return false;
  const QString folder = QFileInfo(QDir::fromNativeSeparators(packagePath)).absolutePath();
  return removeFolder(folder, QFileInfo(folder).absolutePath());
}

int removeLeftoverInstallerFolders(const QString& temporaryFolder) {
  const QString base = userTemporaryFolder(temporaryFolder);
  const QStringList folders = QSettings().value(QLatin1String(SettingsKeys::kInstallerFolders)).toStringList();
  int removed = 0;
  for (const QString& folder : folders)
    if (removeFolder(folder, base)) ++removed;
  return removed;
}

}  // namespace qel::trestan
