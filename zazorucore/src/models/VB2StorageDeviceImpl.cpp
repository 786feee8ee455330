/*
 * Sets the VB2 device facts over those of the HS755 base, whose constructor must finish first; no
 * behaviour is changed here.
 */
#include "models/VB2StorageDeviceImpl.h"

namespace qel::zazorucore {

VB2StorageDeviceImpl::VB2StorageDeviceImpl(std::shared_ptr<DevicePath> path, const uint8_t* identify,
                                           const DeviceInfo& info, LogCallback log)
    : HS755StorageDeviceImpl(std::move(path), identify, info, log) {
  deviceInfo.warningTemperature = 81;
  deviceInfo.criticalTemperature = 83;
  deviceInfo.hmbSupported = 1;
  deviceInfo.maxInterfaceGeneration = 4;
}

}  // namespace qel::zazorucore
