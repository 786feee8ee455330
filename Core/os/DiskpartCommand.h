#pragma once
#include <QStringList>
#include <functional>

#include "os/Command.h"

namespace qel::trestan {

// What the diskpart commands share: their script is written into a private file of the
// temporary folder, logged (unless the command keeps quiet), run with "diskpart /s" and
// removed again. diskpart runs with
// the program's administrator rights, so a text that goes into the script must be what it
// claims to be: a line break in it would add commands of its own.
class DiskpartCommand : public Command {
 protected:
  // name: the class's name in the log; scriptName: the base of the script's file name.
  DiskpartCommand(const char* name, const char* scriptName, std::chrono::milliseconds timeLimit);

  // Whether the script's path and text go into the log before it runs.
  enum class ScriptLog { Written, Quiet };
  // What a command does with diskpart's reply while its script is still there: given the
  // run's result and the reply, which it may rewrite.
  using ReplyStep = std::function<void(const ErrorCondition&, QString&)>;

  // Runs the script; output receives diskpart's standard output when it ran. onReply, when
  // given, runs on the reply before the script is removed.
  ErrorCondition runScript(const QStringList& lines, QString& output, ScriptLog log = ScriptLog::Written,
                           const ReplyStep& onReply = {});

  // A drive letter A to Z (either case), alone.
  static bool isVolumeLetter(const QString& text);
  // Decimal digits only, at most maxDigits of them.
  static bool isDecimal(const QString& text, int maxDigits);
  // diskpart.exe in the system folder; empty when the folder cannot be read.
  static QString diskpartPath();
  // Logs the refusal of a value and returns ERROR_INVALID_PARAMETER.
  ErrorCondition refuse(const char* what, const QString& value) const;

  const char* name;
  // The exit code of the last run that ended by itself (0 until one did).
  quint32 lastExitCode = 0;
  // The script of the last run when it could not be removed afterwards, else empty.
  QString undeletedScript;

 private:
  const char* scriptName;
};

}  // namespace qel::trestan
