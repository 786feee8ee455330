/*
 * Decides from the driver's name whether ATA registers can be requested.
 */
#include "discovery/SatDriverCheck.h"

#include "common/Status.h"

namespace qel::zazorucore {

bool SatCheckConditionAvailable(DevicePath& path, LogCallback log) {
  std::string name, version;
  // rfind from position 0 tests the prefix only; an unreadable driver name leaves the answer true.
  if (path.GetDriverNameAndVersion(name, version, log) == STATUS_SUCCESS && name.rfind("megasas", 0) == 0) {
    log(LOG_LEVEL_DEBUG, "LSI megaraid detected, be aware that output task file not available\n");
    return false;
  }
  return true;
}

}  // namespace qel::zazorucore
