// How the cost grows with the number of drives: builds machines of 8, 32, 128 and 512 drives
// (the default machine's system disk plus copies of the maker's SATA and NVMe drives, on as
// many controllers as they need) and prints, per size, the CPU per drive of a discovery and
// factory pass, of the full listing (what drivescan prints) and of the program's start to a
// filled window (offscreen), the growth exponent of each step (1 is linear), the commands each
// drive received by opcode, and the resident memory after the scan.
//
//   scale_bench [--sizes 8,32,128,512] [--runs N] [--window-up-to DRIVES] [--program PATH]
//               [--against OTHER_SCALE_BENCH [--against-program PATH] [--rounds N]]
//
// With --against, another build of this benchmark (an older tree's, say) and this one run each
// size in turn, --rounds times, and the medians are printed side by side ("before" is the other
// build, with the program --against-program names; "after" is this one, with --program).
//
// The window's start is measured up to --window-up-to drives (default 128; 0 leaves it out), with
// the program built beside it (DriveSteward).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "DriveListing.h"
#include "JournalCommands.h"
#include "Machine.h"
#include "common/Status.h"
#include "factory/StorageDeviceFactory.h"

namespace {

using namespace qel::zazorucore;
namespace fs = std::filesystem;

double CpuMs() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

long ResidentKiB(pid_t pid) {
  std::ifstream status(pid ? "/proc/" + std::to_string(pid) + "/status" : std::string("/proc/self/status"));
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

double ChildCpuMs(pid_t pid) {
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
  return double(utime + stime) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

const sim::Json& DeviceNamed(const sim::Json& m, const std::string& id) {
  for (const auto& d : m["devices"])
    if (d.value("id", std::string()) == id) return d;
  throw std::runtime_error("the default machine has no device \"" + id + "\"");
}

std::string Tagged(const sim::Json& value, const std::string& tag) { return value.get<std::string>() + tag; }

void TagInterfaces(sim::Json& node, const std::string& tag) {
  if (!node.contains("interfaces")) return;
  for (auto& interface : node["interfaces"]) interface["path"] = Tagged(interface["path"], tag);
}

// The default machine cut down to its system disk (with its controller and volumes), grown
// to `drives` drives by copies of the maker's SATA drive (up to 30 on each AHCI controller)
// and of its NVMe drive (each on a controller of its own), taken in turn while SCSI port
// numbers last (512 drives: 191 NVMe and 320 SATA drives).
std::string MachineOf(int drives) {
  const sim::Json full = sim::Machine::Parse(sim::Machine::DefaultDescription(), "default machine");
  sim::Json m = full;
  m["devices"] = sim::Json::array();
  for (const char* id : {"root", "pci", "ahci", "sata0"}) m["devices"].push_back(DeviceNamed(full, id));
  m["drives"] = sim::Json::object();
  m["drives"]["sata0"] = full["drives"]["sata0"];
  sim::Json volumes = sim::Json::array();
  for (const auto& v : full["volumes"]) {
    bool onSystemDisk = true;
    for (const auto& e : v.value("extents", sim::Json::array())) onSystemDisk = onSystemDisk && e.value("disk", -1) == 0;
    if (onSystemDisk) volumes.push_back(v);
  }
  m["volumes"] = volumes;

  const sim::Json& ahci = DeviceNamed(full, "ahci");
  const sim::Json& sata = DeviceNamed(full, "sata-families-maker");
  // The maker's NVMe drive on the standard driver (one namespace): the default machine's "nvme0"
  // is another model, which the window does not show.
  const sim::Json& nvmeController = DeviceNamed(full, "s-hs855-ctrl");
  const sim::Json& nvme = DeviceNamed(full, "s-hs855-ns1");
  int scsiPort = 48, sataOnController = 30, controllers = 0;
  std::string controllerId;
  for (int i = 1; i < drives; ++i) {
    char tagText[16];
    std::snprintf(tagText, sizeof tagText, "%04d", i);
    const std::string tag = tagText;
    // Every other drive is an NVMe drive while SCSI port numbers last (each takes one).
    const bool isSata = i % 2 == 1 || scsiPort >= 240;
    const std::string driveId = (isSata ? "bench-sata-" : "bench-nvme-") + tag;
    sim::Json disk = isSata ? sata : nvme;
    if (isSata) {
      if (sataOnController == 30) {
        sim::Json controller = ahci;
        controllerId = "bench-ahci-" + std::to_string(++controllers);
        controller["id"] = controllerId;
        controller["instanceId"] = Tagged(controller["instanceId"], "-" + std::to_string(controllers));
        controller["scsiPort"] = scsiPort++;
        TagInterfaces(controller, "-" + std::to_string(controllers));
        m["devices"].push_back(controller);
        sataOnController = 0;
      }
      disk["parent"] = controllerId;
      disk["scsiAddress"] = {{"path", 0}, {"target", sataOnController++}, {"lun", 0}};
    } else {
      sim::Json controller = nvmeController;
      controller["id"] = driveId + "-ctrl";
      controller["instanceId"] = Tagged(controller["instanceId"], tag);
      controller["scsiPort"] = scsiPort++;
      controller["drive"] = driveId;
      // The copies would all claim the original's PCI bus; leave them without one, as the
      // default machine's plain NVMe controller is.
      controller.erase("busNumber");
      controller.erase("locationInformation");
      TagInterfaces(controller, tag);
      m["devices"].push_back(controller);
      disk["parent"] = driveId + "-ctrl";
    }
    disk["id"] = driveId;
    disk["instanceId"] = Tagged(disk["instanceId"], tag);
    disk["diskNumber"] = i;
    disk["drive"] = driveId;
    TagInterfaces(disk, tag);
    m["devices"].push_back(disk);
    sim::Json drive = full["drives"][isSata ? "sata-maker" : "s-hs855"];
    drive["serial"] = "BENCH" + tag;
    drive["image"] = driveId + ".img";
    m["drives"][driveId] = drive;
  }
  return m.dump();
}

// Set when a window left out drives it had to show: its figures are not those of the full machine.
bool g_windowMissedDrives = false;

struct Figures {
  int drives = 0;
  double discoveryMs = 0;  // CPU of one discovery and factory pass (median)
  int built = 0;
  double listingMs = 0;  // CPU of the drives' listings
  int listed = 0;
  double windowMs = -1;  // CPU of the program to a filled window; -1 when not measured
  int shown = 0, found = 0;  // drives the window showed, and the core found
  long benchKiB = 0, windowKiB = -1;
  std::map<std::string, double> commands;  // per drive, by opcode, of one pass and one listing
};

int DiscoveryPass() {
  int built = 0;
  for (auto it = StorageDeviceFactory::GetIterator(SilentLog); it.IsValid(); it.Next()) {
    std::shared_ptr<StorageDevice> device;
    if (it.GetStorageDevice(device, SilentLog) == STATUS_SUCCESS) ++built;
  }
  return built;
}

// Starts the program on a fresh copy of the machine and returns its CPU to the end of the
// initial scan, with its resident memory then.
bool WindowStart(const fs::path& work, const std::string& description, const std::string& program, Figures& f) {
  const fs::path machine = work / "window-machine";
  fs::remove_all(machine);
  fs::remove_all(work / "home");
  fs::create_directories(work / "home");
  sim::Machine::Create(machine, description);
  int out[2];
  if (pipe(out) != 0) return false;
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
  bool ok = false;
  f.shown = 0;
  while (fgets(buffer, sizeof buffer, lines)) {
    if (std::strncmp(buffer, "drive added", 11) == 0) ++f.shown;
    if (std::strncmp(buffer, "initial scan finished", 21) == 0) {
      f.windowMs = ChildCpuMs(pid);
      int shown = 0;
      if (std::sscanf(buffer, "initial scan finished: %d drives shown of %d found", &shown, &f.found) != 2) f.found = -1;
      f.windowKiB = ResidentKiB(pid);
      ok = true;
      break;
    }
  }
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  fclose(lines);
  fs::remove_all(machine);
  return ok;
}

Figures Measure(int drives, int runs, int windowUpTo, const std::string& program, const fs::path& work) {
  Figures f;
  f.drives = drives;
  const std::string description = MachineOf(drives);
  const fs::path folder = work / ("machine-" + std::to_string(drives));
  fs::remove_all(folder);
  sim::Machine::Create(folder, description);
  sim::Machine::Use(folder);

  // The first pass is counted for the commands; the median of the passes for the time.
  std::vector<double> passes;
  const auto before = bench::JournalLengths(folder);
  for (int r = 0; r < runs; ++r) {
    const double t0 = CpuMs();
    f.built = DiscoveryPass();
    passes.push_back(CpuMs() - t0);
    if (r == 0)
      bench::ForEachCommandSince(folder, before, [&](const std::string&, const std::string& c) { f.commands[c] += 1; });
  }
  std::sort(passes.begin(), passes.end());
  f.discoveryMs = passes[passes.size() / 2];

  // The listing likewise: the first counted for the commands, the median for the time.
  std::vector<double> listings;
  for (int r = 0; r < runs; ++r) {
    const auto beforeListing = bench::JournalLengths(folder);
    std::FILE* sink = std::fopen("/dev/null", "w");
    double listed = 0;
    f.listed = drivescan::PrintDrives(sink, [&](const std::string&, const std::function<void()>& list) {
      const double t0 = CpuMs();
      list();
      listed += CpuMs() - t0;
    });
    std::fclose(sink);
    listings.push_back(listed);
    if (r == 0)
      bench::ForEachCommandSince(folder, beforeListing, [&](const std::string&, const std::string& c) { f.commands[c] += 1; });
  }
  std::sort(listings.begin(), listings.end());
  f.listingMs = listings[listings.size() / 2];
  for (auto& [command, count] : f.commands) count /= drives;
  f.benchKiB = ResidentKiB(0);
  sim::Machine::Release();
  fs::remove_all(folder);

  if (!program.empty() && drives <= windowUpTo) {
    if (!WindowStart(work, description, program, f))
      std::fprintf(stderr, "%d drives: the program did not finish its initial scan\n", drives);
    // Every drive but the system disk (not one of the maker's models) is one the window shows.
    else if (f.found != drives || f.shown != drives - 1) {
      g_windowMissedDrives = true;
      std::fprintf(stderr, "%d drives: the window showed %d of the %d maker's drives, the core found %d of %d\n",
                   drives, f.shown, drives - 1, f.found, drives);
    }
  }
  return f;
}

double Exponent(double a, double b, int na, int nb) {
  if (a <= 0 || b <= 0) return NAN;
  return std::log(b / a) / std::log(double(nb) / double(na));
}

// One size's figures as another scale_bench printed them (its per-size line), or false.
bool ParseLine(const std::string& line, Figures& f) {
  int consumed = 0;
  if (std::sscanf(line.c_str(), "%d drives: discovery+factory %lf ms CPU per drive (%d built), listing %lf ms per drive (%d listed), window %n",
                  &f.drives, &f.discoveryMs, &f.built, &f.listingMs, &f.listed, &consumed) != 5 || consumed == 0)
    return false;
  f.discoveryMs *= f.drives;
  f.listingMs *= std::max(1, f.listed);
  double perDrive = 0;
  f.windowMs = std::sscanf(line.c_str() + consumed, "%lf ms per drive", &perDrive) == 1 ? perDrive * f.drives : -1;
  return true;
}

// Runs `bench` (this program or another build of it) on one size and reads its figures.
bool RunChild(const std::string& bench, const std::vector<std::string>& args, Figures& f) {
  std::string command = "'" + bench + "'";
  for (const std::string& a : args) command += " '" + a + "'";
  std::FILE* out = ::popen(command.c_str(), "r");
  if (!out) return false;
  char buffer[4096];
  bool found = false;
  while (std::fgets(buffer, sizeof buffer, out))
    if (!found) found = ParseLine(buffer, f);
  return ::pclose(out) == 0 && found;
}

double Median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Both builds side by side: for each size, `rounds` runs of each in turn (so both meet the
// same load), the medians of their figures, and the growth exponents of each.
int Compare(const std::string& self, const std::string& other, const std::vector<int>& sizes, int runs, int rounds,
            int windowUpTo, const std::string& program, const std::string& otherProgram) {
  struct Column {
    std::string bench, program;
    std::vector<Figures> medians;
  };
  Column columns[2] = {{other, otherProgram, {}}, {self, program, {}}};
  for (int n : sizes) {
    std::vector<double> discovery[2], listing[2], window[2];
    for (int r = 0; r < rounds; ++r)
      for (int c = 0; c < 2; ++c) {
        std::vector<std::string> args = {"--sizes", std::to_string(n), "--runs", std::to_string(runs), "--window-up-to",
                                          std::to_string(windowUpTo)};
        if (!columns[c].program.empty()) args.insert(args.end(), {"--program", columns[c].program});
        Figures f;
        if (!RunChild(columns[c].bench, args, f)) {
          std::fprintf(stderr, "scale_bench: %s gave no figures for %d drives\n", columns[c].bench.c_str(), n);
          return 1;
        }
        discovery[c].push_back(f.discoveryMs / n);
        listing[c].push_back(f.listingMs / std::max(1, f.listed));
        if (f.windowMs >= 0) window[c].push_back(f.windowMs / n);
      }
    for (int c = 0; c < 2; ++c) {
      Figures m;
      m.drives = n;
      m.discoveryMs = Median(discovery[c]);
      m.listingMs = Median(listing[c]);
      m.windowMs = Median(window[c]);
      columns[c].medians.push_back(m);
    }
  }
  std::printf("CPU ms per drive, medians of %d rounds (before: %s; after: %s)\n", rounds, other.c_str(), self.c_str());
  std::printf("%6s | %21s | %21s | %21s\n", "drives", "discovery+factory", "listing", "window");
  std::printf("%6s | %10s %10s | %10s %10s | %10s %10s\n", "", "before", "after", "before", "after", "before", "after");
  auto cell = [](double v) { return v >= 0 ? v : NAN; };
  for (size_t i = 0; i < sizes.size(); ++i) {
    const Figures &b = columns[0].medians[i], &a = columns[1].medians[i];
    std::printf("%6d | %10.3f %10.3f | %10.3f %10.3f | %10.2f %10.2f\n", b.drives, b.discoveryMs, a.discoveryMs,
                b.listingMs, a.listingMs, cell(b.windowMs), cell(a.windowMs));
  }
  std::printf("\ngrowth exponents (1 is linear)\n");
  for (size_t i = 1; i < sizes.size(); ++i) {
    const Figures &b0 = columns[0].medians[i - 1], &b1 = columns[0].medians[i];
    const Figures &a0 = columns[1].medians[i - 1], &a1 = columns[1].medians[i];
    // Per-drive figures: the exponent is one more than the per-drive cost's own.
    auto e = [&](double p0, double p1) { return p0 > 0 && p1 > 0 ? 1 + std::log(p1 / p0) / std::log(double(b1.drives) / b0.drives) : NAN; };
    std::printf("%4d -> %-4d | %10.2f %10.2f | %10.2f %10.2f | %10.2f %10.2f\n", b0.drives, b1.drives,
                e(b0.discoveryMs, b1.discoveryMs), e(a0.discoveryMs, a1.discoveryMs), e(b0.listingMs, b1.listingMs),
                e(a0.listingMs, a1.listingMs), e(b0.windowMs, b1.windowMs), e(a0.windowMs, a1.windowMs));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes = {8, 32, 128, 512};
  int runs = 3, windowUpTo = 128, rounds = 3;
  std::string against, againstProgram;
#ifdef TRESTAN_PROGRAM
  std::string program = TRESTAN_PROGRAM;
#else
  std::string program;
#endif
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--sizes") == 0) {
      sizes.clear();
      std::istringstream list(argv[i + 1]);
      for (std::string n; std::getline(list, n, ',');)
        if (std::atoi(n.c_str()) > 0) sizes.push_back(std::atoi(n.c_str()));
    }
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--window-up-to") == 0) windowUpTo = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--program") == 0) program = argv[i + 1];
    if (std::strcmp(argv[i], "--against") == 0) against = argv[i + 1];
    if (std::strcmp(argv[i], "--against-program") == 0) againstProgram = argv[i + 1];
    if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[i + 1]));
  }
  if (!program.empty() && !fs::exists(program)) {
    std::printf("%s is not built: the window's start is not measured\n", program.c_str());
    program.clear();
  }
  if (sizes.empty()) {
    std::fprintf(stderr, "scale_bench: no sizes\n");
    return 2;
  }
  if (!against.empty()) {
    if (!fs::exists(against)) {
      std::fprintf(stderr, "scale_bench: %s does not exist\n", against.c_str());
      return 2;
    }
    return Compare(fs::read_symlink("/proc/self/exe").string(), against, sizes, runs, rounds, windowUpTo, program,
                   againstProgram);
  }
  const fs::path work = fs::temp_directory_path() / ("scale_bench-" + std::to_string(getpid()));
  std::vector<Figures> all;
  try {
    for (int n : sizes) {
      all.push_back(Measure(n, runs, windowUpTo, program, work));
      const Figures& f = all.back();
      std::printf("%4d drives: discovery+factory %8.2f ms CPU per drive (%d built), listing %8.2f ms per drive "
                  "(%d listed), window ",
                  f.drives, f.discoveryMs / f.drives, f.built, f.listingMs / std::max(1, f.listed), f.listed);
      if (f.windowMs >= 0)
        std::printf("%8.2f ms per drive (%.0f ms, %d shown of %d found, %.1f MiB)", f.windowMs / f.drives, f.windowMs,
                    f.shown, f.found, f.windowKiB / 1024.0);
      else
        std::printf("not measured");
      std::printf(", bench RSS %.1f MiB\n", f.benchKiB / 1024.0);
      std::printf("      commands per drive:");
      for (const auto& [command, count] : f.commands) std::printf(" %s %.2f;", command.c_str(), count);
      std::printf("\n");
      std::fflush(stdout);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "scale_bench: %s\n", e.what());
    fs::remove_all(work);
    return 1;
  }
  std::printf("\ngrowth exponents (1 is linear):\n");
  for (size_t i = 1; i < all.size(); ++i) {
    const Figures &a = all[i - 1], &b = all[i];
    std::printf("  %d -> %d: discovery+factory %.2f, listing %.2f", a.drives, b.drives,
                Exponent(a.discoveryMs, b.discoveryMs, a.drives, b.drives),
                Exponent(a.listingMs, b.listingMs, a.listed, b.listed));
    if (a.windowMs >= 0 && b.windowMs >= 0)
      std::printf(", window %.2f", Exponent(a.windowMs, b.windowMs, a.drives, b.drives));
    std::printf("\n");
  }
  fs::remove_all(work);
  return g_windowMissedDrives ? 3 : 0;
}
