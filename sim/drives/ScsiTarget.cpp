#include "ScsiTarget.h"

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "AtaSecurity.h"
#include "Faults.h"
#include "HexText.h"
#include "Journal.h"
#include "MachineDrives.h"
#include "SecretDigest.h"
#include "winerror.h"

namespace sim {
namespace {

std::mutex& FactoriesMutex() {
  static std::mutex m;
  return m;
}
std::map<std::string, ScsiTargetFactory>& Factories() {
  static std::map<std::string, ScsiTargetFactory> f;
  return f;
}

const char* DirectionName(ScsiDirection d) {
  return d == ScsiDirection::In ? "in" : d == ScsiDirection::Out ? "out" : "none";
}

}  // namespace

void ScsiExchange::Wait() const {
  if (delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
}

void RegisterScsiTarget(const std::string& driveType, ScsiTargetFactory factory) {
  std::lock_guard<std::mutex> g(FactoriesMutex());
  Factories()[driveType] = std::move(factory);
}

std::unique_ptr<ScsiTarget> CreateScsiTarget(Machine& machine, const std::string& driveId,
                                             const ScsiTargetOptions& options) {
  const std::string type = machine.Read([&](const Json& m) -> std::string {
    const Json* drive = FindDrive(m, driveId);
    return drive ? drive->value("type", "") : std::string();
  });
  ScsiTargetFactory factory;
  {
    std::lock_guard<std::mutex> g(FactoriesMutex());
    auto it = Factories().find(type);
    if (it != Factories().end()) factory = it->second;
  }
  return factory ? factory(machine, driveId, options) : nullptr;
}

bool ApplyScsiFault(Json& drive, ScsiExchange& x, SenseFormat format, uint32_t* limit, std::string* action) {
  *limit = x.length;
  auto fault = TakeFault(drive, "scsi:" + HexByte(x.cdb[0]));
  if (!fault) return true;
  *action = fault->value("action", "");
  if (*action == "windows-error") {
    x.windowsError = fault->value("error", uint32_t{ERROR_IO_DEVICE});
    return false;
  }
  if (*action == "check-condition") {
    x.CheckCondition(MakeSense(format, SenseCode{static_cast<uint8_t>(fault->value("senseKey", 0x0B)),
                                                 static_cast<uint8_t>(fault->value("asc", 0)),
                                                 static_cast<uint8_t>(fault->value("ascq", 0))}));
    return false;
  }
  if (*action == "delay") x.delayMs = fault->value("ms", 0u);
  if (*action == "short-transfer") *limit = std::min<uint32_t>(x.length, fault->value("bytes", 0u));
  return true;
}

namespace {

// The ATA command that an ATA PASS-THROUGH CDB carries, or 0 for any other CDB.
uint8_t PassedThroughAtaCommand(const ScsiExchange& x) {
  if (x.cdb[0] == 0x85 && x.cdbLength >= 16) return x.cdb[14];
  if (x.cdb[0] == 0xA1 && x.cdbLength >= 12) return x.cdb[9];
  return 0;
}

}  // namespace

void JournalScsi(Machine& machine, const std::string& driveId, const std::string& via, const ScsiExchange& x,
                 const std::string& fault) {
  Json e;
  e["kind"] = "scsi";
  if (!via.empty()) e["via"] = via;
  e["cdb"] = ToHex(x.cdb, x.cdbLength);
  e["dir"] = DirectionName(x.direction);
  e["length"] = x.length;
  if (x.direction == ScsiDirection::Out && x.data && x.length) {
    // A password tunnelled to an ATA drive is kept as the drive keeps it: as a digest.
    if (AtaSecurity::CarriesPassword(PassedThroughAtaCommand(x)))
      AtaSecurity::JournalPasswordBlock(e, driveId, x.data, x.length);
    else if (ScsiCarriesSecret(x.cdb[0]) || AtaCarriesSecret(PassedThroughAtaCommand(x)))
      e["dataDigest"] = SecretDigest(driveId, x.data, x.length);
    else if (x.length <= 4096)
      e["data"] = ToHex(x.data, x.length);
    else
      e["dataFnv"] = Fnv1a64Hex(x.data, x.length);
  }
  e["status"] = x.status;
  if (!x.sense.empty()) e["sense"] = ToHex(x.sense);
  e["transferred"] = x.transferred;
  if (x.windowsError) e["windowsError"] = x.windowsError;
  if (!fault.empty()) e["fault"] = fault;
  Journal::Append(machine, driveId, e);
}

}  // namespace sim
