#pragma once
#include "models/Htzi255StorageDeviceImpl.h"

namespace qel::zazorucore {

// The HS755 model and the head of its family (VB2, VB4, RB8, TB3h): family tags, extended
// SMART decoding and identify table.
class HS755StorageDeviceImpl : public Htzi255StorageDeviceImpl {
 public:
  HS755StorageDeviceImpl(std::shared_ptr<DevicePath> path, const uint8_t* identify, const DeviceInfo& info,
                         LogCallback log);
  int GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) override;
  FirmwareFileParser* GetFirmwareFileParser() override;
  int ParseIdentifyControllerData(const uint8_t* data, uint32_t size, std::list<std::string>* out,
                                  LogCallback log) override;

 protected:
  int ChooseTag(const std::string& revision, std::string* tag, LogCallback log) override;
};

}  // namespace qel::zazorucore
