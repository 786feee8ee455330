#pragma once
#include "nvme/NVMeStorageDeviceImpl.h"

namespace qel::zazorucore {

// The QN2 model: its SMART records add the vendor log 0xCA.
class QN2StorageDeviceImpl : public NVMeStorageDeviceImpl {
 public:
  QN2StorageDeviceImpl(std::shared_ptr<DevicePath> path, const uint8_t* identify, const DeviceInfo& info,
                       LogCallback log);

  int GetProperties(PropertyMap* out, LogCallback log) override;
  int GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) override;
  FirmwareFileParser* GetFirmwareFileParser() override;
};

}  // namespace qel::zazorucore
