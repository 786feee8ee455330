#pragma once
#include "diagnostics/QN4DiagnosticImpl.h"
#include "models/QNStorageDeviceImpl.h"

namespace qel::zazorucore {

// The QN4 model on the maker's driver.
class QN4StorageDeviceImpl : public QNStorageDeviceImpl {
 public:
  QN4StorageDeviceImpl(std::shared_ptr<DevicePath> path, const uint8_t* identify, const DeviceInfo& info,
                       LogCallback log);

  // Lives as long as the drive.
  DiagnosticInterface* GetDiagnosticObj(LogCallback log) override;

 private:
  QN4DiagnosticImpl diagnostic;
};

}  // namespace qel::zazorucore
