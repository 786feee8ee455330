/*
 * Serves the identify data of a SCSI drive as its standard INQUIRY answer, sized by Inquiry to
 * what the device reports, and refuses SMART data as not supported.
 */
#include "scsi/ScsiNativeAccessImpl.h"

#include "scsi/ScsiCommand.h"
#include "common/Status.h"
#include "device/StorageDeviceImpl.h"

namespace qel::zazorucore {

int ScsiNativeAccessImpl::GetProtocol() { return 1; }

int ScsiNativeAccessImpl::GetIdentifyData(std::vector<uint8_t>* out, LogCallback log) {
  return ScsiCommand::Inquiry(device->GetDevicePath(), *out, log, false, 0);
}

int ScsiNativeAccessImpl::GetSmartData(std::vector<uint8_t>* out, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}

}  // namespace qel::zazorucore
