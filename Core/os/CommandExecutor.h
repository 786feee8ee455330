#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

#include "app/ErrorCondition.h"

namespace qel::trestan {

// Runs one external program to its end, within a time limit, and maps its 32-bit exit
// code to an application error. The program is started through the Windows process API
// with its standard streams on pipes; its standard input is closed once the optional
// newline is written, so a program that asks a question gets no answer rather than
// waiting for one.
class CommandExecutor : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kDefaultTimeLimit{120000};
  // A program that may take as long as it needs (an installer waiting for its user).
  static constexpr std::chrono::milliseconds kNoTimeLimit{0xFFFFFFFE};
  // How long the output is read on after the program has ended: a program it started may
  // hold its output open for as long as that one runs. What comes later is not read.
  static constexpr std::chrono::milliseconds kOutputLimitAfterExit{2000};

  CommandExecutor(const QString& program, const QStringList& arguments, bool writeNewline,
                  std::chrono::milliseconds timeLimit = kDefaultTimeLimit);
  CommandExecutor(const CommandExecutor&) = delete;
  CommandExecutor& operator=(const CommandExecutor&) = delete;

  // Success, 35 for exit code 1602 (or a run the stop request ended), 43 for 0x80042574, 42 for any other exit code or a
  // program that cannot be started, ERROR_TIMEOUT (Win32) for one that was ended because
  // it ran past the time limit.
  ErrorCondition execute();
  // What the program wrote to its standard output (or error), decoded as UTF-8; reading
  // consumes it. Windows consoles write the OEM code page; the programs run here write
  // only ASCII in what is read, where both agree.
  QString output();
  QString errorOutput();
  // The exit code of the last run (0 until one ended).
  quint32 exitCode() const { return lastExitCode; }
  // Whether the last run's program was started at all.
  bool started() const { return lastRunStarted; }
  // Asked about every 100 ms while the program runs: true ends the program, and the run
  // reports "Operation cancelled" (35).
  void setStopRequest(std::function<bool()> stop) { stopRequest = std::move(stop); }

  // The Windows command line for a program and its arguments: each argument quoted and
  // escaped the way the C runtime of the started program splits it back.
  static QString commandLine(const QString& program, const QStringList& arguments);

 private:
  QString program;
  QStringList arguments;
  bool writeNewline;
  std::chrono::milliseconds timeLimit;
  QByteArray standardOutput;
  QByteArray standardError;
  quint32 lastExitCode = 0;
  bool lastRunStarted = false;
  std::function<bool()> stopRequest;
};

}  // namespace qel::trestan
