/*
 * Declares the QN2 on top of the common driver class and not of Htzi255, so none of the Htzi255
 * download settings or name handling applies here.
 */
#pragma once
#include "nvme/StorNVMeStorageDeviceImpl.h"

namespace qel::zazorucore {

// The QN2 on the in-box driver.
class StorNVMeStorageDeviceImpl_QN2 : public StorNVMeStorageDeviceImpl {
 public:
  using StorNVMeStorageDeviceImpl::StorNVMeStorageDeviceImpl;

  int GetProperties(PropertyMap* out, LogCallback log) override;
  FirmwareFileParser* GetFirmwareFileParser() override;
  int DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction, QELProgress* progress,
                       LogCallback log) override;
};

}  // namespace qel::zazorucore
