#pragma once
#include "models/BrenmorControllerSpecific.h"

namespace qel::zazorucore {

// The GH655 family: user identifier, enhanced erase; its firmware family follows the
// revision's sixth character on drives with the maker's company id.
class BrenmorGH655ControllerSpecific : public BrenmorControllerSpecific {
 public:
  int GetConfigId(DevicePath* path, const uint8_t* identify, std::string* out, LogCallback log) override;
  // Only the first family keeps a serial of its own in log 0xDF; on the later ones that log
  // holds something else.
  int GetVendorSerialNumber(DevicePath* path, std::string* out, LogCallback log) override;
  bool UseMasterIdentifier() override;
  bool UseEnhancedErase() override;
};

}  // namespace qel::zazorucore
