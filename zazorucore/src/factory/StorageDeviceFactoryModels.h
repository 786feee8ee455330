#pragma once
// The maker's NVMe models by PCI device id, on each NVMe transport, with the DeviceInfo
// adjustments the factory makes to each.
#include <cstdint>
#include <memory>

#include "device/DeviceInfo.h"
#include "paths/DevicePath.h"
#include "common/LogCallback.h"
#include "device/StorageDevice.h"

namespace qel::zazorucore::StorageDeviceFactory {

// The model class of the device id on the maker's driver or Intel RST; the generic NVMe
// class (not the maker's drive) for an id no model has.
std::shared_ptr<StorageDevice> MakeQelNVMeDrive(uint16_t deviceId, std::shared_ptr<DevicePath> path,
                                                const uint8_t* identify, DeviceInfo info, LogCallback log);
// The same on the in-box driver.
std::shared_ptr<StorageDevice> MakeStorNVMeDrive(uint16_t deviceId, std::shared_ptr<DevicePath> path,
                                                 DeviceInfo info, LogCallback log);

}  // namespace qel::zazorucore::StorageDeviceFactory
