#pragma once
// Runs of the stand-in programs (diskpart, schtasks, ...) on the shared machine.
//
// A Linux exit status keeps only 8 bits, Windows programs end with 32-bit codes: a stand-in
// leaves its full code in the machine under its process id ("processExits"), and the
// layer's process runner takes it from there once the process has ended.
//
// How a program behaves on its next runs is set under "programs" / NAME:
//   {"hang": true}                  the program never answers (until it is ended)
//   {"delayMs": n}                  it answers after n milliseconds
//   {"failures": [{"when": [ARG...], "exitCode": n, "output": text, "count": n}]}
//       a run whose arguments include every ARG (compared without regard to case) prints
//       output and ends with exitCode, for count runs (absent: every run)
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Machine.h"

namespace sim {

struct ProgramFailure {
  uint32_t exitCode = 1;
  std::string output;
};

// Sleeps as the machine says (for ever when the program is to hang) and returns the
// failure armed for a run with these arguments, consuming one of its count.
std::optional<ProgramFailure> BeginProgramRun(Machine& machine, const std::string& program,
                                              const std::vector<std::string>& args);

// Leaves the full exit code for the runner and ends the process with its low 8 bits.
[[noreturn]] void EndProgramRun(Machine& machine, uint32_t exitCode);

// The full exit code a process of this host left; the record is removed.
std::optional<uint32_t> TakeProgramExitCode(Machine& machine, long pid);

}  // namespace sim
