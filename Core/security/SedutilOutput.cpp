/*
 * Reads the tool's text by searching for fixed markers and turns what it finds into numbers. No
 * state is kept between calls. In both query readers the order of the tests matters, because one
 * output can hold several of the markers and the first test that matches decides.
 */
#include "security/SedutilOutput.h"

namespace qel::trestan::SedutilOutput {

namespace {
bool has(std::string_view text, std::string_view marker) { return text.find(marker) != std::string_view::npos; }
}  // namespace

int classifyErrorOutput(std::string_view errorOutput) {
  // Tested before 12, so an output that holds both gives kLockedOut.
  if (has(errorOutput, "Session start failed rc = 18")) return kLockedOut;
  if (has(errorOutput, "Session start failed rc = 12")) return kInvalidParameter;
  return kFailed;
}

std::vector<int> methodStatuses(std::string_view errorOutput) {
  constexpr std::string_view kMarker = "rc = ";
  std::vector<int> found;
  for (size_t at = errorOutput.find(kMarker); at != std::string_view::npos; at = errorOutput.find(kMarker, at)) {
    at += kMarker.size();
    int value = 0;
    size_t digits = 0;
    // Four digits at most keep value from overflowing. "rc = 18" gives 18; "rc = 300" gives 300,
    // which is above 0xFF and is dropped.
    while (at + digits < errorOutput.size() && digits < 4 && errorOutput[at + digits] >= '0' &&
           errorOutput[at + digits] <= '9')
      value = value * 10 + (errorOutput[at + digits++] - '0');
    if (digits > 0 && value <= 0xFF) found.push_back(value);
    // Moves past the digits just read, so the next search starts further on and the loop ends.
    at += digits;
  }
  return found;
}

const char* methodStatusName(int status) {
  switch (status) {
    case 0x00: return "SUCCESS";
    case 0x01: return "NOT_AUTHORIZED";
    case 0x03: return "SP_BUSY";
    case 0x04: return "SP_FAILED";
    case 0x05: return "SP_DISABLED";
    case 0x06: return "SP_FROZEN";
    case 0x07: return "NO_SESSIONS_AVAILABLE";
    case 0x08: return "UNIQUENESS_CONFLICT";
    case 0x09: return "INSUFFICIENT_SPACE";
    case 0x0A: return "INSUFFICIENT_ROWS";
    case 0x0C: return "INVALID_PARAMETER";
    case 0x0F: return "TPER_MALFUNCTION";
    case 0x10: return "TRANSACTION_FAILURE";
    case 0x11: return "RESPONSE_OVERFLOW";
    case 0x12: return "AUTHORITY_LOCKED_OUT";
    case 0x3F: return "FAIL";
    default: return nullptr;
  }
}

int stateFromQuery(std::string_view output) {
  if (has(output, "LockingSupported = N")) return 0;
  if (has(output, "Locked = Y")) return 1;
  if (has(output, "LockingEnabled = Y")) return 2;
  // Without the locking feature's lines the tool did not describe the drive.
  if (!has(output, "LockingEnabled = N")) return 8;
  // Reached only with locking reported as not enabled, so 4 means the SID marker alone is set.
  if (has(output, "SID Value State = Y")) return 4;
  return 7;
}

int nvmeStateFromQuery(std::string_view output) {
  // Comes first here, unlike in stateFromQuery: with this marker present, "Locked = Y" still gives
  // 0.
  if (has(output, "SID Value State = N")) return 0;
  if (has(output, "Locked = Y")) return 1;
  if (has(output, "LockingEnabled = Y")) return 2;
  if (has(output, "LockingEnabled = N") && has(output, "SID Value State = Y")) return 4;
  // All three markers must be absent for 8; "Locked = N" alone gives 7.
  if (!has(output, "SID Value State = ") && !has(output, "Locked = ") && !has(output, "LockingEnabled = ")) return 8;
  return 7;
}

}  // namespace qel::trestan::SedutilOutput
