#pragma once
#include <cstdint>

namespace qel::zazorucore {

// The PCI identity and link of a drive's controller; the caller initialises it, and a
// field the query does not reach keeps the caller's value.
struct PciInfo {
  uint16_t vendorId = 0;
  uint16_t deviceId = 0;
  uint16_t subsystemVendorId = 0;
  uint16_t subsystemId = 0;
  uint8_t revision = 0;
  uint16_t hostControllerId = 0;  // the device id, for Intel controllers only
  uint32_t busNumber = 0;
  uint32_t deviceNumber = 0;
  uint32_t maxLinkSpeed = 0;
  uint32_t maxLinkWidth = 0;
  uint32_t currentLinkSpeed = 0;
  uint32_t currentLinkWidth = 0;
};

}  // namespace qel::zazorucore
