#pragma once
// Reading the machine's per-drive command journals for the benchmarks: what one journal line
// was, and the lines each drive's journal holds.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "Machine.h"

namespace bench {

// What one journal line was, for the breakdown: the command and, where one opcode carries
// several reads, the part that tells them apart (a SMART feature, an Identify CNS, a log page).
inline std::string CommandOf(const sim::Json& e) {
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
inline std::map<std::string, size_t> JournalLengths(const std::filesystem::path& folder) {
  std::map<std::string, size_t> lengths;
  std::error_code ec;
  for (const auto& file : std::filesystem::directory_iterator(folder / "journal", ec)) {
    std::ifstream in(file.path());
    size_t n = 0;
    for (std::string line; std::getline(in, line);) n += !line.empty();
    lengths[file.path().stem().string()] = n;
  }
  return lengths;
}

// Calls f(drive, command) for every journal line written since `before`.
template <class F>
void ForEachCommandSince(const std::filesystem::path& folder, const std::map<std::string, size_t>& before, F&& f) {
  for (const auto& [drive, length] : JournalLengths(folder)) {
    const auto was = before.find(drive);
    const size_t skip = was == before.end() ? 0 : was->second;
    if (length <= skip) continue;
    std::ifstream in(folder / "journal" / (drive + ".jsonl"));
    size_t n = 0;
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || n++ < skip) continue;
      f(drive, CommandOf(sim::Json::parse(line, nullptr, false)));
    }
  }
}

}  // namespace bench
