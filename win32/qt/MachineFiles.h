#pragma once
// Qt's file classes open host files. A file that the program names by its Windows path
// ("C:\ProgramData\...") lives on the simulated machine, as it lives on the system drive of
// a Windows machine: this gives the name under which Qt reaches it.
#include <QString>

namespace win32qt {

// The host name of the Windows file or folder `windowsPath` on this process's machine
// (on a volume of the machine, or in a folder the machine maps a drive letter to); empty
// when the machine has no such drive or the name cannot be mapped.
QString MachineFileName(const QString& windowsPath);

}  // namespace win32qt
