#pragma once
#include <memory>

#include "diagnostics/QN4DiagnosticImpl.h"
#include "nvme/StorNVMeStorageDeviceImpl.h"

namespace qel::zazorucore {

// The QN4 on the in-box driver.
class StorNVMeStorageDeviceImpl_QN4 : public StorNVMeStorageDeviceImpl {
 public:
  StorNVMeStorageDeviceImpl_QN4(std::shared_ptr<DevicePath> path, const DeviceInfo& info, LogCallback log);

  int GetProperties(PropertyMap* out, LogCallback log) override;
  // The drive's own diagnostic object; it lives as long as the drive.
  DiagnosticInterface* GetDiagnosticObj(LogCallback log) override;
  FirmwareFileParser* GetFirmwareFileParser() override;
  int DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction, QELProgress* progress,
                       LogCallback log) override;

 private:
  std::unique_ptr<QN4DiagnosticImpl> diagnostic;
};

}  // namespace qel::zazorucore
