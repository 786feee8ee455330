#include "AtaDrive.h"

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "AtaCapacity.h"
#include "AtaDataSetManagement.h"
#include "AtaLogs.h"
#include "AtaMedia.h"
#include "AtaMicrocode.h"
#include "AtaPower.h"
#include "AtaRequest.h"
#include "AtaSanitize.h"
#include "AtaSecurity.h"
#include "AtaSmart.h"
#include "MachineDrives.h"
#include "StorageModel.h"
#include "Faults.h"
#include "HexText.h"
#include "SecretDigest.h"
#include "Journal.h"
#include "MachinePart.h"
#include "winerror.h"

namespace sim {
namespace {

constexpr uint32_t kJournalDataBytes = 4096;

void IdentifyDevice(AtaRequest& r) {
  if (!r.ExpectPio(AtaDirection::In) || !r.NeedBytes(512)) return;
  const AtaIdentity::Block b = AtaIdentity(r.Drive(), r.DriveId()).Build();
  std::memcpy(r.Data(), b.data(), b.size());
  r.SetTransferred(512);
  r.Complete();
}

void Security(AtaRequest& r) {
  AtaSecurity s(r.Drive(), r.DriveId());
  switch (r.Command().command) {
    case 0xF1: return s.SetPassword(r);
    case 0xF2: return s.Unlock(r);
    case 0xF3: return s.ErasePrepare(r);
    case 0xF4: return s.EraseUnit(r);
    case 0xF5: return s.FreezeLock(r);
    case 0xF6: return s.DisablePassword(r);
  }
  r.Abort();
}

using Handler = void (*)(AtaRequest&);

struct Opcode {
  uint8_t command;
  Handler handler;
  bool media;  // touches user data: wakes the drive
};

const Opcode kOpcodes[] = {
    {0x06, AtaDataSetManagement::Execute, true},
    {0x20, AtaMedia::Execute, true},
    {0x24, AtaMedia::Execute, true},
    {0x25, AtaMedia::Execute, true},
    {0x27, AtaCapacity::ReadNativeMax, false},
    {0x2F, AtaLogs::ExecuteGeneral, false},
    {0x30, AtaMedia::Execute, true},
    {0x34, AtaMedia::Execute, true},
    {0x35, AtaMedia::Execute, true},
    {0x37, AtaCapacity::SetMax, false},
    {0x3F, AtaLogs::ExecuteGeneral, false},
    {0x47, AtaLogs::ExecuteGeneral, false},
    {0x57, AtaLogs::ExecuteGeneral, false},
    {0x92, AtaMicrocode::Execute, false},
    {0x93, AtaMicrocode::Execute, false},
    {0xB0, AtaSmart::Execute, false},
    {0xB4, AtaSanitize::Execute, false},
    {0xC8, AtaMedia::Execute, true},
    {0xCA, AtaMedia::Execute, true},
    {0xE0, AtaPower::Execute, false},
    {0xE1, AtaPower::Execute, false},
    {0xE5, AtaPower::Execute, false},
    {0xE7, AtaMedia::Execute, false},
    {0xEA, AtaMedia::Execute, false},
    {0xEC, IdentifyDevice, false},
    {0xF1, Security, false},
    {0xF2, Security, false},
    {0xF3, Security, false},
    {0xF4, Security, false},
    {0xF5, Security, false},
    {0xF6, Security, false},
};

const Opcode* Find(uint8_t command) {
  for (const Opcode& op : kOpcodes)
    if (op.command == command) return &op;
  return nullptr;
}

const char* DirectionName(AtaDirection d) {
  return d == AtaDirection::In ? "in" : d == AtaDirection::Out ? "out" : "none";
}

Json JournalEntry(const std::string& driveId, const AtaCommand& c, const uint8_t* dataOut, uint32_t length) {
  const uint8_t in[12] = {c.command,  c.feature,    c.count,     c.lbaLow,    c.lbaMid,    c.lbaHigh,
                          c.device,   c.featureExp, c.countExp,  c.lbaLowExp, c.lbaMidExp, c.lbaHighExp};
  Json e;
  e["kind"] = "ata";
  if (c.via) e["via"] = c.via;
  e["in"] = ToHex(in, sizeof in);
  e["ext"] = c.extended;
  e["dir"] = DirectionName(c.direction);
  e["dma"] = c.dma;
  e["length"] = length;
  if (c.direction == AtaDirection::Out && dataOut && length) {
    // The password field never reaches the journal: only its digest does.
    if (AtaSecurity::CarriesPassword(c.command)) {
      AtaSecurity::JournalPasswordBlock(e, driveId, dataOut, length);
    } else if (AtaCarriesSecret(c.command)) {
      e["dataDigest"] = SecretDigest(driveId, dataOut, length);
    } else if (length <= kJournalDataBytes) {
      e["data"] = ToHex(dataOut, length);
    } else {
      e["dataFnv"] = Fnv1a64Hex(dataOut, length);
    }
  }
  return e;
}

void RecordOutcome(Json& e, const AtaCommand& c, const AtaOutcome& outcome) {
  const uint8_t out[11] = {c.status,   c.error,        c.outCount,     c.outLbaLow,    c.outLbaMid,    c.outLbaHigh,
                           c.outDevice, c.outCountExp, c.outLbaLowExp, c.outLbaMidExp, c.outLbaHighExp};
  e["out"] = ToHex(out, sizeof out);
  e["transferred"] = outcome.transferred;
  if (outcome.windowsError) e["windowsError"] = outcome.windowsError;
}

void ClearOutputs(AtaCommand& c) {
  c.status = c.error = 0;
  c.outCount = c.outLbaLow = c.outLbaMid = c.outLbaHigh = 0;
  c.outCountExp = c.outLbaLowExp = c.outLbaMidExp = c.outLbaHighExp = 0;
  c.outDevice = c.device;
}

// The drive keeps the last command only where the next one depends on it (SECURITY ERASE
// UNIT after its PREPARE, SET MAX after READ NATIVE MAX): any other command leaves the
// machine unchanged, so that a read needs no save.
void RememberCommand(Json& drive, uint8_t command) {
  if (command == 0xF3 || command == 0x27)
    drive["lastCommand"] = command;
  else if (drive.contains("lastCommand"))
    drive.erase("lastCommand");
}

// Runs the command on the drive's entry; returns the bytes that moved. A command that
// erased the medium (it leaves "mediaErased") took the partition table and the volumes.
uint32_t RunOn(Machine& machine, const std::string& driveId, Json& drive, AtaCommand& c, uint8_t* buffer,
               uint32_t length);
uint32_t Run(Machine& machine, Json& root, const std::string& driveId, AtaCommand& c, uint8_t* buffer,
             uint32_t length) {
  Json& drive = *FindDrive(root, driveId);
  const uint32_t moved = RunOn(machine, driveId, drive, c, buffer, length);
  if (drive.contains("mediaErased")) {
    drive.erase("mediaErased");
    Storage::ForgetMedia(root, driveId);
  }
  return moved;
}

uint32_t RunOn(Machine& machine, const std::string& driveId, Json& drive, AtaCommand& c, uint8_t* buffer,
               uint32_t length) {
  std::filesystem::path image;
  if (drive.contains("image")) image = machine.Folder() / drive["image"].get<std::string>();
  AtaRequest r(driveId, drive, machine.Folder(), DriveImage(image), c, buffer, length);
  r.SetPrevious(static_cast<uint8_t>(drive.value("lastCommand", 0)));
  const Opcode* op = Find(c.command);
  const uint16_t feature = r.Feature16();
  if (!op || !AtaSecurity(drive, driveId).Allows(c.command) ||
      (AtaSanitize(drive).InProgress() && !AtaSanitize::Allows(c.command, feature))) {
    r.Abort();
  } else {
    op->handler(r);
    if (op->media) AtaPower::Wake(drive);
  }
  RememberCommand(drive, c.command);
  return r.Transferred();
}

}  // namespace

std::string AtaDrive::FaultName(const AtaCommand& c) {
  std::string name = "ata:" + HexByte(c.command);
  if (c.command == 0xB0 || c.command == 0xB4 || c.command == 0x92 || c.command == 0x93)
    name += ":" + HexByte(c.feature);
  return name;
}

AtaOutcome AtaDrive::Execute(Machine& machine, const std::string& driveId, AtaCommand& c, void* data,
                             uint32_t length) {
  ClearOutputs(c);
  AtaOutcome outcome;
  const bool out = c.direction == AtaDirection::Out;
  const bool in = c.direction == AtaDirection::In;
  if (c.direction == AtaDirection::None || !data) length = 0;
  // The drive works on a buffer of its own: a short transfer or a refused command
  // leaves the caller's memory as it was, and nothing past `length` is ever touched.
  std::vector<uint8_t> buffer(length);
  if (out && length) std::memcpy(buffer.data(), data, length);
  Json entry = JournalEntry(driveId, c, out ? buffer.data() : nullptr, length);
  uint32_t limit = length;
  uint32_t delayMs = 0;
  uint64_t powerEpoch = 0;  // a power cycle while the command waits loses it
  bool corrupt = false;
  const auto drive = [&](Json& m) -> Json* {
    Json* entry = FindDrive(m, driveId);
    if (!entry || entry->value("type", "") != "ata") {
      outcome.windowsError = ERROR_DEVICE_NOT_CONNECTED;
      return nullptr;
    }
    return entry;
  };
  // A command changes at most its drive's own state.
  const Json::json_pointer own = Json::json_pointer("/drives") / driveId;
  ChangeWithin within(machine, own);
  const bool run = machine.Modify([&](Json& m) {
    Json* d = drive(m);
    if (!d) return false;
    if (auto fault = TakeFault(*d, FaultName(c))) {
      const std::string action = fault->value("action", "");
      entry["fault"] = action;
      if (action == "windows-error") {
        outcome.windowsError = fault->value("error", uint32_t{ERROR_IO_DEVICE});
        return false;
      }
      if (action == "ata-error") {
        c.status = static_cast<uint8_t>(fault->value("status", 0x51));
        c.error = static_cast<uint8_t>(fault->value("error", 0x04));
        RememberCommand(*d, c.command);
        return false;
      }
      if (action == "power-loss") {
        // The drive loses power while it works on the command and comes back as after a
        // power cycle: an erase has cleared only "bytes" of the medium by then (default
        // half of it), the drive's security state is what it was, and the request fails
        // with Windows error "error".
        if (c.command == 0xF4 && d->contains("image")) {
          const uint64_t bytes = AtaCapacity(*d).NativeSectors() * AtaCapacity(*d).LogicalSectorSize();
          DriveImage(machine.Folder() / (*d)["image"].get<std::string>()).Erase(0, fault->value("bytes", bytes / 2));
        }
        PowerCycle(*d, driveId);
        outcome.windowsError = fault->value("error", uint32_t{ERROR_IO_DEVICE});
        return false;
      }
      if (action == "delay") {
        // The drive is slow, not the machine: other processes go on while it waits.
        delayMs = fault->value("ms", 0u);
        powerEpoch = d->value("powerEpoch", uint64_t{0});
        return true;
      }
      if (action == "short-transfer") {
        limit = std::min<uint32_t>(length, fault->value("bytes", 0u));
        if (out) std::memset(buffer.data() + limit, 0, length - limit);
      }
      corrupt = action == "corrupt";
    }
    outcome.transferred = std::min(Run(machine, m, driveId, c, buffer.data(), length), limit);
    return false;
  });
  if (run) {
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    ChangeWithin again(machine, own);
    machine.Modify([&](Json& m) {
      Json* d = drive(m);
      if (!d) return;
      if (d->value("powerEpoch", uint64_t{0}) != powerEpoch) {
        // The drive was switched off and on while it worked: the command is gone, and the
        // host hears of it as of any power loss.
        entry["lostToPowerCycle"] = true;
        outcome.windowsError = ERROR_IO_DEVICE;
        return;
      }
      outcome.transferred = std::min(Run(machine, m, driveId, c, buffer.data(), length), limit);
    });
  }
  if (corrupt && in && outcome.transferred) buffer[outcome.transferred - 1] ^= 0xFF;
  if (in && outcome.transferred) std::memcpy(data, buffer.data(), outcome.transferred);
  RecordOutcome(entry, c, outcome);
  Journal::Append(machine, driveId, entry);
  return outcome;
}

void AtaDrive::PowerCycle(Json& drive, const std::string& driveId) {
  AtaSecurity(drive, driveId).PowerCycle();
  AtaCapacity::PowerCycle(drive);
  AtaMicrocode::PowerCycle(drive);
  AtaSanitize::PowerCycle(drive);
  AtaSmart::PowerCycle(drive);
  drive["powerMode"] = "active";
  drive.erase("lastCommand");
  drive["powerEpoch"] = drive.value("powerEpoch", uint64_t{0}) + 1;
}

AtaIdentity::Block AtaDrive::Identify(Machine& machine, const std::string& driveId) {
  return machine.Read([&](const Json& m) {
    const Json* entry = FindDrive(m, driveId);
    Json drive = entry ? *entry : m.at("drives").at(driveId);  // no such drive: the look-up throws
    return AtaIdentity(drive, driveId).Build();
  });
}

AtaOutcome ExecuteAtaCommand(Machine& machine, const std::string& driveId, AtaCommand& command, void* data,
                             uint32_t length) {
  return AtaDrive::Execute(machine, driveId, command, data, length);
}

}  // namespace sim
