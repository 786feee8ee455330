/*
 * Changes nothing but the firmware parser; properties, tag and download all remain those of
 * Htzi255.
 */
#include "models/StorNVMeStorageDeviceImpl_QB9.h"

#include "firmware/FirmwareFileParsers.h"
#include "common/Status.h"

namespace qel::zazorucore {

FirmwareFileParser* StorNVMeStorageDeviceImpl_QB9::GetFirmwareFileParser() {
  return GetStorNVMeFirmwareFileParsers().htzi255_73BE;
}

}  // namespace qel::zazorucore
