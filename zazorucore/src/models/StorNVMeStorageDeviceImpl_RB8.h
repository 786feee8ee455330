/*
 * Declares the RB8 on top of VB2, so the chain is VB2, HS755, Htzi255; properties and SMART data
 * are answered by the HS755 overrides.
 */
#pragma once
#include "models/StorNVMeStorageDeviceImpl_VB2.h"

namespace qel::zazorucore {

// The RB8 on the in-box driver.
class StorNVMeStorageDeviceImpl_RB8 : public StorNVMeStorageDeviceImpl_VB2 {
 public:
  StorNVMeStorageDeviceImpl_RB8(std::shared_ptr<DevicePath> path, const DeviceInfo& info, LogCallback log);

  FirmwareFileParser* GetFirmwareFileParser() override;
  int DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction, QELProgress* progress,
                       LogCallback log) override;
};

}  // namespace qel::zazorucore
