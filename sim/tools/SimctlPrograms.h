#pragma once
// simctl's commands for the stand-in programs (diskpart, schtasks): make them hang,
// answer slowly or fail, and look at the tasks they keep.
#include <string>
#include <vector>

#include "Machine.h"

namespace simctl {

// Runs a program command; returns its exit code, or -1 when `args` is none of them.
int RunProgramCommand(sim::Machine& machine, const std::vector<std::string>& args);
extern const char* const kProgramUsage;

}  // namespace simctl
