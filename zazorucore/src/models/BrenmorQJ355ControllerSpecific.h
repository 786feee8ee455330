/*
 * Derives from the GH655 class rather than directly from BrenmorControllerSpecific, so enhanced
 * erase and the default vendor serial lookup come from there, while the overrides replace the id
 * format, the log transport and the identifier choice.
 */
#pragma once
#include "models/BrenmorGH655ControllerSpecific.h"

namespace qel::zazorucore {

// The QJ355 family: general purpose logs, master identifier, enhanced erase.
class BrenmorQJ355ControllerSpecific : public BrenmorGH655ControllerSpecific {
 public:
  int GetConfigId(DevicePath* path, const uint8_t* identify, std::string* out, LogCallback log) override;
  int ReadLog(DevicePath* path, uint8_t logAddress, uint16_t page, uint32_t sectors, std::vector<uint8_t>* out,
              LogCallback log) override;
  int WriteLog(DevicePath* path, uint8_t logAddress, uint16_t page, uint32_t sectors, std::vector<uint8_t>* data,
               LogCallback log) override;
  bool UseMasterIdentifier() override;
};

}  // namespace qel::zazorucore
