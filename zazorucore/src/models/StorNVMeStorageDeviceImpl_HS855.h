/*
 * Declares the HS855 variant of the Htzi255 driver class; whatever is not overridden here,
 * DownloadFirmware included, behaves as on the Htzi255.
 */
#pragma once
#include "models/StorNVMeStorageDeviceImpl_Htzi255.h"

namespace qel::zazorucore {

// The HS855 on the in-box driver.
class StorNVMeStorageDeviceImpl_HS855 : public StorNVMeStorageDeviceImpl_Htzi255 {
 public:
  StorNVMeStorageDeviceImpl_HS855(std::shared_ptr<DevicePath> path, const DeviceInfo& info, LogCallback log);

  int GetProperties(PropertyMap* out, LogCallback log) override;
  int GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) override;
  FirmwareFileParser* GetFirmwareFileParser() override;
  // Returns STATUS_BAD_ARGUMENT when data is null or size is below NVME_IDENTIFY_SIZE; out is then
  // left untouched.
  int ParseIdentifyControllerData(const uint8_t* data, uint32_t size, std::list<std::string>* out,
                                  LogCallback log) override;
};

}  // namespace qel::zazorucore
