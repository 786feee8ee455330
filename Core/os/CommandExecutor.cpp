#include "os/CommandExecutor.h"

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "app/ErrorCategories.h"
#include "app/LogStream.h"
#include "windows.h"

namespace qel::trestan {

namespace {

constexpr quint32 kUserCancelled = 1602;       // ERROR_INSTALL_USEREXIT of an installer
constexpr quint32 kShrinkTooBig = 0x80042574;  // the Virtual Disk Service's refusal of a shrink
constexpr int kCancelledError = 35;
constexpr UINT kEndedOnRequest = 1223;  // ERROR_CANCELLED, the exit code of a program ended on request
constexpr int kUnexpectedError = 42;
constexpr int kShrinkTooBigError = 43;
// QProcess's numbering of how a run failed, which the log has always used.
constexpr int kFailedToStart = 0;
constexpr int kTimedOut = 2;

// A handle closed when it goes out of scope or is reset.
struct OwnedHandle {
  HANDLE h = nullptr;
  OwnedHandle() = default;
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;
  ~OwnedHandle() { reset(); }
  void reset() {
    if (h && h != INVALID_HANDLE_VALUE) CloseHandle(h);
    h = nullptr;
  }
};

// One output pipe read to its end on a thread of its own. The reader holds a share of
// this, the pipe's read end among it: a reader the run cannot wait for (a program the
// child started still holds the pipe's other end) is left to end on its own with nothing
// of the run's, when the last writer goes.
struct OutputPipeReader {
  explicit OutputPipeReader(HANDLE readEnd) : pipe(readEnd) {}
  OutputPipeReader(const OutputPipeReader&) = delete;
  OutputPipeReader& operator=(const OutputPipeReader&) = delete;
  ~OutputPipeReader() {
    if (pipe && pipe != INVALID_HANDLE_VALUE) CloseHandle(pipe);
  }
  HANDLE pipe;
  std::mutex mutex;
  std::condition_variable ended;
  QByteArray data;  // guarded by mutex
  bool done = false;
};

void readOutputPipeToTheEnd(const std::shared_ptr<OutputPipeReader>& reader) {
  char buffer[4096];
  DWORD n = 0;
  while (ReadFile(reader->pipe, buffer, sizeof buffer, &n, nullptr) && n > 0) {
    std::lock_guard<std::mutex> g(reader->mutex);
    reader->data.append(buffer, static_cast<qsizetype>(n));
  }
  std::lock_guard<std::mutex> g(reader->mutex);
  reader->done = true;
  reader->ended.notify_all();
}

// What the reader has by `deadline`; true when the pipe was read to its end (the thread is
// joined), false when it is left reading.
bool collectOutputPipe(std::thread& thread, OutputPipeReader& reader,
                       std::chrono::steady_clock::time_point deadline, QByteArray& into) {
  std::unique_lock<std::mutex> lock(reader.mutex);
  const bool done = reader.ended.wait_until(lock, deadline, [&] { return reader.done; });
  into = reader.data;
  lock.unlock();
  if (done) thread.join();
  else thread.detach();
  return done;
}

QString quotedArgument(const QString& argument) {
  static const QString kSpecial = QStringLiteral(" \t\"");
  bool plain = !argument.isEmpty();
  for (const QChar c : argument) plain = plain && !kSpecial.contains(c);
  if (plain) return argument;
  QString out(QLatin1Char('"'));
  qsizetype slashes = 0;
  for (const QChar c : argument) {
    if (c == QLatin1Char('\\')) {
      ++slashes;
      continue;
    }
    // Backslashes count as escapes only before a quote: double them there.
    if (c == QLatin1Char('"')) out += QString(slashes * 2 + 1, QLatin1Char('\\'));
    else out += QString(slashes, QLatin1Char('\\'));
    out += c;
    slashes = 0;
  }
  out += QString(slashes * 2, QLatin1Char('\\'));
  out += QLatin1Char('"');
  return out;
}

ErrorCondition failedRun(const QString& program, int how) {
  LogStream(2) << program << " :QProcess exited with error code:" << how << "\n";
  return ErrorCondition(kUnexpectedError, TrestanCategory());
}

}  // namespace

CommandExecutor::CommandExecutor(const QString& program, const QStringList& arguments, bool writeNewline,
                                 std::chrono::milliseconds timeLimit)
    : program(program), arguments(arguments), writeNewline(writeNewline), timeLimit(timeLimit) {}

QString CommandExecutor::commandLine(const QString& program, const QStringList& arguments) {
  QString line = program.contains(QLatin1Char(' ')) ? QLatin1Char('"') + program + QLatin1Char('"') : program;
  for (const QString& argument : arguments) line += QLatin1Char(' ') + quotedArgument(argument);
  return line;
}

ErrorCondition CommandExecutor::execute() {
  standardOutput.clear();
  standardError.clear();
  lastRunStarted = false;
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  OwnedHandle inRead, inWrite, outRead, outWrite, errRead, errWrite;
  if (!CreatePipe(&inRead.h, &inWrite.h, &inherit, 0) || !CreatePipe(&outRead.h, &outWrite.h, &inherit, 0) ||
      !CreatePipe(&errRead.h, &errWrite.h, &inherit, 0))
    return failedRun(program, kFailedToStart);

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = inRead.h;
  startup.hStdOutput = outWrite.h;
  startup.hStdError = errWrite.h;
  PROCESS_INFORMATION started{};
  std::u16string line = commandLine(program, arguments).toStdU16String();
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                      &started))
    return failedRun(program, kFailedToStart);
  lastRunStarted = true;
  OwnedHandle process, thread;
  process.h = started.hProcess;
  thread.h = started.hThread;
  // Only the child holds these ends now, so the reads below end when it does.
  inRead.reset();
  outWrite.reset();
  errWrite.reset();
  if (writeNewline) {
    DWORD written = 0;
    WriteFile(inWrite.h, "\n", 1, &written, nullptr);
  }
  inWrite.reset();

  auto outPipe = std::make_shared<OutputPipeReader>(std::exchange(outRead.h, nullptr));
  auto errPipe = std::make_shared<OutputPipeReader>(std::exchange(errRead.h, nullptr));
  std::thread outReader(readOutputPipeToTheEnd, outPipe);
  std::thread errReader(readOutputPipeToTheEnd, errPipe);
  const auto limit = static_cast<DWORD>(std::min<long long>(timeLimit.count(), INFINITE - 1));
  bool timedOut = false;
  bool stopped = false;
  if (!stopRequest) {
    timedOut = WaitForSingleObject(process.h, limit) == WAIT_TIMEOUT;
  } else {
    // In slices, so that the stop request is heard while the program runs.
    constexpr DWORD kSlice = 100;
    for (DWORD waited = 0;;) {
      const DWORD slice = std::min<DWORD>(kSlice, limit - waited);
      if (WaitForSingleObject(process.h, slice) != WAIT_TIMEOUT) break;
      waited += slice;
      if (stopRequest()) {
        stopped = true;
        break;
      }
      if (waited >= limit) {
        timedOut = true;
        break;
      }
    }
  }
  if (timedOut || stopped) {
    TerminateProcess(process.h, stopped ? kEndedOnRequest : ERROR_TIMEOUT);
    if (WaitForSingleObject(process.h, static_cast<DWORD>(kOutputLimitAfterExit.count())) == WAIT_TIMEOUT)
      LogStream(0) << program << " was ended and has not gone within "
                   << static_cast<long long>(kOutputLimitAfterExit.count()) << " ms\n";
  }
  // The pipes end when the last program holding them does: a program the child started
  // and left running (with its output) would hold the run for as long as it lives.
  const auto deadline = std::chrono::steady_clock::now() + kOutputLimitAfterExit;
  const bool outEnded = collectOutputPipe(outReader, *outPipe, deadline, standardOutput);
  const bool errEnded = collectOutputPipe(errReader, *errPipe, deadline, standardError);
  if (!outEnded || !errEnded)
    LogStream(1) << program << " has ended, but its output is still held open (by a program it started); what comes "
                 << "after " << static_cast<long long>(kOutputLimitAfterExit.count()) << " ms is not read\n";
  if (stopped) {
    LogStream(1) << program << " was ended on request before it finished\n";
    return ErrorCondition(kCancelledError, TrestanCategory());
  }
  if (timedOut) {
    LogStream(0) << program << " did not end within " << static_cast<long long>(timeLimit.count())
                 << " ms and was ended\n";
    failedRun(program, kTimedOut);
    return ErrorCondition(ERROR_TIMEOUT, Win32Category());
  }

  DWORD code = 0;
  if (!GetExitCodeProcess(process.h, &code)) return failedRun(program, kFailedToStart);
  lastExitCode = code;
  LogStream(2) << program << " :Executed with exit code:" << static_cast<int>(code) << "\n";
  switch (code) {
    case 0: return noError();
    case kUserCancelled: return ErrorCondition(kCancelledError, TrestanCategory());
    case kShrinkTooBig: return ErrorCondition(kShrinkTooBigError, TrestanCategory());
    default: return ErrorCondition(kUnexpectedError, TrestanCategory());
  }
}

QString CommandExecutor::output() {
  const QString text = QString::fromUtf8(standardOutput);
  standardOutput.clear();
  return text;
}

QString CommandExecutor::errorOutput() {
  const QString text = QString::fromUtf8(standardError);
  standardError.clear();
  return text;
}

}  // namespace qel::trestan
