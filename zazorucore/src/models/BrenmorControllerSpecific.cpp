/*
 * Overrides the ATA defaults for one controller family, taking the serial number from a SMART log
 * and the configuration id from the firmware revision.
 */
#include "models/BrenmorControllerSpecific.h"

#include "ata/AtaUtil.h"
#include "device/IdentifyText.h"
#include "common/Status.h"

namespace qel::zazorucore {

namespace {
constexpr uint8_t kVendorSerialLog = 0xDF;
constexpr size_t kSerialField = 20, kSerialLength = 17;
}  // namespace

int BrenmorControllerSpecific::GetResetKind() { return 0; }

int BrenmorControllerSpecific::GetConfigId(DevicePath*, const uint8_t* identify, std::string* out, LogCallback) {
  *out = Tag("GJW_%.4s", FirmwareRevision(identify));
  return STATUS_SUCCESS;
}

int BrenmorControllerSpecific::GetVendorSerialNumber(DevicePath* path, std::string* out, LogCallback log) {
  uint8_t data[512] = {};
  const int status = AtaUtil::SmartReadLog(path, kVendorSerialLog, data, sizeof data, log);
  if (status != STATUS_SUCCESS) return status;
  // The extra zeroed byte ends the string when all 20 are filled.
  char text[kSerialField + 1] = {};
  // ATA text holds the two characters of each word swapped, so the even 20-byte field is swapped
  // whole and cut to 17 characters after trimming.
  SwapBytePairs(reinterpret_cast<uint8_t*>(text), data, kSerialField);
  if (text[0] == 0 || text[0] == ' ') return STATUS_OPERATION_NOT_SUPPORTED;
  Trim(text);
  *out = std::string(text).substr(0, kSerialLength);
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore
