#pragma once
#include "models/StorNVMeStorageDeviceImpl_HN755.h"

namespace qel::zazorucore {

// The QB3f image variant on the in-box driver; no drive id selects it.
class StorNVMeStorageDeviceImpl_QB3f : public StorNVMeStorageDeviceImpl_HN755 {
 public:
  using StorNVMeStorageDeviceImpl_HN755::StorNVMeStorageDeviceImpl_HN755;

  FirmwareFileParser* GetFirmwareFileParser() override;
  int DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction, QELProgress* progress,
                       LogCallback log) override;
};

}  // namespace qel::zazorucore
