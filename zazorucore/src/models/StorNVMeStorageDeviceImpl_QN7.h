#pragma once
#include <memory>

#include "diagnostics/QN7DiagnosticImpl.h"
#include "nvme/StorNVMeStorageDeviceImpl.h"

namespace qel::zazorucore {

// The QN7 on the in-box driver.
class StorNVMeStorageDeviceImpl_QN7 : public StorNVMeStorageDeviceImpl {
 public:
  StorNVMeStorageDeviceImpl_QN7(std::shared_ptr<DevicePath> path, const DeviceInfo& info, LogCallback log);

  int GetProperties(PropertyMap* out, LogCallback log) override;
  // The drive's own diagnostic object; it lives as long as the drive.
  DiagnosticInterface* GetDiagnosticObj(LogCallback log) override;
  FirmwareFileParser* GetFirmwareFileParser() override;
  int DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction, QELProgress* progress,
                       LogCallback log) override;

 private:
  std::unique_ptr<QN7DiagnosticImpl> diagnostic;
};

}  // namespace qel::zazorucore
