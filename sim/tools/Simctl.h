#pragma once
// simctl's commands, apart from its main() so that a fuzzer can drive them.
#include <string>
#include <vector>

namespace simctl {

// Runs one command line (without the program name); returns the exit status. Every fault
// ends in one line on standard error and a non-zero status.
int Run(std::vector<std::string> args);

}  // namespace simctl
