/*
 * Pairs the qb3_ELHE parser with a download that strips the footer. The HN755 constructor is
 * inherited, so the limits are those of HN755 and not of QB3.
 */
#include "models/StorNVMeStorageDeviceImpl_QB3f.h"

#include "firmware/FirmwareFileParsers.h"
#include "common/Status.h"

namespace qel::zazorucore {

FirmwareFileParser* StorNVMeStorageDeviceImpl_QB3f::GetFirmwareFileParser() {
  return GetStorNVMeFirmwareFileParsers().qb3_ELHE;
}

int StorNVMeStorageDeviceImpl_QB3f::DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction,
                                                     QELProgress* progress, LogCallback log) {
  // The same four settings as the QB3 download.
  return DownloadFirmwareWith({.chunk = 4096, .slot = 0, .stripFooter = true, .statusReportsReset = false},
                              image, size, resetAction, progress, log);
}

}  // namespace qel::zazorucore
