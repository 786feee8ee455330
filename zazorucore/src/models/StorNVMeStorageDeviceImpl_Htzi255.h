#pragma once
#include "nvme/StorNVMeStorageDeviceImpl.h"

namespace qel::zazorucore {

// The Htzi255 on the in-box driver, and the base of the maker's newer families there.
class StorNVMeStorageDeviceImpl_Htzi255 : public StorNVMeStorageDeviceImpl {
 public:
  using StorNVMeStorageDeviceImpl::StorNVMeStorageDeviceImpl;

  int GetProperties(PropertyMap* out, LogCallback log) override;
  FirmwareFileParser* GetFirmwareFileParser() override;
  int DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction, QELProgress* progress,
                       LogCallback log) override;
};

}  // namespace qel::zazorucore
