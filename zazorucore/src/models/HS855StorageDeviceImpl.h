#pragma once
#include "models/Htzi255StorageDeviceImpl.h"

namespace qel::zazorucore {

// The HS855 model: extended SMART decoding and identify table; its images go down without
// their footer.
class HS855StorageDeviceImpl : public Htzi255StorageDeviceImpl {
 public:
  using Htzi255StorageDeviceImpl::Htzi255StorageDeviceImpl;
  int GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) override;
  FirmwareFileParser* GetFirmwareFileParser() override;
  int ParseIdentifyControllerData(const uint8_t* data, uint32_t size, std::list<std::string>* out,
                                  LogCallback log) override;

 protected:
  int ChooseTag(const std::string& revision, std::string* tag, LogCallback log) override;
  bool StripsFirmwareFooter() const override { return true; }
};

}  // namespace qel::zazorucore
