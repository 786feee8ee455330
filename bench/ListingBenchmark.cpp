// What a full look at the default machine costs: the listing drivescan (scripts/run) prints,
// drive by drive, with the CPU time each drive's listing took and the commands its drive
// received (read back from the machine's journal).
//
//   listing_bench [PASSES]    lists the machine PASSES times (default 3), prints the last pass
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "DriveListing.h"
#include "JournalCommands.h"
#include "Machine.h"

namespace {

namespace fs = std::filesystem;

// Counts CPU time of the whole process, all threads together, so time spent asleep or waiting adds
// nothing; callers use the difference of two readings.
double CpuMs() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The journal lines written since `before`, as "drive: N (command xK, ...)".
std::string CommandsSince(const fs::path& folder, const std::map<std::string, size_t>& before, size_t* total) {
  // Both levels are sorted maps, so the text comes out in order of drive name, then command,
  // whatever order the journal lines arrive in.
  std::map<std::string, std::map<std::string, int>> kinds;
  *total = 0;
  bench::ForEachCommandSince(folder, before, [&](const std::string& drive, const std::string& command) {
    ++kinds[drive][command];
    ++*total;
  });
  std::string text;
  for (const auto& [drive, commands] : kinds) {
    size_t n = 0;
    for (const auto& [kind, count] : commands) n += count;
    text += (text.empty() ? "" : "; ") + drive + ": " + std::to_string(n) + " (";
    bool first = true;
    for (const auto& [kind, count] : commands) {
      // A count of one goes without a suffix: counts of 1 and 4 print as "sda: 5 (ata b0/d0, ata
      // ec x4)".
      text += (first ? "" : ", ") + kind + (count > 1 ? " x" + std::to_string(count) : "");
      first = false;
    }
    text += ")";
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  // Text that is not a number reads as 0 and is raised to 1, so there is always a last pass to
  // report.
  const int passes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  // The process id keeps runs going at the same time out of each other's folders.
  const fs::path folder = fs::temp_directory_path() / ("listing-bench-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  try {
    sim::Machine::Create(folder, sim::Machine::DefaultDescription());
    sim::Machine::Use(folder);
    std::FILE* sink = std::fopen("/dev/null", "w");
    for (int pass = 1; pass <= passes; ++pass) {
      // Earlier passes run the same listing but skip the journal and print no table.
      const bool report = pass == passes;
      struct Row {
        std::string osPath, commands;
        double ms;
        size_t count;
      };
      std::vector<Row> rows;
      double bookkeeping = 0;  // reading the journal, not part of the listing
      const double start = CpuMs();
      drivescan::PrintDeviceTree(sink, sim::Machine::Current());
      const int drives = drivescan::PrintDrives(sink, [&](const std::string& osPath, const std::function<void()>& list) {
        const double b0 = CpuMs();
        // Taken just before the drive's listing, so commands sent earlier, by discovery or for
        // other drives, are not counted as its own.
        const auto before = report ? bench::JournalLengths(folder) : std::map<std::string, size_t>();
        const double t0 = CpuMs();
        list();
        // Must be read before the journal is parsed below, or that work would count as listing
        // time.
        const double ms = CpuMs() - t0;
        if (!report) {
          bookkeeping += t0 - b0;
          return;
        }
        size_t count = 0;
        std::string commands = CommandsSince(folder, before, &count);
        rows.push_back({osPath, std::move(commands), ms, count});
        // Adds the time before and after the listing: with b0 = 10, t0 = 12, ms = 5 and the clock
        // now at 20, that is 2 + 3 = 5.
        bookkeeping += (t0 - b0) + (CpuMs() - t0 - ms);
      });
      double listed = 0;
      for (const Row& r : rows) listed += r.ms;
      // Read before the table is printed, so the printing is left out; the device tree and
      // discovery stay in.
      const double total = CpuMs() - start - bookkeeping;
      if (!report) continue;
      std::printf("%-58s %9s %8s  %s\n", "drive", "CPU ms", "commands", "received");
      for (const Row& r : rows)
        std::printf("%-58s %9.2f %8zu  %s\n", r.osPath.c_str(), r.ms, r.count, r.commands.c_str());
      std::printf("\n%d drives: %.1f ms CPU for the drives' listings, %.2f ms per drive; "
                  "%.1f ms CPU for the whole pass with discovery (pass %d of %d)\n",
                  drives, listed, drives ? listed / drives : 0.0, total, pass, passes);
    }
    std::fclose(sink);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "listing_bench: %s\n", e.what());
    fs::remove_all(folder);
    return 1;
  }
  fs::remove_all(folder);
  return 0;
}
