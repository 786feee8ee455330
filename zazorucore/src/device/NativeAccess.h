#pragma once
#include <cstdint>
#include <vector>

#include "common/LogCallback.h"

namespace qel::zazorucore {

// Raw, protocol-level access to a drive: its identify block and its SMART data. Lives
// inside the drive object and is destroyed with it.
class NativeAccess {
 public:
  // 0 ATA, 1 SCSI, 2 NVMe.
  virtual int GetProtocol() = 0;
  // IDENTIFY DEVICE, the standard INQUIRY data, or Identify Controller.
  virtual int GetIdentifyData(std::vector<uint8_t>* out, LogCallback log) = 0;
  virtual int GetSmartData(std::vector<uint8_t>* out, LogCallback log) = 0;
  virtual ~NativeAccess() = default;
};

}  // namespace qel::zazorucore
