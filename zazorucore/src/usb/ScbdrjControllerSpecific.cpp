/*
 * Builds the configuration id from the firmware revision, whose fifth and sixth characters choose
 * the prefix: "20" selects FB8N_, others QN6S_.
 */
#include "usb/ScbdrjControllerSpecific.h"


#include "common/Status.h"

namespace qel::zazorucore {

int ScbdrjControllerSpecific::GetConfigId(DevicePath*, const uint8_t* identify, std::string* out, LogCallback) {
  const std::string revision = FirmwareRevision(identify);
  *out = Tag(revision[4] == '2' && revision[5] == '0' ? "FB8N_%.4s" : "QN6S_%.4s", revision);
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore
