#pragma once
// Where a downloaded installer is kept until it runs: a folder of its own, made for this
// one package inside the user's temporary folder and open to the user alone, so no other
// program can replace the file between its writing and its start. The folder is removed
// once the install has ended; one whose install asks for a restart (which may still need
// the file), or that a program end during the install left behind, is removed at the next
// start. The settings keep the folders still to be removed, so a start removes only its own.
#include <QString>
#include <cstdint>
#include <vector>

#include "app/ErrorCondition.h"

namespace qel::trestan {

// Writes the package under its file name (a plain name, as the signed file carries it) and
// marks it as a program. Success and the package's path (native separators), or "Failed to
// write file" (18) when the folder or the file cannot be made or not all bytes are written.
// `temporaryFolder` replaces the user's temporary folder (tests).
ErrorCondition saveInstallerPackage(const std::vector<uint8_t>& package, const QString& fileName, QString& path,
                                    const QString& temporaryFolder = QString());

// Removes the private folder of a package that saveInstallerPackage saved (its path) and
// forgets it. Any other path is left alone. False when the folder stays.
bool removeInstallerFolder(const QString& packagePath);
// Removes every folder still to be removed from an earlier run; the number removed.
int removeLeftoverInstallerFolders();

}  // namespace qel::trestan
