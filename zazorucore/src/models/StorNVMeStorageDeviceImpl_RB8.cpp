/*
 * Reuses the VB2 setup for the RB8, changing the interface generation, the firmware parser and the
 * download settings.
 */
#include "models/StorNVMeStorageDeviceImpl_RB8.h"

#include "firmware/FirmwareFileParsers.h"
#include "common/Status.h"

namespace qel::zazorucore {

StorNVMeStorageDeviceImpl_RB8::StorNVMeStorageDeviceImpl_RB8(std::shared_ptr<DevicePath> path, const DeviceInfo& info,
                                                             LogCallback log)
    : StorNVMeStorageDeviceImpl_VB2(std::move(path), info, log) {
  // The VB2 constructor has just stored 4 here; its limits of 81 and 83 and its HMB flag stay in
  // force.
  deviceInfo.maxInterfaceGeneration = 5;
}

FirmwareFileParser* StorNVMeStorageDeviceImpl_RB8::GetFirmwareFileParser() {
  return GetStorNVMeFirmwareFileParsers().rb8_TZAE;
}

int StorNVMeStorageDeviceImpl_RB8::DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction,
                                                    QELProgress* progress, LogCallback log) {
  // Replaces the Htzi255 download that would otherwise be inherited through VB2 and HS755.
  return DownloadFirmwareWith({.chunk = 16384, .slot = 0, .stripFooter = true, .statusReportsReset = false},
                              image, size, resetAction, progress, log);
}

}  // namespace qel::zazorucore
