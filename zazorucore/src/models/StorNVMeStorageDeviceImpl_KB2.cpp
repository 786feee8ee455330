/*
 * Gives the KB2 its own interface generation and temperature limits; properties, SMART data and
 * parser come from HN755, and the download settings from Htzi255.
 */
#include "models/StorNVMeStorageDeviceImpl_KB2.h"

#include "firmware/FirmwareFileParsers.h"
#include "common/Status.h"

namespace qel::zazorucore {

StorNVMeStorageDeviceImpl_KB2::StorNVMeStorageDeviceImpl_KB2(std::shared_ptr<DevicePath> path, const DeviceInfo& info,
                                                             LogCallback log)
    : StorNVMeStorageDeviceImpl_HN755(std::move(path), info, log) {
  // Must stay in the body, after the base constructor has set up deviceInfo.
  deviceInfo.maxInterfaceGeneration = 4;
  deviceInfo.warningTemperature = 70;
  deviceInfo.criticalTemperature = 74;
}

}  // namespace qel::zazorucore
