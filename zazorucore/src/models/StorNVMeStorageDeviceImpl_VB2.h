#pragma once
#include "models/StorNVMeStorageDeviceImpl_HS755.h"

namespace qel::zazorucore {

// The VB2 on the in-box driver.
class StorNVMeStorageDeviceImpl_VB2 : public StorNVMeStorageDeviceImpl_HS755 {
 public:
  StorNVMeStorageDeviceImpl_VB2(std::shared_ptr<DevicePath> path, const DeviceInfo& info, LogCallback log);
};

}  // namespace qel::zazorucore
