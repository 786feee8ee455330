#pragma once
#include "NVMeStorageDeviceImpl.h"
#include "QN7DiagnosticImpl.h"

namespace qel::zazorucore {

// The QN7 model: it names itself by its product name, adds the vendor log 0xC0 to its SMART
// records, reads the logs it offers by number and carries the vendor diagnostics.
class QN7StorageDeviceImpl : public NVMeStorageDeviceImpl {
 public:
  QN7StorageDeviceImpl(std::shared_ptr<DevicePath> path, const uint8_t* identify, const DeviceInfo& info,
                       LogCallback log);

  int GetProperties(PropertyMap* out, LogCallback log) override;
  int GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) override;
  // Lives as long as the drive.
  DiagnosticInterface* GetDiagnosticObj(LogCallback log) override;
  FirmwareFileParser* GetFirmwareFileParser() override;
  int ReadDeviceLog(int which, std::vector<uint8_t>* out, QELProgress* progress, LogCallback log) override;
  int GetLogPage(uint8_t logId, uint32_t size, std::vector<uint8_t>* out, QELProgress* progress,
                 LogCallback log) override;

 private:
  QN7DiagnosticImpl diagnostic;
};

}  // namespace qel::zazorucore
