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

// The host folders that hold the program settings of this process's machine: what Windows
// keeps in the registry under HKEY_CURRENT_USER\Software (user) and HKEY_LOCAL_MACHINE\Software
// (system). Each machine has its own; empty without a machine.
QString MachineUserSettingsFolder();
QString MachineSystemSettingsFolder();

}  // namespace win32qt
