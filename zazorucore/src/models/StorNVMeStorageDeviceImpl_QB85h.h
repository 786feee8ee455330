/*
 * Declares the QB85h variant of HN755. Without the DownloadFirmware override, the call would fall
 * back to the Htzi255 settings, with their smaller chunk and slot 1.
 */
#pragma once
#include "models/StorNVMeStorageDeviceImpl_HN755.h"

namespace qel::zazorucore {

// The QB85h on the in-box driver.
class StorNVMeStorageDeviceImpl_QB85h : public StorNVMeStorageDeviceImpl_HN755 {
 public:
  StorNVMeStorageDeviceImpl_QB85h(std::shared_ptr<DevicePath> path, const DeviceInfo& info, LogCallback log);

  FirmwareFileParser* GetFirmwareFileParser() override;
  int DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction, QELProgress* progress,
                       LogCallback log) override;
};

}  // namespace qel::zazorucore
