#pragma once
// Power cycling an emulated drive, from simctl or a test: what its type resets then
// (ATA: security locked again with a fresh attempt counter, frozen state cleared,
// pending microcode active; SCSI: pending microcode active). Other drive emulators add
// their type with RegisterPowerCycle.
#include <functional>
#include <string>
#include <vector>

#include "Machine.h"

namespace sim {

using PowerCycleHandler = std::function<void(Json& drive, const std::string& driveId)>;
void RegisterPowerCycle(const std::string& driveType, PowerCycleHandler handler);
// Returns false when the machine has no such drive or its type cannot be power cycled.
bool PowerCycleDrive(Machine& machine, const std::string& driveId);
// A suspend to RAM and the resume from it: every drive of the machine is power cycled,
// but the machine's firmware does not run again, so an ATA drive comes back with its
// security unfrozen (unless its "security" says "freezeOnResume") and, with a user
// password, locked. Returns the drives that were cycled.
std::vector<std::string> SuspendAndResumeDrives(Machine& machine);

}  // namespace sim
