#pragma once
#include "models/BrenmorControllerSpecific.h"

namespace qel::zazorucore {

// The GP855 family: user identifier, normal erase; its images carry a footer the drive
// must not receive.
class BrenmorGP855ControllerSpecific : public BrenmorControllerSpecific {
 public:
  int GetConfigId(DevicePath* path, const uint8_t* identify, std::string* out, LogCallback log) override;
  // Only the first family keeps a serial of its own in log 0xDF; on the later ones that log
  // holds something else.
  int GetVendorSerialNumber(DevicePath* path, std::string* out, LogCallback log) override;
  bool UseMasterIdentifier() override;
  uint32_t GetDownloadImageSize(const uint8_t* image, uint32_t size, LogCallback log) override;
};

}  // namespace qel::zazorucore
