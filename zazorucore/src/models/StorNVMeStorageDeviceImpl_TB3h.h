/*
 * Declares the TB3h as a VB2 with its own image handling; identity, limits and SMART data are
 * inherited, so changes to VB2 reach this class too.
 */
#pragma once
#include "models/StorNVMeStorageDeviceImpl_VB2.h"

namespace qel::zazorucore {

// The TB3h on the in-box driver.
class StorNVMeStorageDeviceImpl_TB3h : public StorNVMeStorageDeviceImpl_VB2 {
 public:
  using StorNVMeStorageDeviceImpl_VB2::StorNVMeStorageDeviceImpl_VB2;

  FirmwareFileParser* GetFirmwareFileParser() override;
  int DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction, QELProgress* progress,
                       LogCallback log) override;
};

}  // namespace qel::zazorucore
