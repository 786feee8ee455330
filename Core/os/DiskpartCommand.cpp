#include "os/DiskpartCommand.h"

#include <QDir>

#include "app/ErrorCategories.h"
#include "app/LogStream.h"
#include "os/CommandExecutor.h"
#include "os/ScriptFiles.h"
#include "windows.h"

namespace qel::trestan {

namespace {
constexpr int kCouldNotWriteFile = 16;
}

DiskpartCommand::DiskpartCommand(const char* name, const char* scriptName, std::chrono::milliseconds timeLimit)
    : Command(timeLimit), name(name), scriptName(scriptName) {}

bool DiskpartCommand::isVolumeLetter(const QString& text) {
  return text.size() == 1 && ((text[0] >= QLatin1Char('A') && text[0] <= QLatin1Char('Z')) ||
                              (text[0] >= QLatin1Char('a') && text[0] <= QLatin1Char('z')));
}

bool DiskpartCommand::isDecimal(const QString& text, int maxDigits) {
  if (text.isEmpty() || text.size() > maxDigits) return false;
  for (const QChar c : text)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

ErrorCondition DiskpartCommand::refuse(const char* what, const QString& value) const {
  // Shown escaped: the text may hold the very line breaks it is refused for.
  QString shown = value;
  shown.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
  LogStream(0) << name << " refused the " << what << " \"" << shown << "\": diskpart was not run\n";
  return ErrorCondition(ERROR_INVALID_PARAMETER, Win32Category());
}

ErrorCondition DiskpartCommand::runScript(const QStringList& lines, QString& output, ScriptLog log,
                                         const ReplyStep& onReply) {
  // Lines as Windows stores a text file.
  const QByteArray script = (lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n")).toUtf8();
  const QString path = writePrivateFile(QLatin1String(scriptName) + QLatin1String("-XXXXXX.txt"), script);
  if (log == ScriptLog::Written) LogStream(2) << name << " script path is : " << path << "\n";
  if (path.isEmpty()) return ErrorCondition(kCouldNotWriteFile, TrestanCategory());
  if (log == ScriptLog::Written) readScriptFile(path);
  const QString program = diskpartPath();
  if (program.isEmpty()) {
    const DWORD error = GetLastError();
    LogStream(0) << name << ": the system folder is unknown, diskpart was not run\n";
    deleteScriptFile(path);
    return ErrorCondition(error ? static_cast<int>(error) : ERROR_PATH_NOT_FOUND, Win32Category());
  }
  CommandExecutor executor(program, {QStringLiteral("/s"), QDir::toNativeSeparators(path)}, false, timeLimit);
  const ErrorCondition result = executor.execute();
  lastExitCode = executor.exitCode();
  output = executor.output();
  if (onReply) onReply(result, output);
  undeletedScript = deleteScriptFile(path) ? QString() : path;
  return result;
}

QString DiskpartCommand::diskpartPath() {
  // Started by its full path: a bare name would be looked for along the search path first,
  // where anyone may have put a program of that name.
  WCHAR folder[MAX_PATH + 1] = {};
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH + 1);
  if (length == 0 || length > MAX_PATH) return QString();
  return QString::fromUtf16(folder, length) + QStringLiteral("\\diskpart.exe");
}

}  // namespace qel::trestan
