#include "ProgramRuns.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "DeviceTree.h"

namespace sim {

namespace {

bool Matches(const Json& when, const std::vector<std::string>& args) {
  if (!when.is_array()) return true;
  for (const Json& w : when) {
    if (!w.is_string()) return false;
    bool found = false;
    for (const std::string& a : args) found = found || EqualsNoCase(a, w.get<std::string>());
    if (!found) return false;
  }
  return true;
}

}  // namespace

std::optional<ProgramFailure> BeginProgramRun(Machine& machine, const std::string& program,
                                              const std::vector<std::string>& args) {
  bool hang = false;
  uint64_t delayMs = 0;
  std::optional<ProgramFailure> failure = machine.Modify([&](Json& m) -> std::optional<ProgramFailure> {
    if (!m.contains("programs") || !m["programs"].contains(program)) return std::nullopt;
    Json& p = m["programs"][program];
    hang = p.value("hang", false);
    delayMs = p.value("delayMs", uint64_t{0});
    if (!p.contains("failures") || !p["failures"].is_array()) return std::nullopt;
    Json& list = p["failures"];
    for (size_t i = 0; i < list.size(); ++i) {
      Json& f = list[i];
      if (!Matches(f.value("when", Json()), args)) continue;
      ProgramFailure out{f.value("exitCode", uint32_t{1}), f.value("output", std::string())};
      if (f.contains("count")) {
        const uint64_t left = f.value("count", uint64_t{0});
        if (left <= 1) list.erase(i);
        else f["count"] = left - 1;
      }
      return out;
    }
    return std::nullopt;
  });
  if (hang)
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
  if (delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
  return failure;
}

void EndProgramRun(Machine& machine, uint32_t exitCode) {
  std::fflush(stdout);
  std::fflush(stderr);
  machine.Modify([&](Json& m) { m["processExits"][std::to_string(::getpid())] = exitCode; });
  ::_exit(static_cast<int>(exitCode & 0xFF));
}

std::optional<uint32_t> TakeProgramExitCode(Machine& machine, long pid) {
  const std::string key = std::to_string(pid);
  return machine.Modify([&](Json& m) -> std::optional<uint32_t> {
    if (!m.contains("processExits") || !m["processExits"].contains(key)) return std::nullopt;
    const uint32_t code = m["processExits"][key].get<uint32_t>();
    m["processExits"].erase(key);
    return code;
  });
}

}  // namespace sim
