#pragma once
// Where a downloaded installer is kept until it runs: a folder of its own, made for this
// one package inside the user's temporary folder and open to the user alone, so no other
// program can replace the file between its writing and its start. The folder is removed
// once the install has ended; one whose install asks for a restart (which may still need
// the file), or that a program end during the install left behind, is removed at the next
// start. The settings keep the folders still to be removed; a start removes a listed folder
// only when it is one this file makes (its name, directly inside the temporary folder, a
// folder and not a link to one elsewhere): the settings can be edited, and the program runs
// as administrator.
//
// The package is saved under a name of the program's own, never under the name the signed
// file carries: that name is outside the signature, and its ending would choose what kind of
// program the system starts (".bat" runs the signed bytes as a command script).
#include <QString>
#include <cstdint>
#include <vector>

#include "app/ErrorCondition.h"

namespace qel::trestan {

// The names the installers are saved under: programs, as the items start them.
inline constexpr const char* kToolsInstallerName = "DriveSteward-setup.exe";
inline constexpr const char* kDriverInstallerName = "DriveSteward-driver-setup.exe";

// Writes the package under `fileName` (one of the names above) and marks it as a program.
// Success and the package's path (native separators), or "Failed to write file" (18) when
// the folder or the file cannot be made or not all bytes are written.
// `temporaryFolder` replaces the user's temporary folder (tests).
ErrorCondition saveInstallerPackage(const std::vector<uint8_t>& package, const QString& fileName, QString& path,
                                    const QString& temporaryFolder = QString());

// Removes the private folder of a package that saveInstallerPackage saved (its path) and
// forgets it. Any other path is left alone. False when the folder stays.
bool removeInstallerFolder(const QString& packagePath);
// Removes every folder still to be removed from an earlier run that lies in the temporary
// folder (`temporaryFolder`, the user's unless given); the number removed. A listed folder
// that is not one of the program's is forgotten and left as it is.
int removeLeftoverInstallerFolders(const QString& temporaryFolder = QString());

}  // namespace qel::trestan
