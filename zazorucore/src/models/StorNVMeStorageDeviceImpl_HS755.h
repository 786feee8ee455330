#pragma once
#include "models/StorNVMeStorageDeviceImpl_Htzi255.h"

namespace qel::zazorucore {

// The HS755 on the in-box driver, and the base of its family there (VB2, VB4, RB8, TB3h).
class StorNVMeStorageDeviceImpl_HS755 : public StorNVMeStorageDeviceImpl_Htzi255 {
 public:
  StorNVMeStorageDeviceImpl_HS755(std::shared_ptr<DevicePath> path, const DeviceInfo& info, LogCallback log);

  int GetProperties(PropertyMap* out, LogCallback log) override;
  int GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) override;
  FirmwareFileParser* GetFirmwareFileParser() override;
};

}  // namespace qel::zazorucore
