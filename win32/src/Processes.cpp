// Starting other programs: CreateProcessW over posix_spawn, anonymous pipes for their
// standard streams, and their 32-bit exit codes, which the stand-in programs leave in
// the machine because a Linux exit status holds only 8 bits.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Files.h"
#include "DeviceTree.h"
#include "HandleTable.h"
#include "Machine.h"
#include "ProgramRuns.h"
#include "Text.h"
#include "windows.h"

extern char** environ;

#ifndef WIN32_SYSTEM_PROGRAMS
#define WIN32_SYSTEM_PROGRAMS ""
#endif

namespace win32impl {
namespace {

struct ProcessObject : Waitable {
  pid_t pid = -1;
  int pidfd = -1;
  std::mutex m;
  bool ended = false;
  DWORD exitCode = STILL_ACTIVE;
  std::optional<DWORD> terminatedWith;

  ~ProcessObject() override {
    if (pidfd >= 0) ::close(pidfd);
    // Closing the handle leaves the program running, as on Windows; it is reaped when it ends.
    if (!ended && pid > 0) std::thread([pid = pid] { ::waitpid(pid, nullptr, 0); }).detach();
  }

  // Reaps the process if it has ended; true when it has. Called with m held.
  bool Reap(bool block) {
    if (ended) return true;
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, block ? 0 : WNOHANG);
    if (r == 0 || (r < 0 && errno == EINTR)) return false;
    ended = true;
    if (r < 0) {
      exitCode = terminatedWith.value_or(ERROR_GEN_FAILURE);
      return true;
    }
    if (WIFEXITED(status)) {
      const DWORD low = static_cast<DWORD>(WEXITSTATUS(status));
      const std::optional<uint32_t> full = sim::TakeProgramExitCode(sim::Machine::Current(), pid);
      exitCode = full && (*full & 0xFF) == low ? *full : low;
    } else {
      exitCode = terminatedWith.value_or(128u + static_cast<DWORD>(WTERMSIG(status)));
    }
    return true;
  }

  DWORD Wait(DWORD ms) override {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
      {
        std::lock_guard<std::mutex> g(m);
        if (Reap(false)) return WAIT_OBJECT_0;
      }
      int slice = 20;
      if (ms != INFINITE) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return WAIT_TIMEOUT;
        slice = static_cast<int>(std::min<long long>(left.count(), 200));
      }
      if (pidfd >= 0) {
        pollfd p{pidfd, POLLIN, 0};
        ::poll(&p, 1, slice);
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(slice, 5)));
      }
    }
  }
};

// The process's primary thread; only its handle is needed by callers, to close it.
struct PrimaryThreadObject : KernelObject {};

// The command line split into arguments the way the C runtime of a Windows program does.
std::vector<std::string> SplitCommandLine(const std::u16string& line) {
  std::vector<std::string> out;
  size_t i = 0;
  const size_t n = line.size();
  auto blank = [&](size_t k) { return line[k] == u' ' || line[k] == u'\t'; };
  // The program name: up to the next blank, or within quotes; backslashes are plain.
  std::u16string word;
  if (i < n && line[i] == u'"') {
    for (++i; i < n && line[i] != u'"'; ++i) word += line[i];
    if (i < n) ++i;
  } else {
    for (; i < n && !blank(i); ++i) word += line[i];
  }
  out.push_back(ToUtf8(word));
  for (;;) {
    while (i < n && blank(i)) ++i;
    if (i >= n) break;
    word.clear();
    bool quoted = false;
    while (i < n && (quoted || !blank(i))) {
      size_t slashes = 0;
      while (i < n && line[i] == u'\\') ++slashes, ++i;
      if (i < n && line[i] == u'"') {
        word.append(slashes / 2, u'\\');
        if (slashes % 2) {
          word += u'"';
          ++i;
        } else if (quoted && i + 1 < n && line[i + 1] == u'"') {
          word += u'"';  // "" inside quotes is one quote
          i += 2;
        } else {
          quoted = !quoted;
          ++i;
        }
      } else {
        word.append(slashes, u'\\');
        if (i < n && (quoted || !blank(i))) word += line[i++];
      }
    }
    out.push_back(ToUtf8(word));
  }
  return out;
}

bool EndsWithExe(const std::string& name) {
  return name.size() > 4 && sim::EqualsNoCase(name.substr(name.size() - 4), ".exe");
}

bool IsProgram(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0;
}

// The program a name inside the machine's system folder ("C:\\Windows\\system32\\diskpart.exe")
// stands for; empty for any other name.
std::string SystemProgramStem(const std::string& name) {
  const size_t slash = name.find_last_of("\\/");
  if (slash == std::string::npos) return {};
  std::string folder = name.substr(0, slash);
  for (char& c : folder)
    if (c == '/') c = '\\';
  std::string system = sim::Machine::Current().Read([](const sim::Json& m) { return SystemDirectoryOf(m); });
  while (!system.empty() && system.back() == '\\') system.pop_back();
  if (system.empty() || !sim::EqualsNoCase(folder, system)) return {};
  const std::string file = name.substr(slash + 1);
  if (file.empty() || file.find(':') != std::string::npos) return {};
  return EndsWithExe(file) ? file.substr(0, file.size() - 4) : file;
}

// The host file of a program name; empty when there is none. A bare name is looked for in
// the system folder only, as is a full path into it.
std::string ResolveProgram(const std::string& name) {
  if (name.empty()) return {};
  const bool bare = name.find_first_of("\\/:") == std::string::npos;
  std::vector<std::filesystem::path> candidates;
  // A file the machine holds at that path comes first (a program placed in its system
  // folder); Windows' own programs are there on every machine, as their stand-ins.
  if (!bare) {
    const std::string host = HostPathOf(name);
    if (!host.empty() && IsProgram(host)) return host;
  }
  const std::string systemStem = bare ? std::string() : SystemProgramStem(name);
  if (bare || !systemStem.empty()) {
    const std::string stem = bare ? (EndsWithExe(name) ? name.substr(0, name.size() - 4) : name) : systemStem;
    candidates.push_back(std::filesystem::path(WIN32_SYSTEM_PROGRAMS) / sim::ToLower(stem));
  } else {
    const std::string host = HostPathOf(name);
    if (host.empty()) return {};
    candidates.push_back(host);
    if (EndsWithExe(host)) candidates.push_back(host.substr(0, host.size() - 4));
  }
  for (const auto& c : candidates)
    if (IsProgram(c)) return c.string();
  return {};
}

int FdOf(HANDLE h) {
  if (!h || h == INVALID_HANDLE_VALUE) return -1;
  auto f = LookupAs<FileObject>(h);
  return f ? f->fd : -1;
}

BOOL Fail(DWORD error) {
  SetLastError(error);
  return FALSE;
}

}  // namespace
}  // namespace win32impl

using namespace win32impl;

BOOL CreatePipe(PHANDLE readPipe, PHANDLE writePipe, LPSECURITY_ATTRIBUTES, DWORD) {
  if (!readPipe || !writePipe) return Fail(ERROR_INVALID_PARAMETER);
  // Windows has no signal for a write to a pipe whose reader is gone: the write fails.
  static std::once_flag noSigpipe;
  std::call_once(noSigpipe, [] { ::signal(SIGPIPE, SIG_IGN); });
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return Fail(ERROR_NOT_ENOUGH_MEMORY);
  auto r = std::make_shared<FileObject>();
  r->fd = fds[0];
  r->access = GENERIC_READ;
  auto w = std::make_shared<FileObject>();
  w->fd = fds[1];
  w->access = GENERIC_WRITE;
  *readPipe = InsertHandle(r);
  *writePipe = InsertHandle(w);
  return TRUE;
}

BOOL CreateProcessW(LPCWSTR applicationName, LPWSTR commandLine, LPSECURITY_ATTRIBUTES, LPSECURITY_ATTRIBUTES, BOOL,
                    DWORD, LPVOID environment, LPCWSTR currentDirectory, LPSTARTUPINFOW startup,
                    LPPROCESS_INFORMATION info) {
  if (!info || (!applicationName && !commandLine) || environment) return Fail(ERROR_INVALID_PARAMETER);
  std::vector<std::string> args = SplitCommandLine(commandLine ? std::u16string(commandLine) : std::u16string());
  const std::string program = ResolveProgram(applicationName ? ToUtf8(applicationName) : args[0]);
  if (program.empty()) return Fail(ERROR_FILE_NOT_FOUND);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const bool useStd = startup && (startup->dwFlags & STARTF_USESTDHANDLES);
  const HANDLE handles[3] = {useStd ? startup->hStdInput : nullptr, useStd ? startup->hStdOutput : nullptr,
                             useStd ? startup->hStdError : nullptr};
  for (int target = 0; target < 3; ++target) {
    const int fd = FdOf(handles[target]);
    if (fd >= 0) posix_spawn_file_actions_adddup2(&actions, fd, target);
    else posix_spawn_file_actions_addopen(&actions, target, "/dev/null", target ? O_WRONLY : O_RDONLY, 0);
  }
  std::string folder;
  if (currentDirectory) {
    folder = HostPathOf(ToUtf8(currentDirectory));
    if (folder.empty() || !std::filesystem::is_directory(folder)) {
      posix_spawn_file_actions_destroy(&actions);
      return Fail(ERROR_DIRECTORY);
    }
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  }
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int rc = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return Fail(rc == ENOENT ? ERROR_FILE_NOT_FOUND : rc == EACCES ? ERROR_ACCESS_DENIED : ERROR_BAD_EXE_FORMAT);

  auto process = std::make_shared<ProcessObject>();
  process->pid = pid;
  process->pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  info->hProcess = InsertHandle(process);
  info->hThread = InsertHandle(std::make_shared<PrimaryThreadObject>());
  info->dwProcessId = static_cast<DWORD>(pid);
  info->dwThreadId = static_cast<DWORD>(pid);
  return TRUE;
}

BOOL GetExitCodeProcess(HANDLE h, LPDWORD code) {
  auto p = LookupAs<ProcessObject>(h);
  if (!p) return Fail(ERROR_INVALID_HANDLE);
  if (!code) return Fail(ERROR_INVALID_PARAMETER);
  std::lock_guard<std::mutex> g(p->m);
  p->Reap(false);
  *code = p->exitCode;
  return TRUE;
}

BOOL TerminateProcess(HANDLE h, UINT exitCode) {
  auto p = LookupAs<ProcessObject>(h);
  if (!p) return Fail(ERROR_INVALID_HANDLE);
  std::lock_guard<std::mutex> g(p->m);
  if (p->ended) return Fail(ERROR_ACCESS_DENIED);
  p->terminatedWith = exitCode;
  ::kill(p->pid, SIGKILL);
  return TRUE;
}
