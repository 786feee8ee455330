// From process start to a full main window: starts the program (offscreen) on a fresh copy
// of a simulated machine (the default one, or the description --machine names, such as
// bench/machines/ten-drives.json) and measures the wall and CPU time until its window
// shows every drive of the machine (the end of the initial scan), then its resident memory
// after it has stood idle for a while.
//
//   window_start_bench [--idle SECONDS] [--runs N] [--machine DESCRIPTION.json] [--program PATH]
//                      [--against OTHER_PROGRAM]
//
// With --against, another build of the program (an older tree's, say: "before") and this one
// ("after") take turns on each run, and the figures of both are printed side by side.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Machine.h"

namespace fs = std::filesystem;

namespace {

double cpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const auto close = text.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream rest(text.substr(close + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

long residentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

struct Run {
  double wallMs = 0;
  double cpuMs = 0;
  int drives = 0;
  long idleKiB = -1;
  bool ok = false;
};

Run runOnce(const fs::path& work, int idleSeconds, const std::string& description, const std::string& program) {
  Run run;
  const fs::path machine = work / "machine";
  fs::remove_all(work);
  fs::create_directories(work / "home");
  sim::Machine::Create(machine, description);

  int out[2];
  if (pipe(out) != 0) return run;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDERR_FILENO);
    close(out[0]);
    setenv("SIMULATED_MACHINE", machine.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("HOME", (work / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (work / "home/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (work / "home/data").c_str(), 1);
    setenv("TRESTAN_WINDOW_PICTURE", (work / "window.png").c_str(), 1);
    setenv("SIMULATED_SESSION", std::to_string(0x30000 + getpid() % 0x7000).c_str(), 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  FILE* lines = fdopen(out[0], "r");
  char buffer[4096];
  while (fgets(buffer, sizeof buffer, lines)) {
    if (std::strncmp(buffer, "drive added", 11) == 0) ++run.drives;
    if (std::strncmp(buffer, "initial scan finished", 21) == 0) {
      run.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      run.cpuMs = cpuSeconds(pid) * 1000.0;
      run.ok = true;
      break;
    }
  }
  if (run.ok && idleSeconds > 0) {
    // Keep reading what it writes, so it never blocks on a full pipe.
    std::thread drain([lines] {
      char rest[4096];
      while (fgets(rest, sizeof rest, lines)) {
      }
    });
    std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
    run.idleKiB = residentKiB(pid);
    kill(pid, SIGTERM);
    drain.join();
  } else {
    kill(pid, SIGTERM);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  fclose(lines);
  return run;
}

// The runs of one program: their wall and CPU times, and the resident memory of its last run.
struct Series {
  std::string program;
  std::vector<double> walls, cpus;
  long idleKiB = -1;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int idleSeconds = 60;
  int runs = 3;
  std::string description = sim::Machine::DefaultDescription();
  std::string machineName = "default machine";
  std::string program = TRESTAN_PROGRAM, against;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--idle") == 0) idleSeconds = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--program") == 0) program = argv[i + 1];
    if (std::strcmp(argv[i], "--against") == 0) against = argv[i + 1];
    if (std::strcmp(argv[i], "--machine") == 0) {
      std::ifstream in(argv[i + 1], std::ios::binary);
      if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[i + 1]);
        return 2;
      }
      description.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      machineName = argv[i + 1];
    }
  }
  if (!against.empty() && !fs::exists(against)) {
    std::fprintf(stderr, "%s does not exist\n", against.c_str());
    return 2;
  }
  const fs::path work = fs::temp_directory_path() / ("window_start_bench-" + std::to_string(getpid()));
  // With --against the other program ("before") and this one ("after") take turns, so both
  // meet the same load.
  std::vector<Series> series;
  if (!against.empty()) series.push_back(Series{against, {}, {}, -1});
  series.push_back(Series{program, {}, {}, -1});
  for (const Series& s : series) std::printf("program: %s\n", s.program.c_str());
  std::printf("machine: %s\n", machineName.c_str());
  for (int r = 0; r < runs; ++r) {
    for (Series& s : series) {
      // Only the last run stands idle for the memory figure.
      Run run;
      try {
        run = runOnce(work, r + 1 == runs ? idleSeconds : 0, description, s.program);
      } catch (const sim::MachineError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
      }
      if (!run.ok) {
        std::fprintf(stderr, "run %d of %s: the program did not finish its initial scan\n", r + 1, s.program.c_str());
        fs::remove_all(work);
        return 1;
      }
      const char* name = series.size() == 1 ? "" : &s == &series.front() ? " (before)" : " (after)";
      std::printf("run %d%s: %d drives shown, full window after %.0f ms wall, %.0f ms CPU\n", r + 1, name, run.drives,
                  run.wallMs, run.cpuMs);
      s.walls.push_back(run.wallMs);
      s.cpus.push_back(run.cpuMs);
      if (run.idleKiB >= 0) {
        s.idleKiB = run.idleKiB;
        std::printf("resident%s after %d s idle: %.1f MiB\n", name, idleSeconds, run.idleKiB / 1024.0);
      }
    }
  }
  for (const Series& s : series) {
    const char* name = series.size() == 1 ? "" : &s == &series.front() ? "before " : "after ";
    std::printf("%sbest: %.0f ms wall, %.0f ms CPU to the full window\n", name,
                *std::min_element(s.walls.begin(), s.walls.end()), *std::min_element(s.cpus.begin(), s.cpus.end()));
    // On a busy machine the median says more than the best run.
    std::printf("%smedian: %.0f ms wall, %.0f ms CPU to the full window", name, median(s.walls), median(s.cpus));
    if (s.idleKiB >= 0) std::printf(", %.1f MiB resident after %d s idle", s.idleKiB / 1024.0, idleSeconds);
    std::printf("\n");
  }
  fs::remove_all(work);
  return 0;
}
