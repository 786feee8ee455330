#include "DrivePower.h"

#include <map>
#include <mutex>

#include "AtaDrive.h"
#include "AtaSecurity.h"
#include "Journal.h"
#include "MachineDrives.h"
#include "NvmeFirmware.h"
#include "OpalState.h"
#include "ScsiDisk.h"

namespace sim {
namespace {

// Power off and on: the firmware a commit left pending runs (as at any reset, a
// subsystem one included), the vendor command selection is forgotten, and the health log
// counts one more power cycle.
void PowerCycleNvme(Json& drive) {
  nvme::NvmeFirmware::Reset(drive, true);
  if (drive.contains("vendor") && drive["vendor"].is_object()) drive["vendor"].erase("selection");
  if (!drive.contains("smart") || !drive["smart"].is_object()) drive["smart"] = Json::object();
  Json& smart = drive["smart"];
  // (A count written as a decimal text, beyond 64 bits, stays as it is.)
  if (!smart.contains("powerCycles") || smart["powerCycles"].is_number_unsigned())
    smart["powerCycles"] = smart.value("powerCycles", uint64_t{0}) + 1;
}

std::mutex& HandlersMutex() {
  static std::mutex m;
  return m;
}
std::map<std::string, PowerCycleHandler>& Handlers() {
  static std::map<std::string, PowerCycleHandler> h = {
      {"ata", [](Json& d, const std::string& id) { AtaDrive::PowerCycle(d, id); }},
      {"scsi", [](Json& d, const std::string&) { ScsiDisk::PowerCycle(d); }},
      {"nvme", [](Json& d, const std::string&) { PowerCycleNvme(d); }},
  };
  return h;
}

}  // namespace

void RegisterPowerCycle(const std::string& driveType, PowerCycleHandler handler) {
  std::lock_guard<std::mutex> g(HandlersMutex());
  Handlers()[driveType] = std::move(handler);
}

namespace {

// Power cycles one drive of the machine description; false when its type cannot be.
bool CycleDrive(Json& drive, const std::string& driveId) {
  // An Opal drive relocks on power-on whatever its command set.
  const bool opal = OpalState::IsOpal(drive);
  if (opal) OpalState(drive, driveId).PowerCycle();
  PowerCycleHandler handler;
  {
    std::lock_guard<std::mutex> g(HandlersMutex());
    auto it = Handlers().find(drive.value("type", ""));
    if (it == Handlers().end()) return opal;
    handler = it->second;
  }
  handler(drive, driveId);
  return true;
}

}  // namespace

bool PowerCycleDrive(Machine& machine, const std::string& driveId) {
  const bool done = machine.Modify([&](Json& m) {
    Json* drive = FindDrive(m, driveId);
    return drive && CycleDrive(*drive, driveId);
  });
  if (done) Journal::Append(machine, driveId, Json{{"kind", "power-cycle"}});
  return done;
}

std::vector<std::string> SuspendAndResumeDrives(Machine& machine) {
  std::vector<std::string> cycled;
  machine.Modify([&](Json& m) {
    if (!m.contains("drives") || !m["drives"].is_object()) return;
    for (auto& [id, drive] : m["drives"].items()) {
      if (!drive.is_object() || !CycleDrive(drive, id)) continue;
      if (drive.value("type", "") == "ata") AtaSecurity(drive, id).Resumed();
      cycled.push_back(id);
    }
  });
  for (const std::string& id : cycled) Journal::Append(machine, id, Json{{"kind", "power-cycle"}, {"resume", true}});
  return cycled;
}

}  // namespace sim
