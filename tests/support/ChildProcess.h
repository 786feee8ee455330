#pragma once
// A program of this build run as a child with pipes on its standard streams, for tests
// that need a second process.
#include <signal.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "HangGuard.h"

namespace testing_support {

class ChildProcess {
 public:
  // Starts `program` with `args`; `environment` entries are added to this process's own
  // (an empty value removes the variable).
  ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
               const std::map<std::string, std::string>& environment = {});
  ~ChildProcess();  // kills the child if it still runs
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The next line of its standard output (without the line end); empty at the end or when
  // the time runs out (by default only a guard against a hang: HangGuard.h).
  std::string ReadLine(std::chrono::milliseconds limit = hangGuard());
  // Lines until one starts with `prefix` (returned), or empty.
  std::string ReadLineStartingWith(const std::string& prefix, std::chrono::milliseconds limit = hangGuard());
  // Everything it wrote to standard error so far and until it ends.
  std::string ErrorOutput();
  // Writes `line` and a line end to its standard input; false when it no longer reads it.
  bool WriteLine(const std::string& line);
  // Closes its standard input.
  void CloseInput();
  // Waits for it to end: its exit code, or 128 + the signal that ended it; -1 on timeout.
  int Wait(std::chrono::milliseconds limit = hangGuard());
  void Kill(int signal = SIGKILL);
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1, err_ = -1;
  std::string outBuffer_;
  int status_ = -1;
  bool ended_ = false;
};

}  // namespace testing_support
