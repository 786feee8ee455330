#pragma once
// SCT command transport of an emulated ATA drive over logs E0h (command / status) and
// E1h (data transfer). Writing a command key to E0h runs it; reading E0h returns the
// status block with the device state, the extended status code and the action and
// function codes of the last command. Kept in the drive's "sct" entry. Commands: error
// recovery control (3), feature control (4), data tables (5, the temperature history),
// and the maker's vendor commands (AtaSctVendor). "busyReads": how many status reads
// after each command report it still running.
#include <cstdint>

#include "AtaRequest.h"

namespace sim {

class AtaSct {
 public:
  static bool ReadLog(AtaRequest& request, uint8_t address, uint8_t* page);
  static void WriteLog(AtaRequest& request, uint8_t address, const uint8_t* page);
  // Data transfer through E1h: `pages` pages of the pending transfer, either way.
  static void ReadData(AtaRequest& request, uint16_t pages);
  static void WriteData(AtaRequest& request, uint16_t pages);

  static constexpr uint16_t kOk = 0x0000;
  static constexpr uint16_t kInvalidFunction = 0x0001;
};

}  // namespace sim
