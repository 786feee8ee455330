#pragma once
#include "models/StorNVMeStorageDeviceImpl_Htzi255.h"

namespace qel::zazorucore {

// The QB9 on the in-box driver.
class StorNVMeStorageDeviceImpl_QB9 : public StorNVMeStorageDeviceImpl_Htzi255 {
 public:
  using StorNVMeStorageDeviceImpl_Htzi255::StorNVMeStorageDeviceImpl_Htzi255;

  FirmwareFileParser* GetFirmwareFileParser() override;
};

}  // namespace qel::zazorucore
