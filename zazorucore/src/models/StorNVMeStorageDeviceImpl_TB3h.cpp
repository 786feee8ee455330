/*
 * Gives the VB2 setup another firmware parser and download settings; the inherited constructor
 * leaves interface generation 4 in place.
 */
#include "models/StorNVMeStorageDeviceImpl_TB3h.h"

#include "firmware/FirmwareFileParsers.h"
#include "common/Status.h"

namespace qel::zazorucore {

FirmwareFileParser* StorNVMeStorageDeviceImpl_TB3h::GetFirmwareFileParser() {
  return GetStorNVMeFirmwareFileParsers().tb3h_E8HE;
}

int StorNVMeStorageDeviceImpl_TB3h::DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction,
                                                     QELProgress* progress, LogCallback log) {
  // Chunk 16384 and slot 0 replace the 4096 and slot 1 that VB2 inherits from Htzi255.
  return DownloadFirmwareWith({.chunk = 16384, .slot = 0, .stripFooter = true, .statusReportsReset = false},
                              image, size, resetAction, progress, log);
}

}  // namespace qel::zazorucore
