#pragma once
// What the program reads of sedutil-cli's output. Plain C++ so that the fuzz build, which
// has no Qt, takes the same code.
#include <string_view>
#include <vector>

namespace qel::trestan::SedutilOutput {

// Result numbers of one run.
inline constexpr int kSuccess = 0;
inline constexpr int kFailed = 24;
inline constexpr int kLockedOut = 55;
inline constexpr int kInvalidParameter = 56;

// The result a run's non-empty error output gives: 55, 56 or 24 (case-sensitive markers).
int classifyErrorOutput(std::string_view errorOutput);
// The TCG method statuses the error output reports ("... rc = N"), in order; a number
// beyond a status byte is not one.
std::vector<int> methodStatuses(std::string_view errorOutput);
// The standard's name of a method status ("NOT_AUTHORIZED"); null for a number it gives none.
const char* methodStatusName(int status);
// The TCGSecInfo_ state of a --query's standard output; 8 when nothing of the locking
// feature was recognised (the drive's state is unknown).
int stateFromQuery(std::string_view output);
// The NVMeSecInfo_ state of a --query's standard output; 8 when it holds none of the
// lines the state is read from (the drive's state is unknown).
int nvmeStateFromQuery(std::string_view output);

}  // namespace qel::trestan::SedutilOutput
