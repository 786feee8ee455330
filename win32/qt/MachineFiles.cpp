#include "MachineFiles.h"

#include <QDir>
#include <QFile>
#include <filesystem>
#include <string>

#include "Files.h"
#include "Machine.h"
#include "shlobj.h"

namespace win32qt {

QString MachineFileName(const QString& windowsPath) {
  if (windowsPath.isEmpty()) return QString();
  try {
    return QString::fromStdString(win32impl::HostPathOf(windowsPath.toStdString()));
  } catch (const sim::MachineError&) {
    return QString();  // no machine: no Windows file either
  }
}

namespace {
QString settingsFolder(const char* hive) {
  try {
    return QString::fromStdString((sim::Machine::Current().Folder() / "registry" / hive / "Software").string());
  } catch (const sim::MachineError&) {
    return QString();
  }
}
}  // namespace

QString MachineUserSettingsFolder() { return settingsFolder("HKEY_CURRENT_USER"); }
QString MachineSystemSettingsFolder() { return settingsFolder("HKEY_LOCAL_MACHINE"); }

namespace {
// The host folder of a known folder of the machine's shell; `fallback` below the machine
// folder where the machine has no drive for it.
QString knownFolder(int csidl, const std::filesystem::path& machineFolder, const char* fallback) {
  WCHAR path[MAX_PATH];
  QString host;
  if (SUCCEEDED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path)))
    host = MachineFileName(QString::fromUtf16(path));
  if (host.isEmpty()) host = QString::fromStdString((machineFolder / "profile" / fallback).string());
  return QDir(host).absolutePath();
}
}  // namespace

bool KeepUserFoldersInMachine() {
  try {
    const std::filesystem::path machine = std::filesystem::absolute(sim::Machine::Current().Folder());
    const QString roaming = knownFolder(CSIDL_APPDATA, machine, "Roaming");
    const QString local = knownFolder(CSIDL_LOCAL_APPDATA, machine, "Local");
    qputenv("SIMULATED_MACHINE", QFile::encodeName(QString::fromStdString(machine.string())));
    qputenv("XDG_DATA_HOME", QFile::encodeName(roaming));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(local));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(local));
    return true;
  } catch (const sim::MachineError&) {
    return false;
  }
}

}  // namespace win32qt
