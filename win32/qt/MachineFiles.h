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

// Points Qt's per-user folders (QStandardPaths' application data, cache and configuration)
// at the machine user's application-data folders, where Qt finds them on Windows: the
// roaming one (CSIDL_APPDATA) for data, the local one (CSIDL_LOCAL_APPDATA) for the others.
// Where the machine has no drive for them, they are folders of the machine folder's
// "profile". The programs this process starts are told its machine by name, as the
// default machine's folder is found through the host's data folder. False without a machine.
bool KeepUserFoldersInMachine();

}  // namespace win32qt
