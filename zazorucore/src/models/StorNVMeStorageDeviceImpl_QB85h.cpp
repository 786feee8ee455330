/*
 * Specializes HN755 for the QB85h, setting generation 5, its own temperature limits, parser and
 * download settings. Properties and SMART data are still produced by HN755.
 */
#include "models/StorNVMeStorageDeviceImpl_QB85h.h"

#include "firmware/FirmwareFileParsers.h"
#include "common/Status.h"

namespace qel::zazorucore {

StorNVMeStorageDeviceImpl_QB85h::StorNVMeStorageDeviceImpl_QB85h(std::shared_ptr<DevicePath> path,
                                                                 const DeviceInfo& info, LogCallback log)
    : StorNVMeStorageDeviceImpl_HN755(std::move(path), info, log) {
  // Set after the base constructor, so later than any value it stores.
  deviceInfo.maxInterfaceGeneration = 5;
  deviceInfo.warningTemperature = 81;
  deviceInfo.criticalTemperature = 83;
}

FirmwareFileParser* StorNVMeStorageDeviceImpl_QB85h::GetFirmwareFileParser() {
  return GetStorNVMeFirmwareFileParsers().qb85h_EMHE;
}

int StorNVMeStorageDeviceImpl_QB85h::DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction,
                                                      QELProgress* progress, LogCallback log) {
  // The chunk is 16384, four times the 4096 inherited from Htzi255; slot 0 and footer stripping
  // also replace the inherited choices.
  return DownloadFirmwareWith({.chunk = 16384, .slot = 0, .stripFooter = true, .statusReportsReset = false},
                              image, size, resetAction, progress, log);
}

}  // namespace qel::zazorucore
