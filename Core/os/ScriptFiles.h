#pragma once
// The temporary files of the operating-system commands: diskpart scripts and task
// definitions.
#include <QByteArray>
#include <QString>

namespace qel::trestan {

// Puts a script file's text into the log.
void readScriptFile(const QString& path);
// Removes a script or definition file; a failure is only logged. False when the file stays.
bool deleteScriptFile(const QString& path);
// Writes content into a new file of the temporary folder, named after nameTemplate (its
// "XXXXXX" made unique), that only this user can open and that no other process can have
// put there first; the path, or empty when the file could not be made or fully written.
QString writePrivateFile(const QString& nameTemplate, const QByteArray& content);

}  // namespace qel::trestan
