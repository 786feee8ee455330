/*
 * Specializes HN755 for the QB3 with its own limits, firmware parser and download settings, while
 * properties and SMART data stay with HN755.
 */
#include "models/StorNVMeStorageDeviceImpl_QB3.h"

#include "firmware/FirmwareFileParsers.h"
#include "common/Status.h"

namespace qel::zazorucore {

StorNVMeStorageDeviceImpl_QB3::StorNVMeStorageDeviceImpl_QB3(std::shared_ptr<DevicePath> path, const DeviceInfo& info,
                                                             LogCallback log)
    : StorNVMeStorageDeviceImpl_HN755(std::move(path), info, log) {
  // These assignments run after the base constructor and so replace whatever it stored in the same
  // fields.
  deviceInfo.maxInterfaceGeneration = 4;
  deviceInfo.warningTemperature = 78;
  deviceInfo.criticalTemperature = 83;
}

FirmwareFileParser* StorNVMeStorageDeviceImpl_QB3::GetFirmwareFileParser() {
  return GetStorNVMeFirmwareFileParsers().qb3_EUHE;
}

int StorNVMeStorageDeviceImpl_QB3::DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction,
                                                    QELProgress* progress, LogCallback log) {
  // Differs from the inherited Htzi255 settings in three fields: slot 0 instead of 1, the footer
  // stripped, and no reset reported through the status.
  return DownloadFirmwareWith({.chunk = 4096, .slot = 0, .stripFooter = true, .statusReportsReset = false},
                              image, size, resetAction, progress, log);
}

}  // namespace qel::zazorucore
