#pragma once
// The emulated SATA SSD: takes one command from a transport (ExecuteAtaCommand), applies
// an injected fault if one is armed for it, lets its parts answer, keeps its state in the
// drive's entry of the machine and records the command in the drive's journal.
//
// Fault names: "ata:0xEC" for a command, with the subcommand for SMART, SANITIZE and
// DOWNLOAD MICROCODE ("ata:0xB0:0xD5", "ata:0x92:0x03"). Actions: "ata-error" (the drive
// fails it with "status" / "error", default 51h/04h), "windows-error" (the request fails
// before the drive with Windows error "error", default ERROR_IO_DEVICE), "short-transfer"
// (only "bytes" bytes of the data phase move), "corrupt" (the last byte read in comes back
// flipped), "delay" ("ms" before the drive answers), "power-loss" (the drive loses power
// while it works on the command: SECURITY ERASE UNIT clears only "bytes" of the medium,
// default half; the drive comes back as after a power cycle and the request fails with
// Windows error "error", default ERROR_IO_DEVICE).
#include <cstdint>
#include <string>

#include "AtaCommand.h"
#include "AtaIdentity.h"

namespace sim {

class AtaDrive {
 public:
  static AtaOutcome Execute(Machine& machine, const std::string& driveId, AtaCommand& command, void* data,
                            uint32_t length);
  // What a power cycle resets: security (locked again, attempts restored, unfrozen),
  // volatile host protected area, sanitize locks, pending microcode becomes active.
  static void PowerCycle(Json& drive, const std::string& driveId);
  // The IDENTIFY DEVICE data as the drive would return it now, without sending a command.
  static AtaIdentity::Block Identify(Machine& machine, const std::string& driveId);
  static std::string FaultName(const AtaCommand& command);
};

}  // namespace sim
