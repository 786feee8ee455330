// sedutil-cli stand-in: the TCG Opal command lines the program uses, acted out on the
// emulated Opal state of the drive that the device path (last argument) names in the
// simulated machine. Like the real tool it prints results on standard output, failures on
// standard error ("Session start failed rc = N" with the method status), and exits with
// the status. PINs are never printed nor journalled.
//
//   sedutil-cli [-n] [-v...] --query DEVICE
//   sedutil-cli -n --takeOwnership PIN DEVICE          --activateLockingSP PIN DEVICE
//   sedutil-cli -n --enableLockingRange 0 PIN DEVICE   --setLockingRange 0 RW|RO|LK PIN DEVICE
//   sedutil-cli -n --setMBREnable on|off PIN DEVICE    --setMBRDone on|off PIN DEVICE
//   sedutil-cli -n --setPassword OLD Admin1 NEW DEVICE --setSIDPassword OLD NEW DEVICE
//   sedutil-cli -n --revertNoErase PIN DEVICE          --revertTPer PIN DEVICE
//   sedutil-cli -n --PSIDrevert PSID DEVICE
//   sedutil-cli --initialSetup PIN DEVICE              --setAdmin1Pwd OLD NEW DEVICE
//
// A fault {"on": "sedutil:--COMMAND", "action": "hang", "ms": N} in the drive's "faults"
// makes the run sleep N ms first (a tool stuck on a drive); with "until": NAME it goes on as
// soon as a file NAME exists in the machine's folder (a test lets it go at the moment it
// chooses, whatever the machine's speed), N ms at the most; {"action": "fail", "status": N}
// makes it fail with method status N (default 63) without touching the drive;
// {"action": "hold"} sets the drive's "sedutilHeld" to the command and holds the run there,
// before it acts, until that key is removed (a tool in the middle of its step for as long as
// a test needs, which may kill the program that started it meanwhile).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "DeviceTree.h"
#include "DriveImage.h"
#include "Faults.h"
#include "Journal.h"
#include "Machine.h"
#include "OpalState.h"

namespace {

using Args = std::vector<std::string>;

struct Command {
  size_t operands;  // between the command and the device
  std::function<int(sim::OpalState&, const Args&)> run;
  const char* done;  // printed on success
};

bool OnOff(const std::string& text, bool* value) {
  if (text == "on" || text == "ON") return *value = true, true;
  if (text == "off" || text == "OFF") return !(*value = false);
  return false;
}

int Range(const std::string& text) { return text == "0" ? 0 : -1; }

const std::map<std::string, Command>& Commands() {
  using S = sim::OpalState;
  static const std::map<std::string, Command> commands = {
      {"--initialSetup",
       {1, [](S& s, const Args& a) { return s.InitialSetup(a[0]); }, "Initial setup of TPer complete"}},
      {"--setAdmin1Pwd",
       {2, [](S& s, const Args& a) { return s.SetAdmin1Password(a[0], a[1]); }, "Admin1 password changed"}},
      {"--takeOwnership", {1, [](S& s, const Args& a) { return s.TakeOwnership(a[0]); }, "takeOwnership complete"}},
      {"--activateLockingSP",
       {1, [](S& s, const Args& a) { return s.ActivateLockingSp(a[0]); }, "Locking SP Activate Complete"}},
      {"--enableLockingRange",
       {2, [](S& s, const Args& a) { return s.EnableLockingRange(Range(a[0]), a[1]); }, "LockingRange0 enabled ReadLocking,WriteLocking"}},
      {"--setLockingRange",
       {3, [](S& s, const Args& a) { return s.SetLockingRange(Range(a[0]), a[1], a[2]); }, "LockingRange0 set"}},
      {"--setMBREnable",
       {2,
        [](S& s, const Args& a) {
          bool on = false;
          return OnOff(a[0], &on) ? s.SetMbrEnable(on, a[1]) : int(S::kInvalidParameter);
        },
        "MBREnable set"}},
      {"--setMBRDone",
       {2,
        [](S& s, const Args& a) {
          bool on = false;
          return OnOff(a[0], &on) ? s.SetMbrDone(on, a[1]) : int(S::kInvalidParameter);
        },
        "MBRDone set"}},
      {"--setPassword",
       {3,
        [](S& s, const Args& a) {
          return a[1] == "Admin1" ? s.SetAdmin1Password(a[0], a[2]) : int(S::kInvalidParameter);
        },
        "Password changed"}},
      {"--setSIDPassword", {2, [](S& s, const Args& a) { return s.SetSidPassword(a[0], a[1]); }, "SID password changed"}},
      {"--revertNoErase", {1, [](S& s, const Args& a) { return s.RevertNoErase(a[0]); }, "revertLockingSP complete"}},
      {"--revertTPer", {1, [](S& s, const Args& a) { return s.RevertTPer(a[0]); }, "revertTper completed successfully"}},
      {"--PSIDrevert", {1, [](S& s, const Args& a) { return s.PsidRevert(a[0]); }, "revertTper completed successfully"}},
  };
  return commands;
}

// The drive behind \\.\PhysicalDriveN or a disk node's "dosName".
std::optional<std::string> DriveOf(const sim::Json& m, const std::string& path) {
  const std::string prefix = "\\\\.\\PhysicalDrive";
  for (size_t i = 0; i < sim::DeviceTree::Count(m); ++i) {
    const sim::Json& d = m["devices"][i];
    if (!sim::DeviceTree::IsPresent(m, i) || !d.contains("drive")) continue;
    const bool byNumber = d.contains("diskNumber") && path == prefix + std::to_string(d["diskNumber"].get<long>());
    const bool byName = d.contains("dosName") && d["dosName"] == path;
    if (byNumber || byName) return d["drive"].get<std::string>();
  }
  return std::nullopt;
}

const char* YesNo(bool b) { return b ? "Y" : "N"; }

void PrintQuery(const std::string& path, const sim::Json& drive, sim::OpalState& s) {
  std::printf("%s %s %s %s\n", path.c_str(), drive.value("model", std::string()).c_str(),
              drive.value("firmware", std::string()).c_str(), drive.value("serial", std::string()).c_str());
  std::printf("TPer function (0x0001)\n    ACKNAK = N, ASYNC = N, BufferManagement = N, comIDManagement = N, Streaming = Y, SYNC = Y\n");
  std::printf("Locking function (0x0002)\n    Locked = %s, LockingEnabled = %s, LockingSupported = %s, MBRDone = %s, MBREnabled = %s, MediaEncrypt = Y\n",
              YesNo(s.Locked()), YesNo(s.LockingEnabled()), YesNo(s.LockingSupported()), YesNo(s.MbrDone()),
              YesNo(s.MbrEnabled()));
  std::printf("Opal SSC 2.00 function (0x0203)\n    Locking SP Activated = %s\n", YesNo(s.LockingActive()));
  std::printf("SID Value State = %s\n", YesNo(s.SidChanged()));
}

int Usage() {
  std::fprintf(stderr, "Invalid command line\n");
  return sim::OpalState::kInvalidParameter;
}

}  // namespace

int main(int argc, char** argv) {
  Args args(argv + 1, argv + argc);
  size_t at = 0;
  while (at < args.size() && (args[at] == "-n" || args[at].rfind("-v", 0) == 0)) ++at;
  if (at + 2 > args.size()) return Usage();
  const std::string command = args[at];
  const std::string path = args.back();
  const bool query = command == "--query";
  auto it = Commands().find(command);
  if (!query && (it == Commands().end() || args.size() - at - 2 != it->second.operands)) return Usage();
  const Args operands(args.begin() + at + 1, args.end() - 1);

  try {
    sim::Machine& machine = sim::Machine::Current();
    std::string driveId;
    int hangMs = 0;
    std::string hangUntil;
    int failStatus = 0;
    bool held = false;
    const bool found = machine.Modify([&](sim::Json& m) {
      auto id = DriveOf(m, path);
      if (!id || !m["drives"].contains(*id)) return false;
      driveId = *id;
      if (auto fault = sim::TakeFault(m["drives"][driveId], "sedutil:" + command)) {
        const std::string action = fault->value("action", "");
        if (action == "hang") {
          hangMs = fault->value("ms", 0);
          hangUntil = fault->value("until", "");
        }
        if (action == "fail") failStatus = fault->value("status", int(sim::OpalState::kFail));
        if (action == "hold") {
          m["drives"][driveId]["sedutilHeld"] = command;
          held = true;
        }
      }
      return true;
    });
    if (!found) {
      std::fprintf(stderr, "Invalid or unsupported disk %s\n", path.c_str());
      return sim::OpalState::kFail;
    }
    if (hangMs > 0) {
      const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(hangMs);
      const std::filesystem::path release = hangUntil.empty() ? std::filesystem::path() : machine.Folder() / hangUntil;
      while (std::chrono::steady_clock::now() < end && (release.empty() || !std::filesystem::exists(release)))
        std::this_thread::sleep_for(std::chrono::milliseconds(release.empty() ? hangMs : 10));
    }
    while (held) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      held = machine.Read([&](const sim::Json& m) { return m["drives"][driveId].contains("sedutilHeld"); });
    }

    bool erase = false;
    const int status = machine.Modify([&](sim::Json& m) -> int {
      sim::Json& drive = m["drives"][driveId];
      if (!sim::OpalState::IsOpal(drive)) return -1;
      if (failStatus != 0) return failStatus;
      sim::OpalState state(drive, driveId);
      if (query) {
        PrintQuery(path, drive, state);
        return 0;
      }
      const int s = it->second.run(state, operands);
      erase = state.TakeEraseRequest();
      return s;
    });
    if (status < 0) {
      std::fprintf(stderr, "%s is not an OPAL drive\n", path.c_str());
      return sim::OpalState::kFail;
    }
    // A revert changes the media key: what was written before reads back as nothing.
    if (erase) {
      const auto image = machine.ImagePath(driveId);
      std::error_code ec;
      const auto size = std::filesystem::file_size(image, ec);
      if (!ec) sim::DriveImage(image).Erase(0, size);
    }
    sim::Journal::Append(machine, driveId, sim::Json{{"kind", "sedutil"}, {"command", command}, {"status", status}});
    if (status == 0) {
      if (!query) std::printf("%s\n", it->second.done);
    } else {
      std::fprintf(stderr, "Session start failed rc = %d\n", status);
      std::fprintf(stderr, "%s failed\n", command.c_str() + 2);
    }
    std::fflush(stdout);
    return status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sedutil-cli: %s\n", e.what());
    return sim::OpalState::kFail;
  }
}
