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
#include "Machine.h"

namespace {

namespace fs = std::filesystem;

double CpuMs() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// What one journal line was, for the breakdown: the command and, where one opcode carries
// several reads, the part that tells them apart (a SMART feature, an Identify CNS, a log page).
std::string CommandOf(const sim::Json& e) {
  if (e.value("kind", "") == "ata" && e.contains("in")) {
    const std::string in = e["in"].get<std::string>();
    const std::string command = in.substr(0, 2), feature = in.substr(2, 2);
    if (command == "b0" || command == "B0" || command == "2f" || command == "2F") {
      const std::string part = command == "2f" || command == "2F" ? in.substr(6, 2) : feature;
      return "ata " + command + "/" + part;
    }
    return "ata " + command;
  }
  if (e.contains("queue") && e.contains("opcode") && e.contains("cdw")) {
    const unsigned opcode = e["opcode"].get<unsigned>();
    const unsigned cdw10 = e["cdw"].size() > 10 ? e["cdw"][10].get<unsigned>() : 0;
    char text[48];
    if (opcode == 0x06 || opcode == 0x02)
      std::snprintf(text, sizeof text, "nvme %02x/%02x", opcode, cdw10 & 0xFF);
    else
      std::snprintf(text, sizeof text, "nvme %02x", opcode);
    return e["queue"].get<std::string>() == "io" ? std::string("nvme-io") + (text + 4) : text;
  }
  if (e.value("kind", "") == "scsi" && e.contains("cdb") && e["cdb"].is_string())
    return "scsi " + e["cdb"].get<std::string>().substr(0, 2);
  if (e.contains("scsi") && e["scsi"].is_string()) return "bridge " + e["scsi"].get<std::string>().substr(0, 2);
  if (e.contains("op")) return e["op"].get<std::string>();
  return "other";
}

// Lines of every journal file, by drive.
std::map<std::string, size_t> JournalLengths(const fs::path& folder) {
  std::map<std::string, size_t> lengths;
  std::error_code ec;
  for (const auto& file : fs::directory_iterator(folder / "journal", ec)) {
    std::ifstream in(file.path());
    size_t n = 0;
    for (std::string line; std::getline(in, line);) n += !line.empty();
    lengths[file.path().stem().string()] = n;
  }
  return lengths;
}

// The journal lines written since `before`, as "drive: N (command xK, ...)".
std::string CommandsSince(const fs::path& folder, const std::map<std::string, size_t>& before, size_t* total) {
  std::string text;
  *total = 0;
  for (const auto& [drive, length] : JournalLengths(folder)) {
    const auto was = before.find(drive);
    const size_t skip = was == before.end() ? 0 : was->second;
    if (length <= skip) continue;
    std::map<std::string, int> kinds;
    std::ifstream in(folder / "journal" / (drive + ".jsonl"));
    size_t n = 0;
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || n++ < skip) continue;
      ++kinds[CommandOf(sim::Json::parse(line, nullptr, false))];
    }
    *total += length - skip;
    text += (text.empty() ? "" : "; ") + drive + ": " + std::to_string(length - skip) + " (";
    bool first = true;
    for (const auto& [kind, count] : kinds) {
      text += (first ? "" : ", ") + kind + (count > 1 ? " x" + std::to_string(count) : "");
      first = false;
    }
    text += ")";
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const int passes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const fs::path folder = fs::temp_directory_path() / ("listing-bench-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  try {
    sim::Machine::Create(folder, sim::Machine::DefaultDescription());
    sim::Machine::Use(folder);
    std::FILE* sink = std::fopen("/dev/null", "w");
    for (int pass = 1; pass <= passes; ++pass) {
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
        const auto before = report ? JournalLengths(folder) : std::map<std::string, size_t>();
        const double t0 = CpuMs();
        list();
        const double ms = CpuMs() - t0;
        if (!report) {
          bookkeeping += t0 - b0;
          return;
        }
        size_t count = 0;
        std::string commands = CommandsSince(folder, before, &count);
        rows.push_back({osPath, std::move(commands), ms, count});
        bookkeeping += (t0 - b0) + (CpuMs() - t0 - ms);
      });
      double listed = 0;
      for (const Row& r : rows) listed += r.ms;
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
