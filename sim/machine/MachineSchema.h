#pragma once
#include <cstdint>
#include <string>

#include "Machine.h"

namespace sim {

// The fault of a machine description, or "" when it is sound.
std::string ValidateMachine(const Json& machine);
// The fault of one drive's entry, the rest of `machine` being sound: what ValidateMachine
// would find in that entry, its image shared with another drive among them. `before` is the
// entry as the sound machine had it: an image left as it was is shared with no other drive.
// `entry`, when given, is the drive's entry in `machine` (else it is looked up).
std::string ValidateDrive(const Json& machine, const std::string& id, const Json* before = nullptr,
                          const Json* entry = nullptr);
// A drive's size: "capacityBytes", or "sectors" × "sectorSize" (512 when absent).
uint64_t DriveCapacityBytes(const Json& drive);
// "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}", braces optional, any case.
bool IsGuidText(const std::string& text);

}  // namespace sim
