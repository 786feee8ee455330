#pragma once
#include "ata/DefaultControllerSpecific.h"

namespace qel::zazorucore {

// The maker's first SATA controller family: its own serial number in vendor log 0xDF, no reset
// after a download.
class BrenmorControllerSpecific : public DefaultControllerSpecific {
 public:
  int GetResetKind() override;
  int GetConfigId(DevicePath* path, const uint8_t* identify, std::string* out, LogCallback log) override;
  int GetVendorSerialNumber(DevicePath* path, std::string* out, LogCallback log) override;
};

}  // namespace qel::zazorucore
