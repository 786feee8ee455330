/*
 * Gives QNStorageDeviceImpl its product name, tag and parser, and owns the diagnostic object.
 */
#include "models/QN4StorageDeviceImpl.h"

#include "firmware/FirmwareFileParsers.h"

namespace qel::zazorucore {

// The parameter is empty after the move, so the diagnostic takes this->path, which the base
// constructor has set by then.
QN4StorageDeviceImpl::QN4StorageDeviceImpl(std::shared_ptr<DevicePath> path, const uint8_t* identify,
                                           const DeviceInfo& info, LogCallback log)
    : QNStorageDeviceImpl(std::move(path), identify, info, log, "Vedrix QN4", "QN4_",
                          GetQelNVMeFirmwareFileParsers().qn4),
      diagnostic(this->path.get()) {}

DiagnosticInterface* QN4StorageDeviceImpl::GetDiagnosticObj(LogCallback) { return &diagnostic; }

}  // namespace qel::zazorucore
