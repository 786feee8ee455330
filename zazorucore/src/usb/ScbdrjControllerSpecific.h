#pragma once
#include "models/BrenmorQJ355ControllerSpecific.h"

namespace qel::zazorucore {

// The NAND controller of the portable SATA drives behind a USB bridge; its images go down
// by WRITE BUFFER.
class ScbdrjControllerSpecific : public BrenmorQJ355ControllerSpecific {
 public:
  int GetConfigId(DevicePath* path, const uint8_t* identify, std::string* out, LogCallback log) override;
};

}  // namespace qel::zazorucore
