#include "MachineFiles.h"

#include <string>

#include "Files.h"
#include "Machine.h"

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

}  // namespace win32qt
