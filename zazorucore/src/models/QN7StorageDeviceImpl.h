#pragma once
#include "diagnostics/QN7DiagnosticImpl.h"
#include "models/QNStorageDeviceImpl.h"

namespace qel::zazorucore {

// The QN7 model on the maker's driver.
class QN7StorageDeviceImpl : public QNStorageDeviceImpl {
 public:
  QN7StorageDeviceImpl(std::shared_ptr<DevicePath> path, const uint8_t* identify, const DeviceInfo& info,
                       LogCallback log);

  // Lives as long as the drive.
  DiagnosticInterface* GetDiagnosticObj(LogCallback log) override;

 private:
  QN7DiagnosticImpl diagnostic;
};

}  // namespace qel::zazorucore
