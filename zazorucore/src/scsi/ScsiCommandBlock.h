#pragma once
#include <cstdint>

namespace qel::zazorucore {

// The record a SCSI command travels in.
struct ScsiCommandBlock {
  uint8_t cdb[16] = {};
  uint32_t cdbLength = 0;  // CDB bytes used (6 to 16)
  uint8_t scsiStatus = 0;  // SCSI status returned by the device
  uint8_t sense[32] = {};  // sense data returned by the device
  uint32_t transferred = 0;  // bytes the data phase moved, as the driver reports it
};

}  // namespace qel::zazorucore
