#include "StorNVMeStorageDeviceImpl_QB3f.h"

#include "FirmwareFileParsers.h"
#include "Status.h"

namespace qel::zazorucore {

FirmwareFileParser* StorNVMeStorageDeviceImpl_QB3f::GetFirmwareFileParser() {
  return GetStorNVMeFirmwareFileParsers().qb3_ELHE;
}

int StorNVMeStorageDeviceImpl_QB3f::DownloadFirmware(const uint8_t* image, uint32_t size, int* resetAction,
                                                     QELProgress* progress, LogCallback log) {
  FirmwareDownloadParameters parameters;
  parameters.chunk = 4096;
  parameters.slot = 0;
  parameters.stripFooter = true;
  parameters.statusReportsReset = false;
  return DownloadFirmwareWith(parameters, image, size, resetAction, progress, log);
}

}  // namespace qel::zazorucore
