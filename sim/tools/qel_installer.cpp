// qel_installer: stands in for an installer the update server offers (the program's own
// setup, a storage driver package). The update tests sign this program as the package's
// payload; the program saves it under the name the package carries and starts it.
//
// Every run is recorded in the machine, under "installerRuns", before anything else:
//   {"program": the name it was started by, "arguments": [ARG...]}
// It then ends as "programs" / "qel_installer" says (simctl's program-* commands, or a test
// writing the machine): exit code 0 by default, {"failures": [{"exitCode": 1602}]} a user
// who cancelled, 3010 an install that needs a restart, {"hang": true} an installer that
// never ends (until it is ended), {"delayMs": n} one that takes n milliseconds.
#include <string>
#include <vector>

#include "Machine.h"
#include "ProgramRuns.h"
#include "StandIn.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  sim::Machine& machine = sim::Machine::Current();
  machine.Modify([&](sim::Json& m) {
    sim::Json run{{"program", argc > 0 ? std::string(argv[0]) : std::string()}, {"arguments", sim::Json::array()}};
    for (const std::string& a : args) run["arguments"].push_back(a);
    m["installerRuns"].push_back(run);
  });
  if (auto failure = sim::BeginProgramRun(machine, "qel_installer", args)) {
    standin::Err(failure->output);
    sim::EndProgramRun(machine, failure->exitCode);
  }
  standin::Out("Installed.\n");
  sim::EndProgramRun(machine, 0);
}
