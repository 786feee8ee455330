#include "SimctlPrograms.h"

#include <cstdio>
#include <cstdlib>

namespace simctl {

const char* const kProgramUsage =
    "  program-hang PROGRAM on|off   a stand-in (diskpart, schtasks) never answers\n"
    "  program-delay PROGRAM MS      it answers after MS milliseconds (0: at once)\n"
    "  program-fail PROGRAM EXIT-CODE [COUNT] [ARG...]\n"
    "                                its next COUNT runs (0: every run) whose arguments\n"
    "                                include every ARG end with EXIT-CODE (32-bit)\n"
    "  program-reset PROGRAM         it behaves normally again\n"
    "  tasks                         the scheduled tasks, with their definitions\n";

namespace {

bool Known(const std::string& program) { return program == "diskpart" || program == "schtasks"; }

// A number as C reads it (decimal, 0x hex); false when the text is not one or too large.
bool Number(const std::string& text, unsigned long long limit, unsigned long long& out) {
  char* end = nullptr;
  out = std::strtoull(text.c_str(), &end, 0);
  return !text.empty() && text[0] != '-' && *end == 0 && out <= limit;
}

int Refuse(const std::string& what) {
  std::fprintf(stderr, "simctl: %s\n", what.c_str());
  return 2;
}

int Set(sim::Machine& machine, const std::string& program, const char* field, const sim::Json& value) {
  machine.Modify([&](sim::Json& m) { m["programs"][program][field] = value; });
  return 0;
}

int Fail(sim::Machine& machine, const std::vector<std::string>& a) {
  unsigned long long code = 0, count = 0;
  if (!Number(a[2], 0xFFFFFFFFull, code)) return Refuse("\"" + a[2] + "\" is not a 32-bit exit code");
  size_t next = 3;
  if (a.size() > 3 && Number(a[3], 1000000, count)) next = 4;
  sim::Json failure{{"exitCode", code},
                    {"output", "ERROR: The run was made to fail.\n"},
                    {"when", sim::Json(std::vector<std::string>(a.begin() + next, a.end()))}};
  if (count) failure["count"] = count;
  machine.Modify([&](sim::Json& m) { m["programs"][a[1]]["failures"].push_back(failure); });
  return 0;
}

int Tasks(sim::Machine& machine) {
  machine.Read([](const sim::Json& m) {
    if (!m.contains("tasks")) return;
    for (auto& [name, task] : m["tasks"].items())
      std::printf("%s\n%s\n", name.c_str(), task.value("xml", std::string()).c_str());
  });
  return 0;
}

}  // namespace

int RunProgramCommand(sim::Machine& machine, const std::vector<std::string>& a) {
  const std::string cmd = a.empty() ? "" : a[0];
  if (cmd == "tasks" && a.size() == 1) return Tasks(machine);
  if (cmd.rfind("program-", 0) != 0) return -1;
  if (a.size() < 2) return -1;
  if (!Known(a[1])) return Refuse("no stand-in program \"" + a[1] + "\" (diskpart, schtasks)");
  if (cmd == "program-hang" && a.size() == 3) {
    if (a[2] != "on" && a[2] != "off") return Refuse("program-hang takes on or off");
    return Set(machine, a[1], "hang", a[2] == "on");
  }
  unsigned long long ms = 0;
  if (cmd == "program-delay" && a.size() == 3) {
    if (!Number(a[2], 3600000, ms)) return Refuse("\"" + a[2] + "\" is not a delay in milliseconds (up to an hour)");
    return Set(machine, a[1], "delayMs", ms);
  }
  if (cmd == "program-fail" && a.size() >= 3) return Fail(machine, a);
  if (cmd == "program-reset" && a.size() == 2) {
    machine.Modify([&](sim::Json& m) {
      if (m.contains("programs")) m["programs"].erase(a[1]);
    });
    return 0;
  }
  return -1;
}

}  // namespace simctl
