#pragma once
#include "models/StorNVMeStorageDeviceImpl_Htzi255.h"

namespace qel::zazorucore {

// The HN755 on the in-box driver, and the base of its family there (KB2, QB3, QB3f, QB85h).
class StorNVMeStorageDeviceImpl_HN755 : public StorNVMeStorageDeviceImpl_Htzi255 {
 public:
  StorNVMeStorageDeviceImpl_HN755(std::shared_ptr<DevicePath> path, const DeviceInfo& info, LogCallback log);

  int GetProperties(PropertyMap* out, LogCallback log) override;
  int GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) override;
  FirmwareFileParser* GetFirmwareFileParser() override;
};

}  // namespace qel::zazorucore
