/*
 * Reuses the VB2 with a higher interface generation and another parser; the download still uses
 * the Htzi255 settings.
 */
#include "models/StorNVMeStorageDeviceImpl_VB4.h"

#include "firmware/FirmwareFileParsers.h"
#include "common/Status.h"

namespace qel::zazorucore {

StorNVMeStorageDeviceImpl_VB4::StorNVMeStorageDeviceImpl_VB4(std::shared_ptr<DevicePath> path, const DeviceInfo& info,
                                                             LogCallback log)
    : StorNVMeStorageDeviceImpl_VB2(std::move(path), info, log) {
  // Replaces the 4 stored by the VB2 constructor, which has finished by now.
  deviceInfo.maxInterfaceGeneration = 5;
}

FirmwareFileParser* StorNVMeStorageDeviceImpl_VB4::GetFirmwareFileParser() {
  return GetStorNVMeFirmwareFileParsers().vb4_TZAEU8;
}

}  // namespace qel::zazorucore
