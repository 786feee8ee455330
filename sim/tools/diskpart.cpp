// diskpart: the Windows disk partitioning program, for the commands this program uses,
// acting on the volumes and partition tables of the shared simulated machine.
//
//   diskpart /s SCRIPT      runs the script's commands (without /s: from standard input)
//
// Commands: select volume N|LETTER|MOUNT-PATH, shrink [desired=MB] [minimum=MB],
// shrink querymax, extend [size=MB] [disk=N], rescan, rem, exit. The run stops at the
// first command that fails, with that command's message and exit code: 2 for a command or
// arguments it does not know, 3 for a script it cannot open, 5 when no volume is selected,
// a Virtual Disk Service code (such as 0x80042574, shrink too big) when the change is
// impossible. simctl's program-* commands make it hang, answer slowly or fail.
#include <algorithm>
#include <cctype>
#include <iostream>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "ChangeWatcher.h"
#include "DeviceTree.h"
#include "Machine.h"
#include "ProgramRuns.h"
#include "StandIn.h"
#include "StorageModel.h"

namespace {

namespace St = sim::Storage;
using standin::Out;

constexpr uint64_t kMiB = 1048576;
// The smallest volume a shrink may leave.
constexpr uint64_t kMinimumVolumeBytes = 8 * kMiB;
constexpr uint32_t kArgumentsInvalid = 2;
constexpr uint32_t kScriptNotOpened = 3;
constexpr uint32_t kServiceFailure = 4;
constexpr uint32_t kNothingSelected = 5;
constexpr uint32_t kShrinkSizeTooBig = 0x80042574;
constexpr const char* kSizeChanged = "{3a1625be-ad03-49f1-8ef8-6bbac182d1fd}";

struct Failure {
  uint32_t code;
};

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

[[noreturn]] void BadArguments(const std::string& command) {
  std::string upper;
  for (char c : command) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  Out("\nThe arguments specified for this command are not valid.\nFor more information on the command type: HELP " +
      upper + "\n\n");
  throw Failure{kArgumentsInvalid};
}

// A decimal count of megabytes.
uint64_t Megabytes(const std::string& command, const std::string& text) {
  if (text.empty() || text.size() > 12) BadArguments(command);
  uint64_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') BadArguments(command);
    n = n * 10 + static_cast<uint64_t>(c - '0');
  }
  return n;
}

// "name=value" parameters of a command; any other word is refused.
std::vector<std::pair<std::string, std::string>> Parameters(const std::vector<std::string>& words, size_t from) {
  std::vector<std::pair<std::string, std::string>> out;
  for (size_t i = from; i < words.size(); ++i) {
    const size_t eq = words[i].find('=');
    if (eq == std::string::npos) BadArguments(words[0]);
    out.emplace_back(sim::ToLower(words[i].substr(0, eq)), words[i].substr(eq + 1));
  }
  return out;
}

class Session {
 public:
  explicit Session(sim::Machine& machine) : machine_(machine) {}

  // Runs one line; false after "exit".
  bool Run(const std::string& line) {
    const std::vector<std::string> words = Words(line);
    if (words.empty()) return true;
    const std::string command = sim::ToLower(words[0]);
    if (command == "rem") return true;
    if (command == "exit") return false;
    if (command == "select") Select(words);
    else if (command == "shrink") Shrink(words);
    else if (command == "extend") Extend(words);
    else if (command == "rescan" && words.size() == 1) Rescan();
    else UnknownCommand();
    return true;
  }

 private:
  void Select(const std::vector<std::string>& words) {
    if (words.size() != 3 || sim::ToLower(words[1]) != "volume") BadArguments("select");
    const std::string& which = words[2];
    std::optional<size_t> found = machine_.Read([&](const sim::Json& m) -> std::optional<size_t> {
      const bool number = std::all_of(which.begin(), which.end(), [](char c) { return c >= '0' && c <= '9'; });
      if (number && which.size() < 6) {
        const size_t n = std::stoul(which);
        if (n < St::VolumeCount(m) && St::IsVolumePresent(m, n)) return n;
        return std::nullopt;
      }
      std::string path = which;
      if (path.size() == 1) path += ':';
      if (path.back() != '\\') path += '\\';
      for (size_t i = 0; i < St::VolumeCount(m); ++i)
        for (const std::string& p : St::MountPointsOf(St::VolumeAt(m, i)))
          if (sim::EqualsNoCase(p, path) && St::IsVolumePresent(m, i)) return i;
      return std::nullopt;
    });
    if (!found) {
      Out("\nThe volume you selected is not valid or does not exist.\n\n");
      throw Failure{kArgumentsInvalid};
    }
    selected_ = found;
    Out("\nVolume " + std::to_string(*found) + " is the selected volume.\n\n");
  }

  void RequireSelection() {
    if (selected_) return;
    Out("\nThere is no volume selected.\nPlease select a volume and try again.\n\n");
    throw Failure{kNothingSelected};
  }

  // The volume's last extent, which a shrink or extend moves the end of.
  struct Tail {
    sim::VolumeExtent extent;
    uint64_t total = 0, free = 0;
  };
  static Tail TailOf(sim::Machine& machine, const sim::Json& m, size_t volume) {
    const sim::Json& v = St::VolumeAt(m, volume);
    Tail t;
    const auto extents = St::ExtentsOf(m, v);
    if (!extents.empty()) t.extent = extents.back();
    t.total = St::TotalBytes(m, v);
    const uint64_t used = St::UsedBytes(machine.Folder(), v);
    t.free = t.total > used ? t.total - used : 0;
    return t;
  }

  static uint64_t MaximumShrink(const Tail& t) {
    const uint64_t keep = t.total > kMinimumVolumeBytes ? t.total - kMinimumVolumeBytes : 0;
    return std::min(t.free, keep) / kMiB;
  }

  // Moves the end of the volume's last extent by `delta` bytes.
  static void Resize(sim::Json& m, size_t volume, const Tail& t, int64_t delta) {
    sim::Json& v = m["volumes"][volume];
    if (t.extent.partition != 0) {
      auto node = St::DiskNodeByNumber(m, t.extent.disk);
      for (sim::Json& p : m["devices"][*node]["layout"]["partitions"])
        if (p.value("start", uint64_t{0}) == t.extent.offset) p["length"] = p.value("length", uint64_t{0}) + delta;
    } else {
      sim::Json& e = v["extents"][v["extents"].size() - 1];
      e["length"] = e.value("length", uint64_t{0}) + delta;
    }
    if (v.contains("totalBytes")) v["totalBytes"] = v["totalBytes"].get<uint64_t>() + delta;
    sim::PostCustomEvent(m, "\\\\.\\Volume" + St::VolumeGuid(v), kSizeChanged);
  }

  void Shrink(const std::vector<std::string>& words) {
    if (words.size() == 2 && sim::ToLower(words[1]) == "querymax") {
      RequireSelection();
      const uint64_t mb = machine_.Read([&](const sim::Json& m) { return MaximumShrink(TailOf(machine_, m, *selected_)); });
      Out("The maximum number of reclaimable bytes is: " +
          (mb >= 1024 ? std::to_string(mb / 1024) + " GB (" + std::to_string(mb) + " MB)" : std::to_string(mb) + " MB") +
          "\n\n");
      return;
    }
    std::optional<uint64_t> desired, minimum;
    for (const auto& [name, value] : Parameters(words, 1)) {
      if (name == "desired") desired = Megabytes("shrink", value);
      else if (name == "minimum") minimum = Megabytes("shrink", value);
      else BadArguments("shrink");
    }
    RequireSelection();
    std::optional<uint64_t> done = machine_.Modify([&](sim::Json& m) -> std::optional<uint64_t> {
      const Tail t = TailOf(machine_, m, *selected_);
      const uint64_t most = MaximumShrink(t);
      uint64_t mb = desired ? std::min(*desired, most) : most;
      if ((desired && *desired > most && (!minimum || *minimum > most)) || mb == 0) return std::nullopt;
      Resize(m, *selected_, t, -static_cast<int64_t>(mb * kMiB));
      return mb;
    });
    if (!done) {
      Out("\nVirtual Disk Service error:\nThe specified shrink size is too big and will cause the volume to be\n"
          "smaller than the minimum volume size.\n\n");
      throw Failure{kShrinkSizeTooBig};
    }
    Out("DiskPart successfully shrunk the volume by:  " + std::to_string(*done) + " MB\n\n");
  }

  void Extend(const std::vector<std::string>& words) {
    std::optional<uint64_t> size;
    std::optional<int64_t> disk;
    for (const auto& [name, value] : Parameters(words, 1)) {
      if (name == "size") size = Megabytes("extend", value);
      else if (name == "disk") disk = static_cast<int64_t>(Megabytes("extend", value));
      else BadArguments("extend");
    }
    RequireSelection();
    const int result = machine_.Modify([&](sim::Json& m) {
      const Tail t = TailOf(machine_, m, *selected_);
      if (t.extent.disk < 0 || (disk && *disk != t.extent.disk)) return 1;
      auto node = St::DiskNodeByNumber(m, t.extent.disk);
      if (!node) return 1;
      const sim::DiskLayout layout = St::LayoutOf(m, *node);
      const uint64_t end = t.extent.offset + t.extent.length;
      uint64_t limit = layout.usableLength ? layout.usableStart + layout.usableLength : St::DiskOf(m, *node).sizeBytes;
      for (const auto& e : layout.entries)
        if (e.length && e.start >= end) limit = std::min(limit, e.start);
      const uint64_t room = limit > end ? (limit - end) / kMiB : 0;
      const uint64_t mb = size ? *size : room;
      if (mb == 0 || mb > room) return 2;
      Resize(m, *selected_, t, static_cast<int64_t>(mb * kMiB));
      return 0;
    });
    if (result == 1) {
      Out("\nThe volume you have selected may not be extended.\nPlease select another volume and try again.\n\n");
      throw Failure{kServiceFailure};
    }
    if (result == 2) {
      Out("\nVirtual Disk Service error:\nThere is not enough usable space for this operation.\n\n");
      throw Failure{kServiceFailure};
    }
    Out("\nDiskPart successfully extended the volume.\n\n");
  }

  void Rescan() {
    Out("\nPlease wait while DiskPart scans your configuration...\n\nDiskPart has finished scanning your configuration.\n\n");
  }

  void UnknownCommand() {
    Out("\nMicrosoft DiskPart version 10.0.19041.964\n\n"
        "EXIT        - Exit DiskPart.\n"
        "EXTEND      - Extend a volume.\n"
        "REM         - Does nothing. This is used to comment scripts.\n"
        "RESCAN      - Rescan the computer looking for disks and volumes.\n"
        "SELECT      - Shift the focus to an object.\n"
        "SHRINK      - Reduce the size of the selected volume.\n\n");
    throw Failure{kArgumentsInvalid};
  }

  sim::Machine& machine_;
  std::optional<size_t> selected_;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  sim::Machine& machine = sim::Machine::Current();
  if (auto failure = sim::BeginProgramRun(machine, "diskpart", args)) {
    Out(failure->output);
    sim::EndProgramRun(machine, failure->exitCode);
  }
  Out("\nMicrosoft DiskPart version 10.0.19041.964\n\nCopyright (C) Microsoft Corporation.\nOn computer: " +
      machine.Read([](const sim::Json& m) {
        return m.contains("process") ? m["process"].value("computerName", std::string("DESKTOP")) : std::string("DESKTOP");
      }) +
      "\n\n");
  std::vector<std::string> lines;
  if (args.size() == 2 && sim::EqualsNoCase(args[0], "/s")) {
    auto script = standin::ReadFileBytes(args[1]);
    if (!script) {
      Out("\nThe script file \"" + args[1] + "\" could not be opened.\n\n");
      sim::EndProgramRun(machine, kScriptNotOpened);
    }
    lines = Lines(*script);
  } else if (!args.empty()) {
    Out("\nThe arguments specified for this command are not valid.\n\n");
    sim::EndProgramRun(machine, kArgumentsInvalid);
  } else {
    for (std::string line; std::getline(std::cin, line);) lines.push_back(line);
  }
  Session session(machine);
  try {
    for (const std::string& line : lines)
      if (!session.Run(line)) break;
  } catch (const Failure& f) {
    sim::EndProgramRun(machine, f.code);
  }
  Out("\nLeaving DiskPart...\n");
  sim::EndProgramRun(machine, 0);
}
