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

}  // namespace win32qt
