#pragma once
// Firmware Image Download (11h) and Firmware Commit (10h): the image is staged beside the
// drive's image file, checked and placed in a slot on commit, and becomes the running
// firmware at once or at the reset the commit asks for.
//
// Drive fields: "firmware" (the running revision), "firmwareSlots" (revision per slot, slot 1
// first), "activeSlot", "nextSlot", "slot1ReadOnly", "firmwareActivation" ("conventional",
// "subsystem" or "immediate"), "firmwareImageRevisionAt" (a byte offset of the revision's eight bytes, a list of the eight
// places it is read from, or none for the footer; a header image of another line than the
// running revision's first two letters is refused), "firmwareImageBytes" (the one size of
// the family's images; another is refused).
#include <cstdint>
#include <string>

#include "NvmeContext.h"

namespace sim::nvme {

class NvmeFirmware {
 public:
  static uint16_t Download(NvmeContext& ctx);
  static uint16_t Commit(NvmeContext& ctx);
  static std::string RunningRevision(const Json& drive);
  static uint8_t Frmw(const Json& drive);
  static Bytes SlotLog(const Json& drive);
  static void Reset(Json& drive, bool subsystemReset);
};

}  // namespace sim::nvme
