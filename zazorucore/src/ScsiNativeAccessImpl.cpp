#include "ScsiNativeAccessImpl.h"

#include "ScsiCommand.h"
#include "Status.h"
#include "StorageDeviceImpl.h"

namespace qel::zazorucore {

int ScsiNativeAccessImpl::GetProtocol() { return 1; }

int ScsiNativeAccessImpl::GetIdentifyData(std::vector<uint8_t>* out, LogCallback log) {
  return ScsiCommand::Inquiry(device->GetDevicePath(), *out, log, false, 0);
}

int ScsiNativeAccessImpl::GetSmartData(std::vector<uint8_t>* out, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}

}  // namespace qel::zazorucore
