// Runs the benchmark engine and fio on one file, phase by phase, and prints for each the
// median over the rounds of throughput, CPU time per request, and mean and 99th-percentile
// latency, with the ratio engine/fio:
//   fio_compare [--file PATH] [--rounds N] [--phase TEXT] [--only engine|fio]
// Both do the same work: one warm-up pass that no figure counts, then the engine's counted
// passes (fio as a second job behind a stonewall), the same number of requests of the same
// size at the same depth. The order alternates per round, so neither always runs on a disk
// the other has just warmed or tired. The file (256 MiB) is written once before the first
// round and removed at the end. --phase keeps the phases whose name holds TEXT, --only runs
// one program (for profiling it alone).
#include <fcntl.h>
#include <sys/resource.h>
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
constexpr int kMinimumRounds = 5;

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

// The benchmark's own phases (the work item's parameters, on the file).
const Phase kPhases[] = {
    {"sequential read 128 KiB", false, true, 268435456, 131072, 8, "read"},
    {"sequential write 128 KiB", false, false, 268435456, 131072, 8, "write"},
    {"random read 4 KiB", true, true, 134217728, 4096, 2, "randread"},
    {"random write 4 KiB", true, false, 134217728, 4096, 2, "randwrite"},
};

// One program's figures of one round, over the counted passes only.
struct Figures {
  double bytesPerSecond = 0, cpuUsPerIo = 0, meanLatUs = 0, p99LatUs = 0;
  double fioTotalLatUs = 0;  // fio only: submission included
};

double ThreadCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Notes the thread's CPU time when the warm-up pass has ended. The engine reports the end
// of a pass and the start of the next with the same percentage, and only larger ones
// later; the last report of exactly that value is the start of the first counted pass.
class WarmUpClock : public qel::trestan::Progress {
 public:
  explicit WarmUpClock(int iterations) : m_boundary(100.0f / float(iterations)) {}
  bool update(float percent) override {
    if (!m_passed) {
      if (percent == m_boundary) m_cpuAtBoundary = ThreadCpuSeconds();
      else if (percent > m_boundary) m_passed = true;
    }
    return false;
  }
  double cpuAtBoundary() const { return m_cpuAtBoundary; }

 private:
  float m_boundary;
  bool m_passed = false;
  double m_cpuAtBoundary = -1;
};

double Percentile(std::vector<uint64_t>& sorted, double fraction) {
  if (sorted.empty()) return 0;
  size_t rank = size_t(std::ceil(fraction * double(sorted.size())));
  return double(sorted[std::min(sorted.size(), std::max<size_t>(rank, 1)) - 1]);
}

bool Ours(const std::string& file, const Phase& p, Figures& out) {
  BenchmarkRunStats stats;
  std::vector<uint64_t> samples;
  WarmUpClock clock(p.iterations);
  const double cpuBefore = ThreadCpuSeconds();
  // A host file, not the benchmark's own: the engine's raw-write permission lets it write
  // without the preparation of a volume file.
  auto r = BenchmarkImpl::RunBenchmark(file.c_str(), kBlock, kFileBytes / kBlock, false, p.random, p.read,
                                       p.rangeBytes, p.ioBytes, p.iterations, kQueueDepth, stats, &clock, !p.read,
                                       false, &samples);
  const double cpuAfter = ThreadCpuSeconds();
  if (!r.succeeded()) {
    std::fprintf(stderr, "engine: %s failed: %s\n", p.name, r.message().toUtf8().constData());
    return false;
  }
  const double counted = p.warmsUp() && clock.cpuAtBoundary() >= 0 ? cpuAfter - clock.cpuAtBoundary()
                                                                   : cpuAfter - cpuBefore;
  const double ticksPerUs = double(HiResTimer::frequency()) / 1e6;
  std::sort(samples.begin(), samples.end());
  double sum = 0;
  for (uint64_t s : samples) sum += double(s);
  out.bytesPerSecond = double(stats.bytesPerSecond);
  out.cpuUsPerIo = counted * 1e6 / double(p.passRequests() * uint64_t(p.countedPasses()));
  out.meanLatUs = samples.empty() ? 0 : sum / double(samples.size()) / ticksPerUs;
  out.p99LatUs = Percentile(samples, 0.99) / ticksPerUs;
  return true;
}

std::string Shell(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

bool Fio(const std::string& file, const Phase& p, Figures& out) {
  // One pass as warm-up, then the counted passes as a job of their own: its figures alone
  // are compared. (A sequential job sweeps the file again when it reaches its end.)
  std::string command = "fio --output-format=json --filename=" + Shell(file) +
                        " --direct=1 --ioengine=io_uring --iodepth=" + std::to_string(kQueueDepth) +
                        " --rw=" + p.fioRw + " --bs=" + std::to_string(p.ioBytes) +
                        " --size=" + std::to_string(kFileBytes) +
                        // Every request writes the same data, as the engine's do.
                        " --norandommap --randrepeat=0 --scramble_buffers=0";
  if (p.warmsUp()) command += " --name=warmup --io_size=" + std::to_string(p.passBytes());
  command += " --name=counted --stonewall --io_size=" + std::to_string(p.passBytes() * uint64_t(p.countedPasses()));
  command += " 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return false;
  std::string text;
  char chunk[4096];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) text.append(chunk, n);
  if (::pclose(pipe) != 0) {
    std::fprintf(stderr, "fio failed for %s\n", p.name);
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
  return true;
}

bool WriteFile(const std::string& file) {
  const int fd = ::open(file.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
  if (fd < 0) return false;
  std::vector<char> block(1 << 20);
  for (size_t i = 0; i < block.size(); ++i) block[i] = char(i * 131 + 7);
  bool ok = true;
  for (uint64_t at = 0; ok && at < kFileBytes; at += block.size())
    ok = ::write(fd, block.data(), block.size()) == ssize_t(block.size());
  ok = ok && ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Ratio(double ours, double theirs) { return theirs > 0 ? ours / theirs : 0; }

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

void PrintRounds(const char* who, const std::vector<double>& bw) {
  std::printf("  %-6s MB/s by round:", who);
  for (double v : bw) std::printf(" %.1f", v / 1e6);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  std::string file = "fio_compare.dat", only, phaseFilter;
  int rounds = kMinimumRounds;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--file")) file = argv[i + 1];
    else if (!std::strcmp(argv[i], "--rounds")) rounds = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--phase")) phaseFilter = argv[i + 1];
    else if (!std::strcmp(argv[i], "--only")) only = argv[i + 1];
  }
  const bool runOurs = only.empty() || only == "engine", runFio = only.empty() || only == "fio";
  if (rounds < 1 || (!runOurs && !runFio)) {
    std::fprintf(stderr, "usage: fio_compare [--file PATH] [--rounds N] [--phase TEXT] [--only engine|fio]\n");
    return 2;
  }
  if (!WriteFile(file)) {
    std::fprintf(stderr, "cannot write %s\n", file.c_str());
    return 1;
  }
  std::printf("%d rounds%s, queue depth %d, file %s (%llu bytes), order alternating per round\n", rounds,
              rounds < kMinimumRounds ? " (fewer than 5: not a comparison)" : "", kQueueDepth, file.c_str(),
              static_cast<unsigned long long>(kFileBytes));
  std::printf("medians; warm-up pass excluded from every figure; latency: engine issue to completion seen, "
              "fio clat (fio lat incl. submission)\n\n");
  std::printf("%-25s %9s %9s %6s | %8s %8s %6s | %8s %8s %8s %6s | %8s %8s %6s\n", "phase", "ours", "fio", "ratio",
              "ours", "fio", "ratio", "ours", "fio clat", "fio lat", "ratio", "ours", "fio", "ratio");
  std::printf("%-25s %9s %9s %6s | %8s %8s %6s | %8s %8s %8s %6s | %8s %8s %6s\n", "", "MB/s", "MB/s", "", "cpu us/IO",
              "", "", "mean us", "", "", "", "p99 us", "", "");
  int status = 0;
  for (const Phase& p : kPhases) {
    if (!phaseFilter.empty() && !std::strstr(p.name, phaseFilter.c_str())) continue;
    Series ours, fio;
    for (int round = 0; round < rounds; ++round) {
      const bool fioFirst = round % 2 == 1;
      for (int turn = 0; turn < 2; ++turn) {
        const bool isFio = (turn == 0) == fioFirst;
        if (isFio ? !runFio : !runOurs) continue;
        Figures f;
        if (!(isFio ? Fio(file, p, f) : Ours(file, p, f))) {
          status = 1;
          continue;
        }
        (isFio ? fio : ours).Add(f);
      }
    }
    const double bw = Median(ours.bw), fbw = Median(fio.bw), cpu = Median(ours.cpu), fcpu = Median(fio.cpu);
    const double lat = Median(ours.lat), flat = Median(fio.lat), p99 = Median(ours.p99), fp99 = Median(fio.p99);
    std::printf("%-25s %9.1f %9.1f %6.3f | %8.2f %8.2f %6.3f | %8.1f %8.1f %8.1f %6.3f | %8.1f %8.1f %6.3f\n", p.name,
                bw / 1e6, fbw / 1e6, Ratio(bw, fbw), cpu, fcpu, Ratio(cpu, fcpu), lat, flat, Median(fio.totalLat),
                Ratio(lat, flat), p99, fp99, Ratio(p99, fp99));
    if (!ours.bw.empty()) PrintRounds("ours", ours.bw);
    if (!fio.bw.empty()) PrintRounds("fio", fio.bw);
    std::fflush(stdout);
  }
  ::unlink(file.c_str());
  return status;
}
