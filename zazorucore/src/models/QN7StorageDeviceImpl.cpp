/*
 * Configures QNStorageDeviceImpl with this model's product name, tag and parser, and holds its
 * diagnostic object.
 */
#include "models/QN7StorageDeviceImpl.h"

#include "firmware/FirmwareFileParsers.h"

namespace qel::zazorucore {

// The base is built before the diagnostic member, so this->path is ready here, while the parameter
// has been moved from.
QN7StorageDeviceImpl::QN7StorageDeviceImpl(std::shared_ptr<DevicePath> path, const uint8_t* identify,
                                           const DeviceInfo& info, LogCallback log)
    : QNStorageDeviceImpl(std::move(path), identify, info, log, "Brenmor QN7", "QN7_",
                          GetQelNVMeFirmwareFileParsers().qn7),
      diagnostic(this->path.get()) {}

DiagnosticInterface* QN7StorageDeviceImpl::GetDiagnosticObj(LogCallback) { return &diagnostic; }

}  // namespace qel::zazorucore
