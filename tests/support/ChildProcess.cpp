/*
 * Starts a program with fork and exec, connects its three standard streams to pipes, and lets a
 * test talk to it line by line under time limits. Output is gathered in a buffer from which whole
 * lines are cut, and a descriptor of -1 marks a stream that is closed. Once the child has been
 * reaped, its status is kept, and later waits and kills no longer touch the process id.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace testing_support {

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                           const std::map<std::string, std::string>& environment) {
  int in[2], out[2], err[2];
  // Close-on-exec keeps the pipe ends out of the started program; the copies dup2 makes on 0, 1
  // and 2 lack the flag and stay open. Otherwise the child would hold a write end of its own input
  // and never see it end.
  if (::pipe2(in, O_CLOEXEC) || ::pipe2(out, O_CLOEXEC) || ::pipe2(err, O_CLOEXEC))
    throw std::runtime_error("pipe failed");
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    std::string key = entry.substr(0, entry.find('='));
    // An inherited variable that is named in the map is dropped here, so an empty value, skipped
    // below, leaves it unset.
    if (!environment.count(key)) env.push_back(entry);
  }
  for (auto& [k, v] : environment)
    if (!v.empty()) env.push_back(k + "=" + v);
  std::vector<char*> envp, argv;
  // These pointers lead into the strings, which must not change before the exec. All of it is
  // built before the fork, because a child forked from a threaded process may not safely allocate
  // memory.
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string path = program.string();
  argv.push_back(path.data());
  std::vector<std::string> copy = args;
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);

  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  // If the exec fails, the child exits with 127, which Wait then reports like any exit code.
  if (pid_ == 0) {
    ::dup2(in[0], 0);
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    struct rlimit noCore {0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);  // a crashing child leaves its own dump only
    ::execve(path.c_str(), argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  in_ = in[1];
  out_ = out[0];
  err_ = err[0];
}

// Waiting after the kill reaps the child, so no zombie is left behind.
ChildProcess::~ChildProcess() {
  if (!ended_) {
    Kill();
    Wait(std::chrono::seconds(10));
  }
  for (int fd : {in_, out_, err_})
    if (fd >= 0) ::close(fd);
}

std::string ChildProcess::ReadLine(std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // The buffer comes first, since one read may bring several lines: from "a\nb\nc" two calls
    // return "a" and "b", and "c" stays until its line end arrives.
    size_t nl = outBuffer_.find('\n');
    if (nl != std::string::npos) {
      std::string line = outBuffer_.substr(0, nl);
      outBuffer_.erase(0, nl + 1);
      return line;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0 || out_ < 0) return {};
    struct pollfd p {out_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buf[4096];
    ssize_t n = ::read(out_, buf, sizeof buf);
    if (n <= 0) {
      ::close(out_);
      // Tells the end of the output apart from a blank line or a timeout, which also give an empty
      // string.
      out_ = -1;
      return {};
    }
    outBuffer_.append(buf, static_cast<size_t>(n));
  }
}

std::string ChildProcess::ReadLineStartingWith(const std::string& prefix, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return {};
    std::string line = ReadLine(left);
    if (line.rfind(prefix, 0) == 0) return line;
    // A blank line is skipped like any other that does not match; only the end of the output stops
    // the search early.
    if (line.empty() && out_ < 0) return {};
  }
}

// Reads until the write end is closed, with no time limit, so it blocks while the child runs. The
// text is consumed: a second call does not return it again.
std::string ChildProcess::ErrorOutput() {
  std::string all;
  char buf[4096];
  ssize_t n;
  while (err_ >= 0 && (n = ::read(err_, buf, sizeof buf)) > 0) all.append(buf, static_cast<size_t>(n));
  return all;
}

bool ChildProcess::WriteLine(const std::string& line) {
  if (in_ < 0) return false;
  // A child that has ended closes the pipe: that is a failed write, not a signal.
  ::signal(SIGPIPE, SIG_IGN);
  const std::string text = line + "\n";
  size_t written = 0;
  while (written < text.size()) {
    // A pipe may take only part of the text, so the loop goes on from what was written.
    const ssize_t n = ::write(in_, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

void ChildProcess::CloseInput() {
  if (in_ >= 0) ::close(in_);
  in_ = -1;
}

// Polls every 5 ms. A child ended by SIGKILL, signal 9, gives 128 + 9 = 137. The status is stored
// because a child can be reaped only once.
int ChildProcess::Wait(std::chrono::milliseconds limit) {
  if (ended_) return status_;
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int status = 0;
    pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      ended_ = true;
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return status_;
    }
    if (std::chrono::steady_clock::now() > end) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void ChildProcess::Kill(int signal) {
  // After reaping, the system may give the same id to another process, which must not be hit.
  if (!ended_ && pid_ > 0) ::kill(pid_, signal);
}

}  // namespace testing_support
