/*
 * Fetches the raw IDENTIFY and SMART blocks afresh on each call, over the path of the owning
 * device.
 */
#include "ata/AtaNativeAccessImpl.h"

#include "ata/AtaUtil.h"
#include "device/StorageDeviceImpl.h"

namespace qel::zazorucore {
namespace {
constexpr size_t kIdentifySize = 512;
}  // namespace

int AtaNativeAccessImpl::GetProtocol() { return 0; }

int AtaNativeAccessImpl::GetIdentifyData(std::vector<uint8_t>* out, LogCallback log) {
  // Sized first, because Identify writes through a bare pointer; SmartReadData sizes its vector
  // itself.
  out->assign(kIdentifySize, 0);
  return AtaUtil::Identify(device->GetDevicePath(), out->data(), log);
}

int AtaNativeAccessImpl::GetSmartData(std::vector<uint8_t>* out, LogCallback log) {
  return AtaUtil::SmartReadData(device->GetDevicePath(), *out, log);
}

}  // namespace qel::zazorucore
