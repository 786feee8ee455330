#pragma once
#include <cstdint>
#include <list>

namespace qel::zazorucore {

// One firmware slot as the "FIRMWARE" miniport request reports it.
struct FirmwareSlot {
  uint8_t revision[8] = {};  // as the driver returns it
  uint8_t slotNumber = 0;
  bool readOnly = false;
};

struct FirmwareInfo {
  bool upgradeSupported = false;
  uint8_t activeSlot = 0;
  uint8_t pendingActivateSlot = 0;
  std::list<FirmwareSlot> slots;
};

}  // namespace qel::zazorucore
