#pragma once
#include "nvme/NVMeStorageDeviceImpl.h"

namespace qel::zazorucore {

// What the QN models share on the maker's driver: they name themselves by their product
// name, add the vendor log 0xC0 to their SMART records, read the logs they offer by number
// and carry the vendor diagnostics (owned by each model, as its type differs).
class QNStorageDeviceImpl : public NVMeStorageDeviceImpl {
 public:
  int GetProperties(PropertyMap* out, LogCallback log) override;
  int GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) override;
  FirmwareFileParser* GetFirmwareFileParser() override;
  int ReadDeviceLog(int which, std::vector<uint8_t>* out, QELProgress* progress, LogCallback log) override;
  int GetLogPage(uint8_t logId, uint32_t size, std::vector<uint8_t>* out, QELProgress* progress,
                 LogCallback log) override;

 protected:
  QNStorageDeviceImpl(std::shared_ptr<DevicePath> path, const uint8_t* identify, const DeviceInfo& info,
                      LogCallback log, const char* productName, const char* tag, FirmwareFileParser* parser);

 private:
  const char* productName;
  const char* tag;
  FirmwareFileParser* parser;
};

}  // namespace qel::zazorucore
