/*
 * Turns the HS755 into the VB2 by changing device facts alone; all methods are inherited.
 */
#include "models/StorNVMeStorageDeviceImpl_VB2.h"

#include "firmware/FirmwareFileParsers.h"
#include "common/Status.h"

namespace qel::zazorucore {

StorNVMeStorageDeviceImpl_VB2::StorNVMeStorageDeviceImpl_VB2(std::shared_ptr<DevicePath> path, const DeviceInfo& info,
                                                             LogCallback log)
    : StorNVMeStorageDeviceImpl_HS755(std::move(path), info, log) {
  deviceInfo.maxInterfaceGeneration = 4;
  // Overwrites the 72 and 78 that the HS755 constructor stored, which is why the base must run
  // first.
  deviceInfo.warningTemperature = 81;
  deviceInfo.criticalTemperature = 83;
  deviceInfo.hmbSupported = 1;
}

}  // namespace qel::zazorucore
