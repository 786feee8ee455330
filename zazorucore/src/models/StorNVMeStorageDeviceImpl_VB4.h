#pragma once
#include "models/StorNVMeStorageDeviceImpl_VB2.h"

namespace qel::zazorucore {

// The VB4 on the in-box driver.
class StorNVMeStorageDeviceImpl_VB4 : public StorNVMeStorageDeviceImpl_VB2 {
 public:
  StorNVMeStorageDeviceImpl_VB4(std::shared_ptr<DevicePath> path, const DeviceInfo& info, LogCallback log);

  FirmwareFileParser* GetFirmwareFileParser() override;
};

}  // namespace qel::zazorucore
