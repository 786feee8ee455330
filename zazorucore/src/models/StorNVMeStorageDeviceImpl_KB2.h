#pragma once
#include "models/StorNVMeStorageDeviceImpl_HN755.h"

namespace qel::zazorucore {

// The KB2 on the in-box driver.
class StorNVMeStorageDeviceImpl_KB2 : public StorNVMeStorageDeviceImpl_HN755 {
 public:
  StorNVMeStorageDeviceImpl_KB2(std::shared_ptr<DevicePath> path, const DeviceInfo& info, LogCallback log);
};

}  // namespace qel::zazorucore
