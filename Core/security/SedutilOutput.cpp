#include "security/SedutilOutput.h"

namespace qel::trestan::SedutilOutput {

namespace {
bool has(std::string_view text, std::string_view marker) { return text.find(marker) != std::string_view::npos; }
}  // namespace

int classifyErrorOutput(std::string_view errorOutput) {
  if (has(errorOutput, "Session start failed rc = 18")) return kLockedOut;
  if (has(errorOutput, "Session start failed rc = 12")) return kInvalidParameter;
  return kFailed;
}

int stateFromQuery(std::string_view output) {
  if (has(output, "LockingSupported = N")) return 0;
  if (has(output, "Locked = Y")) return 1;
  if (has(output, "LockingEnabled = Y")) return 2;
  // Without the locking feature's lines the tool did not describe the drive.
  if (!has(output, "LockingEnabled = N")) return 8;
  if (has(output, "SID Value State = Y")) return 4;
  return 7;
}

int nvmeStateFromQuery(std::string_view output) {
  if (has(output, "SID Value State = N")) return 0;
  if (has(output, "Locked = Y")) return 1;
  if (has(output, "LockingEnabled = Y")) return 2;
  if (has(output, "LockingEnabled = N") && has(output, "SID Value State = Y")) return 4;
  if (!has(output, "SID Value State = ") && !has(output, "Locked = ") && !has(output, "LockingEnabled = ")) return 8;
  return 7;
}

}  // namespace qel::trestan::SedutilOutput
