// Runs the benchmark engine and fio on one file, phase by phase and alternating, and prints
// throughput, mean latency and CPU time per request of each:
//   fio_compare [--file PATH] [--rounds N]
// The file (256 MiB) is written once before the first round and removed at the end.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "benchmark/BenchmarkImpl.h"

using qel::trestan::BenchmarkImpl;
using qel::trestan::BenchmarkRunStats;

namespace {

constexpr uint64_t kFileBytes = 268435456;
constexpr int kQueueDepth = 32;
constexpr int kBlock = 512;

struct Phase {
  const char* name;
  bool random, read;
  uint64_t rangeBytes;
  int ioBytes, iterations;
  const char* fioRw;
};

const Phase kPhases[] = {
    {"sequential read 128 KiB", false, true, 268435456, 131072, 8, "read"},
    {"sequential write 128 KiB", false, false, 268435456, 131072, 8, "write"},
    {"random read 4 KiB", true, true, 134217728, 4096, 2, "randread"},
    {"random write 4 KiB", true, false, 134217728, 4096, 2, "randwrite"},
};

struct Figures {
  double bytesPerSecond = 0, latencyUs = 0, cpuUsPerIo = 0, fioLatUs = 0;
};

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

bool Ours(const std::string& file, const Phase& p, Figures& out) {
  BenchmarkRunStats stats;
  const double cpu = CpuSeconds();
  // A host file, not the benchmark's own: the engine's raw-write permission lets it write
  // without the preparation of a volume file.
  auto r = BenchmarkImpl::RunBenchmark(file.c_str(), kBlock, kFileBytes / kBlock, false, p.random, p.read,
                                       p.rangeBytes, p.ioBytes, p.iterations, kQueueDepth, stats, nullptr, !p.read);
  const double used = CpuSeconds() - cpu;
  if (!r.succeeded()) {
    std::fprintf(stderr, "engine: %s failed: %s\n", p.name, r.message().toUtf8().constData());
    return false;
  }
  const uint64_t requests = (p.random ? p.rangeBytes : kFileBytes) / p.ioBytes * p.iterations;
  out.bytesPerSecond = double(stats.bytesPerSecond);
  out.latencyUs = double(stats.avgLatency);
  out.cpuUsPerIo = used * 1e6 / double(requests);
  return true;
}

bool Fio(const std::string& file, const Phase& p, Figures& out) {
  // The same amount per run as the engine: every pass, the warm-up one included.
  const uint64_t total = (p.random ? p.rangeBytes : kFileBytes) * p.iterations;
  const std::string command = "fio --name=phase --filename='" + file + "' --direct=1 --ioengine=io_uring --iodepth=" +
                              std::to_string(kQueueDepth) + " --rw=" + p.fioRw + " --bs=" + std::to_string(p.ioBytes) +
                              " --size=" + std::to_string(kFileBytes) + " --io_size=" + std::to_string(total) +
                              " --norandommap --randrepeat=0 --output-format=json 2>/dev/null";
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
  const auto& job = json["jobs"][0];
  const auto& side = job[p.read ? "read" : "write"];
  const double ios = side["total_ios"].get<double>();
  out.bytesPerSecond = side["bw_bytes"].get<double>();
  out.latencyUs = side["clat_ns"]["mean"].get<double>() / 1000.0;
  out.fioLatUs = side["lat_ns"]["mean"].get<double>() / 1000.0;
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

}  // namespace

int main(int argc, char** argv) {
  std::string file = "fio_compare.dat";
  int rounds = 3;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--file")) file = argv[i + 1];
    if (!std::strcmp(argv[i], "--rounds")) rounds = std::atoi(argv[i + 1]);
  }
  if (rounds < 1 || !WriteFile(file)) {
    std::fprintf(stderr, "cannot write %s\n", file.c_str());
    return 1;
  }
  std::printf("%d rounds, queue depth %d, file %s (%llu bytes), engine and fio alternating\n\n", rounds, kQueueDepth,
              file.c_str(), static_cast<unsigned long long>(kFileBytes));
  std::printf("%-26s %14s %14s %7s %10s %10s %10s %7s %10s %10s\n", "phase", "ours B/s", "fio bw_bytes", "ratio",
              "ours lat", "fio clat", "fio lat", "lat", "ours cpu", "fio cpu");
  std::printf("%-26s %14s %14s %7s %10s %10s %10s %7s %10s %10s\n", "", "", "", "", "us", "us", "us", "ratio",
              "us/IO", "us/IO");
  int status = 0;
  for (const Phase& p : kPhases) {
    Figures ours, fio;
    int done = 0;
    for (int round = 0; round < rounds; ++round) {
      Figures a, b;
      if (!Ours(file, p, a) || !Fio(file, p, b)) {
        status = 1;
        continue;
      }
      ours.bytesPerSecond += a.bytesPerSecond;
      ours.latencyUs += a.latencyUs;
      ours.cpuUsPerIo += a.cpuUsPerIo;
      fio.bytesPerSecond += b.bytesPerSecond;
      fio.latencyUs += b.latencyUs;
      fio.fioLatUs += b.fioLatUs;
      fio.cpuUsPerIo += b.cpuUsPerIo;
      ++done;
    }
    if (done == 0) continue;
    std::printf("%-26s %14.0f %14.0f %7.3f %10.1f %10.1f %10.1f %7.3f %10.2f %10.2f\n", p.name,
                ours.bytesPerSecond / done, fio.bytesPerSecond / done, ours.bytesPerSecond / fio.bytesPerSecond,
                ours.latencyUs / done, fio.latencyUs / done, fio.fioLatUs / done, ours.latencyUs / fio.latencyUs,
                ours.cpuUsPerIo / done, fio.cpuUsPerIo / done);
    std::fflush(stdout);
  }
  ::unlink(file.c_str());
  return status;
}
