/*
 * Declares the QB3 variant of HN755. The parser and the download are overridden as a pair, since
 * both deal with the same firmware image.
 */
#pragma once
#include "models/StorNVMeStorageDeviceImpl_HN755.h"

namespace qel::zazorucore {

// The QB3 on the in-box driver.
class StorNVMeStorageDeviceImpl_QB3 : public StorNVMeStorageDeviceImpl_HN755 {
 public:
  StorNVMeStorageDeviceImpl_QB3(std::shared_ptr<DevicePath> path, const DeviceInfo& info, LogCallback log);

  FirmwareFileParser* GetFirmwareFileParser() override;
  int DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction, QELProgress* progress,
                       LogCallback log) override;
};

}  // namespace qel::zazorucore
