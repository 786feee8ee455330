/*
 * Packs the version as major << 16 | minor, so 6.1 gives 0x60001 (false) and 6.2 gives 0x60002
 * (true).
 */
#include "system/PlatformVersion.h"

#include "windows.h"

namespace qel::zazorucore::Platform {

bool IsWindows8OrLater() {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (!GetVersionExA(&info)) return false;
  return (info.dwMajorVersion << 16 | info.dwMinorVersion) >= 0x60002;
}

}  // namespace qel::zazorucore::Platform
