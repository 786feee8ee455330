// Runs the benchmark engine and fio on one file, phase by phase, close in time, and prints
// for each phase the median over the rounds of each round's ratio engine/fio of throughput,
// CPU time per request, and mean and 99th-percentile latency, with the spread of those
// ratios across the rounds:
//   fio_compare [--file PATH] [--rounds N] [--max-rounds M] [--spread PERCENT] [--phase TEXT]
//               [--only engine|fio|fio-defaults|fio-tuned] [--beside-load[=WORKERS]]
// fio runs twice a round: with its engine's defaults, and tuned as a careful user runs it
// (batched hand-over and reaping, registered buffers and file, buffers on huge pages); both
// comparisons are printed, each with the exact fio command line.
// Both do the same work: one warm-up pass that no figure counts, then the engine's counted
// passes (fio as a second job behind a stonewall), the same number of requests of the same
// size at the same depth, and both figures are taken the same way: the counted bytes over the
// counted passes' time, the process's CPU time (the kernel's ring workers included) over the
// counted requests.
// Both meet the same file: before each phase it is written anew in place (the same extents,
// the same content, none of it left in the page cache), so a phase finds the file as it finds
// it when it runs alone, whatever ran before it, and one round of both that no figure counts
// lets the disk take in that write first. A round is one run of each, right after each
// other, the engine first and last in turns, so the disk's drift over seconds and minutes
// touches all alike and the ratio of the round cancels most of it. The figures are the medians of the
// rounds' ratios; rounds go on past N (8 unless told) until the 95 % interval of the median
// throughput and CPU ratios spans under PERCENT (10 unless told) of it, or M rounds (40 unless
// told) have run; the table says which, and gives the interquartile range of the rounds'
// ratios too (how far one round alone may be off). --rounds N without --max-rounds runs N.
// The read phases run first: right after the sequential write phase (2 GiB a run) fio's random
// reads on a virtual disk ran at half their speed for a minute, the engine's at nine tenths
// (fio hands the kernel each request on its own, the engine a batch), so a read phase there
// measured the disk's state as much as the programs.
// The file (256 MiB) is removed at the end. --phase keeps the phases whose name holds TEXT,
// --only runs one program, or fio's two setups (for profiling alone). --beside-load runs the
// whole comparison beside `stress-ng --cpu WORKERS` (as many workers as the machine has cores
// unless told), which the command starts before the first phase and stops at its end: how
// each program's figures hold when every core has other work to do. The load runs in a
// session of its own, as another program the user started would: fio's job processes start
// sessions of their own, and the scheduler shares the processor between sessions first (its
// automatic groups), so a load in this program's session weighed on the engine alone.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/Progress.h"
#include "benchmark/BenchmarkImpl.h"
#include "benchmark/HiResTimer.h"

using qel::trestan::BenchmarkImpl;
using qel::trestan::BenchmarkRunStats;
using qel::trestan::HiResTimer;

namespace {

constexpr uint64_t kFileBytes = 268435456;
constexpr int kQueueDepth = 32;
constexpr int kBlock = 512;
constexpr int kComparisonRounds = 5;  // fewer rounds than this are no comparison
constexpr int kLeastRounds = 8;
constexpr int kMostRounds = 40;
constexpr double kSpreadPercent = 10;

// What a careful user of fio's io_uring engine sets: requests handed over in batches of 8 and
// reaped as they come (up to the whole queue in one call), buffers and the file registered
// with the ring once, and the buffers on huge pages, as the engine's are (glibc's malloc
// advises the kernel, fio aligns them to one): on a virtual disk without indirect descriptors
// a request of scattered pages takes one entry of its ring per page, and fio read sequentially
// at a quarter of the disk's speed, or in some runs, where its pages happened to lie together,
// at two or four times that. Tried on a virtual disk, batches of 8 did best or as well as
// any on all four phases. Left out: polled completions (hipri), which need a disk with poll
// queues and fail on others; a kernel thread that submits (sqthread_poll), whose CPU time
// fio's figure would not count; non-vectored requests, which registered buffers already are;
// RWF_NOWAIT, no faster.
constexpr const char* kTunedOptions =
    " --iodepth_batch_submit=8 --iodepth_batch_complete_min=1 --iodepth_batch_complete_max=32 --fixedbufs"
    " --registerfiles --iomem_align=2097152";
constexpr const char* kTunedEnvironment = "GLIBC_TUNABLES=glibc.malloc.hugetlb=1 ";

struct Phase {
  const char* name;
  bool random, read;
  uint64_t rangeBytes;
  int ioBytes, iterations;
  const char* fioRw;

  uint64_t passRequests() const { return (random ? rangeBytes : kFileBytes) / uint64_t(ioBytes); }
  uint64_t passBytes() const { return passRequests() * uint64_t(ioBytes); }
  // The passes every figure counts: all but the warm-up, as the engine counts them.
  int countedPasses() const { return iterations > 1 ? iterations - 1 : 1; }
  bool warmsUp() const { return iterations > 1; }
};

// The benchmark's own phases (the work item's parameters, on the file), the reads first: no
// read phase meets a disk still writing back the writes of a phase before it.
const Phase kPhases[] = {
    {"sequential read 128 KiB", false, true, 268435456, 131072, 8, "read"},
    {"random read 4 KiB", true, true, 134217728, 4096, 2, "randread"},
    {"sequential write 128 KiB", false, false, 268435456, 131072, 8, "write"},
    {"random write 4 KiB", true, false, 134217728, 4096, 2, "randwrite"},
};

// One program's figures of one run, over the counted passes only.
struct Figures {
  double bytesPerSecond = 0, cpuUsPerIo = 0, meanLatUs = 0, p99LatUs = 0;
  double fioTotalLatUs = 0;  // fio only: submission included
};

// The whole process's CPU time: the engine's thread and the kernel's workers that take its
// requests when they cannot be issued at once (fio's figure counts its job's the same way).
double ProcessCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double WallSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Notes the time and CPU time at the start of the first counted pass and at the end of the
// last. The engine reports the end of a pass and the start of the next with the same
// percentage, and only larger ones later: the last report of the first boundary is the start
// of the counted passes. It reports 100 at the end of the last pass and once more when it has
// summed up the run: the last report but one of 100 is the end of the counted passes.
class PassClock : public qel::trestan::Progress {
 public:
  explicit PassClock(int iterations) : m_boundary(iterations > 1 ? 100.0f / float(iterations) : 0.0f) {}
  bool update(float percent) override {
    if (!m_passed && m_boundary > 0) {
      if (percent == m_boundary) m_start = {WallSeconds(), ProcessCpuSeconds()};
      else if (percent > m_boundary) m_passed = true;
    }
    if (percent == 100.0f) {
      m_endButOne = m_end;
      m_end = {WallSeconds(), ProcessCpuSeconds()};
    }
    return false;
  }
  struct Mark {
    double wall = -1, cpu = -1;
  };
  // The start is the run's own when there is no warm-up pass.
  void startRun() {
    if (m_boundary == 0) m_start = {WallSeconds(), ProcessCpuSeconds()};
  }
  const Mark& start() const { return m_start; }
  const Mark& end() const { return m_endButOne; }

 private:
  float m_boundary;
  bool m_passed = false;
  Mark m_start, m_end, m_endButOne;
};

double Percentile(std::vector<uint64_t>& sorted, double fraction) {
  if (sorted.empty()) return 0;
  size_t rank = size_t(std::ceil(fraction * double(sorted.size())));
  return double(sorted[std::min(sorted.size(), std::max<size_t>(rank, 1)) - 1]);
}

bool Ours(const std::string& file, const Phase& p, Figures& out) {
  BenchmarkRunStats stats;
  std::vector<uint64_t> samples;
  PassClock clock(p.iterations);
  clock.startRun();
  // A host file, not the benchmark's own: the engine's raw-write permission lets it write
  // without the preparation of a volume file.
  auto r = BenchmarkImpl::RunBenchmark(file.c_str(), kBlock, kFileBytes / kBlock, false, p.random, p.read,
                                       p.rangeBytes, p.ioBytes, p.iterations, kQueueDepth, stats, &clock, !p.read,
                                       false, &samples);
  if (!r.succeeded()) {
    std::fprintf(stderr, "engine: %s failed: %s\n", p.name, r.message().toUtf8().constData());
    return false;
  }
  const double wall = clock.end().wall - clock.start().wall, cpu = clock.end().cpu - clock.start().cpu;
  if (clock.start().wall < 0 || clock.end().wall < 0 || wall <= 0) {
    std::fprintf(stderr, "engine: %s did not report its passes\n", p.name);
    return false;
  }
  const double requests = double(p.passRequests() * uint64_t(p.countedPasses()));
  const double ticksPerUs = double(HiResTimer::frequency()) / 1e6;
  std::sort(samples.begin(), samples.end());
  double sum = 0;
  for (uint64_t s : samples) sum += double(s);
  // Bytes over time, as fio counts: the engine's own figure is the mean of its passes' rates,
  // which a slow pass lowers less.
  out.bytesPerSecond = double(p.passBytes()) * p.countedPasses() / wall;
  out.cpuUsPerIo = cpu * 1e6 / requests;
  out.meanLatUs = samples.empty() ? 0 : sum / double(samples.size()) / ticksPerUs;
  out.p99LatUs = Percentile(samples, 0.99) / ticksPerUs;
  return true;
}

std::string Shell(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// fio as it runs by default for the engine, or tuned as a careful user runs it.
enum class FioSetup { kDefaults, kTuned };

// The whole command line of one fio run (without the redirection of its messages).
std::string FioCommand(const std::string& file, const Phase& p, FioSetup setup) {
  // One pass as warm-up, then the counted passes as a job of their own: its figures alone
  // are compared. (A sequential job sweeps the file again when it reaches its end.)
  std::string command = "fio --output-format=json --filename=" + Shell(file) +
                        " --direct=1 --ioengine=io_uring --iodepth=" + std::to_string(kQueueDepth) +
                        " --rw=" + p.fioRw + " --bs=" + std::to_string(p.ioBytes) +
                        " --size=" + std::to_string(kFileBytes) +
                        // Every request writes the same data, as the engine's do.
                        " --norandommap --randrepeat=0 --scramble_buffers=0";
  if (setup == FioSetup::kTuned) command = kTunedEnvironment + command + kTunedOptions;  // both jobs take them
  if (p.warmsUp()) command += " --name=warmup --io_size=" + std::to_string(p.passBytes());
  command += " --name=counted --stonewall --io_size=" + std::to_string(p.passBytes() * uint64_t(p.countedPasses()));
  return command;
}

bool Fio(const std::string& file, const Phase& p, FioSetup setup, Figures& out) {
  const std::string command = FioCommand(file, p, setup) + " 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return false;
  std::string text;
  char chunk[4096];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) text.append(chunk, n);
  if (::pclose(pipe) != 0) {
    std::fprintf(stderr, "fio (%s) failed for %s\n", setup == FioSetup::kTuned ? "tuned" : "defaults", p.name);
    return false;
  }
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.contains("jobs") || json["jobs"].empty()) return false;
  const auto& job = json["jobs"].back();
  if (job.value("jobname", "") != "counted") return false;
  const auto& side = job[p.read ? "read" : "write"];
  const double ios = side["total_ios"].get<double>();
  out.bytesPerSecond = side["bw_bytes"].get<double>();
  out.meanLatUs = side["clat_ns"]["mean"].get<double>() / 1000.0;
  out.fioTotalLatUs = side["lat_ns"]["mean"].get<double>() / 1000.0;
  const auto& percentiles = side["clat_ns"]["percentile"];
  out.p99LatUs = percentiles.contains("99.000000") ? percentiles["99.000000"].get<double>() / 1000.0 : 0;
  const double cpuSeconds = (job["usr_cpu"].get<double>() + job["sys_cpu"].get<double>()) / 100.0 *
                            job["job_runtime"].get<double>() / 1000.0;
  out.cpuUsPerIo = ios > 0 ? cpuSeconds * 1e6 / ios : 0;
  return ios > 0 && out.bytesPerSecond > 0;
}

// Writes the whole file in place (created the first time), waits until it is on the disk and
// drops it from the page cache: every phase starts on the same extents holding the same data,
// and no direct request meets a cached page of the file.
bool LayFile(const std::string& file) {
  const int fd = ::open(file.c_str(), O_CREAT | O_WRONLY, 0600);
  if (fd < 0) return false;
  std::vector<char> block(1 << 20);
  for (size_t i = 0; i < block.size(); ++i) block[i] = char(i * 131 + 7);
  bool ok = true;
  for (uint64_t at = 0; ok && at < kFileBytes; at += block.size())
    ok = ::pwrite(fd, block.data(), block.size(), off_t(at)) == ssize_t(block.size());
  ok = ok && ::ftruncate(fd, off_t(kFileBytes)) == 0 && ::fsync(fd) == 0;
  ok = ok && ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
  ::close(fd);
  return ok;
}

double Quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const double at = q * double(values.size() - 1);
  const size_t low = size_t(at);
  const size_t high = std::min(low + 1, values.size() - 1);
  return values[low] + (values[high] - values[low]) * (at - double(low));
}

double Median(const std::vector<double>& values) { return Quantile(values, 0.5); }

// The interquartile range as a percentage of the median.
double Spread(const std::vector<double>& values) {
  const double m = Median(values);
  return m > 0 ? (Quantile(values, 0.75) - Quantile(values, 0.25)) / m * 100 : 0;
}

// A distribution-free 95 % confidence interval of the median (by the ranks of a binomial
// count), or the whole range when there are too few values for one.
void MedianInterval(std::vector<double> values, double& low, double& high) {
  std::sort(values.begin(), values.end());
  const double n = double(values.size()), half = 1.96 * std::sqrt(n) / 2;
  const long lo = std::max(0L, long(std::floor(n / 2 - half))), hi = std::min(long(n) - 1, long(std::ceil(n / 2 + half)));
  low = values.empty() ? 0 : values[size_t(lo)];
  high = values.empty() ? 0 : values[size_t(hi)];
}

// The 95 % interval of the median spans less than `percent` of it.
double IntervalPercent(const std::vector<double>& values) {
  double low, high;
  MedianInterval(values, low, high);
  const double m = Median(values);
  return m > 0 ? (high - low) / m * 100 : 0;
}

bool Settled(const std::vector<double>& values, double percent) {
  return values.size() >= 2 && IntervalPercent(values) < percent;
}

struct Series {
  std::vector<double> bw, cpu, lat, p99, totalLat;
  void Add(const Figures& f) {
    bw.push_back(f.bytesPerSecond);
    cpu.push_back(f.cpuUsPerIo);
    lat.push_back(f.meanLatUs);
    p99.push_back(f.p99LatUs);
    totalLat.push_back(f.fioTotalLatUs);
  }
};

void PrintRounds(const char* who, const std::vector<double>& values, double scale, const char* format) {
  std::printf("  %-22s", who);
  for (double v : values) std::printf(format, v / scale);
  std::printf("\n");
}

// A CPU load beside the comparison: stress-ng's CPU workers, one per core unless told, in a
// session (and process group) of their own that goes away with this program.
class CpuLoad {
 public:
  ~CpuLoad() { Stop(); }
  bool Start(int workers) {
    m_command = "stress-ng --cpu " + std::to_string(workers);
    const pid_t parent = ::getpid();
    m_pid = ::fork();
    if (m_pid < 0) return false;
    if (m_pid == 0) {
      ::setsid();
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (::getppid() != parent) ::_exit(127);
      const int null = ::open("/dev/null", O_RDWR);
      if (null >= 0) {
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
      }
      const std::string count = std::to_string(workers);
      ::execlp("stress-ng", "stress-ng", "--cpu", count.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // A load that cannot start ends at once: say so rather than measure a quiet machine.
    timespec settle{0, 200000000};
    ::nanosleep(&settle, nullptr);
    int status = 0;
    if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
      m_pid = -1;
      return false;
    }
    return true;
  }
  void Stop() {
    if (m_pid <= 0) return;
    ::kill(-m_pid, SIGTERM);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
  }
  const std::string& command() const { return m_command; }

 private:
  pid_t m_pid = -1;
  std::string m_command;
};

}  // namespace

int main(int argc, char** argv) {
  std::string file = "fio_compare.dat", only, phaseFilter;
  int rounds = kLeastRounds, mostRounds = kMostRounds;
  double spreadPercent = kSpreadPercent;
  bool roundsGiven = false, mostGiven = false, bad = false;
  int loadWorkers = 0;  // 0: no load beside the comparison
  for (int i = 1; i < argc; i += 2) {
    if (!std::strcmp(argv[i], "--beside-load")) {
      loadWorkers = int(::sysconf(_SC_NPROCESSORS_ONLN));
      --i;
      continue;
    }
    if (!std::strncmp(argv[i], "--beside-load=", 14)) {
      loadWorkers = std::atoi(argv[i] + 14);
      if (loadWorkers < 1) bad = true;
      --i;
      continue;
    }
    if (i + 1 >= argc) bad = true;
    else if (!std::strcmp(argv[i], "--file")) file = argv[i + 1];
    else if (!std::strcmp(argv[i], "--rounds")) rounds = std::atoi(argv[i + 1]), roundsGiven = true;
    else if (!std::strcmp(argv[i], "--max-rounds")) mostRounds = std::atoi(argv[i + 1]), mostGiven = true;
    else if (!std::strcmp(argv[i], "--spread")) spreadPercent = std::atof(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--phase")) phaseFilter = argv[i + 1];
    else if (!std::strcmp(argv[i], "--only")) only = argv[i + 1];
    else bad = true;
  }
  // Told a number of rounds and no limit, it runs that many, as it always did.
  if (roundsGiven && !mostGiven) mostRounds = std::max(rounds, 1);
  // The programs of a round: the engine, fio with its defaults, fio tuned.
  const bool runs[3] = {only.empty() || only == "engine", only.empty() || only == "fio" || only == "fio-defaults",
                        only.empty() || only == "fio" || only == "fio-tuned"};
  if (bad || rounds < 1 || mostRounds < rounds || spreadPercent <= 0 || !(runs[0] || runs[1] || runs[2])) {
    std::fprintf(stderr, "usage: fio_compare [--file PATH] [--rounds N] [--max-rounds M] [--spread PERCENT] "
                         "[--phase TEXT] [--only engine|fio|fio-defaults|fio-tuned] [--beside-load[=WORKERS]]\n");
    return 2;
  }
  const char* const kFioNames[2] = {"fio defaults", "fio tuned"};
  const FioSetup kSetups[2] = {FioSetup::kDefaults, FioSetup::kTuned};
  // A comparison: the engine against one fio setup, both in every round.
  const bool compared[2] = {runs[0] && runs[1], runs[0] && runs[2]};
  const bool paired = compared[0] || compared[1];
  if (!LayFile(file)) {
    std::fprintf(stderr, "cannot write %s\n", file.c_str());
    ::unlink(file.c_str());
    return 1;
  }
  CpuLoad load;
  if (loadWorkers > 0 && !load.Start(loadWorkers)) {
    std::fprintf(stderr, "cannot start stress-ng --cpu %d\n", loadWorkers);
    ::unlink(file.c_str());
    return 1;
  }
  std::printf("%d to %d rounds%s, queue depth %d, file %s (%llu bytes), written anew before each phase%s%s\n", rounds,
              mostRounds, mostRounds < kComparisonRounds ? " (fewer than 5: not a comparison)" : "", kQueueDepth,
              file.c_str(), static_cast<unsigned long long>(kFileBytes), loadWorkers > 0 ? "; beside " : "",
              load.command().c_str());
  std::printf("a round: one run of each right after the other (engine, fio defaults, fio tuned, then the other way "
              "round);\nratio engine/fio: median of the rounds' ratios; IQR: the interquartile range of the rounds' "
              "ratios,\nCI: the 95 %% interval of the median, both in %% of the median; rounds go on until CI is "
              "under %.0f %%\nfor throughput and CPU in every comparison\n",
              spreadPercent);
  std::printf("warm-up pass excluded from every figure; throughput: counted bytes over the counted passes' time; "
              "CPU: the process's;\nlatency: engine issue to completion seen, fio clat (fio lat incl. submission)\n\n");
  std::printf("%-38s %7s %7s %6s %4s %4s | %6s %6s %6s %4s %4s | %7s %7s %7s %6s | %7s %7s %6s | %s\n",
              "phase, against", "ours", "fio", "ratio", "IQR", "CI", "ours", "fio", "ratio", "IQR", "CI", "ours",
              "fio clat", "fio lat", "ratio", "ours", "fio", "ratio", "rounds");
  std::printf("%-38s %7s %7s %6s %4s %4s | %6s %6s %6s %4s %4s | %7s %7s %7s %6s | %7s %7s %6s |\n", "", "MB/s",
              "MB/s", "", "%", "%", "us/IO", "CPU", "", "%", "%", "mean us", "", "", "", "p99 us", "", "");
  int status = 0;
  for (const Phase& p : kPhases) {
    if (!phaseFilter.empty() && !std::strstr(p.name, phaseFilter.c_str())) continue;
    if (!LayFile(file)) {
      std::fprintf(stderr, "cannot write %s\n", file.c_str());
      status = 1;
      break;
    }
    // The disk is still taking in the file just written (and a virtual disk's host the writes
    // of the phase before): one round of all that no figure counts lets that pass first.
    for (int who = 0; who < 3; ++who) {
      Figures ignored;
      if (runs[who]) (who == 0 ? Ours(file, p, ignored) : Fio(file, p, kSetups[who - 1], ignored));
    }
    Series ours, fio[2];
    struct Ratios {
      std::vector<double> bw, cpu, lat, p99, oursFirstBw, fioFirstBw;
    } ratios[2];
    int round = 0;
    bool settled = false;
    for (; round < mostRounds; ++round) {
      // Even rounds run the engine first, odd ones last: in every comparison each program
      // goes first in half the rounds.
      const bool oursFirst = round % 2 == 0;
      Figures f[3];
      bool got[3] = {false, false, false};
      for (int turn = 0; turn < 3; ++turn) {
        const int who = oursFirst ? turn : 2 - turn;
        if (!runs[who]) continue;
        got[who] = who == 0 ? Ours(file, p, f[0]) : Fio(file, p, kSetups[who - 1], f[who]);
        if (!got[who]) status = 1;
      }
      if (got[0]) ours.Add(f[0]);
      for (int s = 0; s < 2; ++s) {
        if (got[s + 1]) fio[s].Add(f[s + 1]);
        if (!compared[s] || !got[0] || !got[s + 1]) continue;
        const Figures& g = f[s + 1];
        Ratios& r = ratios[s];
        r.bw.push_back(f[0].bytesPerSecond / g.bytesPerSecond);
        r.cpu.push_back(g.cpuUsPerIo > 0 ? f[0].cpuUsPerIo / g.cpuUsPerIo : 0);
        r.lat.push_back(g.meanLatUs > 0 ? f[0].meanLatUs / g.meanLatUs : 0);
        r.p99.push_back(g.p99LatUs > 0 ? f[0].p99LatUs / g.p99LatUs : 0);
        (oursFirst ? r.oursFirstBw : r.fioFirstBw).push_back(r.bw.back());
      }
      if (!got[0] && !got[1] && !got[2]) break;  // none runs: more rounds would fail the same way
      // Paired, every comparison's ratios must settle; alone, each program's own figures.
      bool allSettled = round + 1 >= rounds;
      for (int s = 0; s < 2 && allSettled; ++s)
        if (compared[s]) allSettled = Settled(ratios[s].bw, spreadPercent) && Settled(ratios[s].cpu, spreadPercent);
      if (!paired) {
        const Series* alone[3] = {&ours, &fio[0], &fio[1]};
        for (int who = 0; who < 3 && allSettled; ++who)
          if (runs[who])
            allSettled = Settled(alone[who]->bw, spreadPercent) && Settled(alone[who]->cpu, spreadPercent);
      }
      if (allSettled) {
        settled = true;
        ++round;
        break;
      }
    }
    for (int s = 0; s < 2; ++s)
      if (runs[s + 1]) std::printf("  %s: %s\n", kFioNames[s], FioCommand(file, p, kSetups[s]).c_str());
    auto ratio = [&](const std::vector<double>& r) { return !r.empty() ? Median(r) : NAN; };
    // One row for each fio setup that ran (the engine alone: one row of its own figures).
    for (int s = 0; s < 2; ++s) {
      const bool engineAlone = s == 0 && !runs[1] && !runs[2];
      if (!runs[s + 1] && !engineAlone) continue;
      const Ratios& r = ratios[s];
      const Series& other = fio[s];
      // Alone, one program's own spread across the rounds.
      const std::vector<double>& bwSeries = compared[s] ? r.bw : (runs[s + 1] ? other.bw : ours.bw);
      const std::vector<double>& cpuSeries = compared[s] ? r.cpu : (runs[s + 1] ? other.cpu : ours.cpu);
      const std::string label = std::string(p.name) + ", " + (engineAlone ? "engine alone" : kFioNames[s]);
      std::printf("%-38s %7.1f %7.1f %6.3f %4.0f %4.0f | %6.2f %6.2f %6.3f %4.0f %4.0f | %7.1f %7.1f %7.1f %6.3f | "
                  "%7.1f %7.1f %6.3f | %d, %s\n",
                  label.c_str(), Median(ours.bw) / 1e6, Median(other.bw) / 1e6, ratio(r.bw), Spread(bwSeries),
                  IntervalPercent(bwSeries), Median(ours.cpu), Median(other.cpu), ratio(r.cpu), Spread(cpuSeries),
                  IntervalPercent(cpuSeries), Median(ours.lat), Median(other.lat), Median(other.totalLat),
                  ratio(r.lat), Median(ours.p99), Median(other.p99), ratio(r.p99), round,
                  settled ? "settled" : "round limit: CI not reached");
    }
    for (int s = 0; s < 2; ++s) {
      const Ratios& r = ratios[s];
      if (r.bw.empty()) continue;
      double low, high;
      MedianInterval(r.bw, low, high);
      std::printf("  against %s: throughput ratio: 95 %% interval of the median %.3f..%.3f, range %.3f..%.3f; engine "
                  "first %.3f, fio first %.3f\n",
                  kFioNames[s], low, high, *std::min_element(r.bw.begin(), r.bw.end()),
                  *std::max_element(r.bw.begin(), r.bw.end()), ratio(r.oursFirstBw), ratio(r.fioFirstBw));
      MedianInterval(r.cpu, low, high);
      std::printf("  against %s: CPU ratio: 95 %% interval of the median %.3f..%.3f\n", kFioNames[s], low, high);
      PrintRounds("throughput ratios:", r.bw, 1, " %.2f");
    }
    if (!ours.bw.empty()) PrintRounds("ours MB/s:", ours.bw, 1e6, " %.0f");
    for (int s = 0; s < 2; ++s)
      if (!fio[s].bw.empty()) PrintRounds((std::string(kFioNames[s]) + " MB/s:").c_str(), fio[s].bw, 1e6, " %.0f");
    std::fflush(stdout);
  }
  load.Stop();
  ::unlink(file.c_str());
  return status;
}
