/*
 * Picks the format of a drive's configuration id from its identify data and lets Tag combine it
 * with the firmware revision. It also answers which identifier and erase mode apply, and where the
 * vendor serial is looked up.
 */
#include "models/BrenmorGH655ControllerSpecific.h"

#include "ata/AtaIdentify.h"
#include "common/Status.h"

namespace qel::zazorucore {

namespace {

struct FamilyRow {
  char marker;  // the revision's sixth character
  const char* format;
};

const FamilyRow kFamilies[] = {
    {'3', "ZB3jy7_%.4s"}, {'5', "ZB0_%.4s"}, {'6', "ZB0je_%.4s"}, {'7', "ZB0j_%.4s"}, {'8', "ZB1j_%.4s"},
    {'9', "ZB1jy_%.4s"}, {'a', "ZBE_%.4s"},  {'b', "ZBEj_%.4s"},
};

}  // namespace

int BrenmorGH655ControllerSpecific::GetConfigId(DevicePath*, const uint8_t* identify, std::string* out, LogCallback) {
  const std::string revision = FirmwareRevision(identify);
  const char* format = "ZB0q_%.4s";
  if (!AtaIdentify::HasMakerCompanyId(identify)) {
    format = "ZB3_%.4s";
  } else {
    // Markers are unique, so row order does not matter: '7' gives ZB0j_%.4s, while '4', which has
    // no row, keeps ZB0q_%.4s.
    for (const FamilyRow& row : kFamilies)
      if (revision[5] == row.marker) format = row.format;
  }
  *out = Tag(format, revision);
  return STATUS_SUCCESS;
}

bool BrenmorGH655ControllerSpecific::UseMasterIdentifier() { return false; }
bool BrenmorGH655ControllerSpecific::UseEnhancedErase() { return true; }

// The qualified call bypasses BrenmorControllerSpecific and goes straight to the default lookup.
int BrenmorGH655ControllerSpecific::GetVendorSerialNumber(DevicePath* path, std::string* out, LogCallback log) {
  return DefaultControllerSpecific::GetVendorSerialNumber(path, out, log);
}

}  // namespace qel::zazorucore
