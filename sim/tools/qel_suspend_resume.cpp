// qel_suspend_resume: the suspend-and-resume tool, which sends the computer to sleep and
// wakes it again. On the simulated machine it broadcasts the suspend, power cycles every
// drive as a suspend to RAM does (ATA security comes back unfrozen, a drive with a user
// password locked) and broadcasts the resume. It takes no arguments and ends with 0;
// simctl's program-* commands (or a machine's "programs" / "qel_suspend_resume") make it
// hang, answer slowly or fail with a given exit code. The program starts it only from the
// machine's system folder, so it is built into installable/, apart from the stand-ins of
// Windows' own programs: a machine has it where a test or a user placed it.
#include <string>
#include <vector>

#include "DrivePower.h"
#include "Machine.h"
#include "PowerEvents.h"
#include "ProgramRuns.h"
#include "StandIn.h"
#include "winuser.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  sim::Machine& machine = sim::Machine::Current();
  if (auto failure = sim::BeginProgramRun(machine, "qel_suspend_resume", args)) {
    standin::Err(failure->output);
    sim::EndProgramRun(machine, failure->exitCode);
  }
  if (!args.empty()) {
    standin::Err("qel_suspend_resume takes no arguments\n");
    sim::EndProgramRun(machine, 87);  // ERROR_INVALID_PARAMETER
  }
  sim::PostPowerEvent(machine, PBT_APMSUSPEND);
  const std::vector<std::string> drives = sim::SuspendAndResumeDrives(machine);
  sim::PostPowerEvent(machine, PBT_APMRESUMESUSPEND);
  sim::PostPowerEvent(machine, PBT_APMRESUMEAUTOMATIC);
  standin::Out("Resumed; " + std::to_string(drives.size()) + " drive(s) power cycled.\n");
  sim::EndProgramRun(machine, 0);
}
