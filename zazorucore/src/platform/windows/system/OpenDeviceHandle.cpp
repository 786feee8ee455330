/*
 * Opens with OPEN_EXISTING, so a missing device is an error; the caller owns a valid handle and
 * has to close it.
 */
#include "system/OpenDeviceHandle.h"

namespace qel::zazorucore {

HANDLE OpenDeviceHandle(const char* path, LogCallback log) {
  HANDLE h = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                         nullptr);
  if (h == INVALID_HANDLE_VALUE) log(LOG_LEVEL_WARNING, "Failed to open %s, nterr:0x%x\n", path, GetLastError());
  return h;
}

}  // namespace qel::zazorucore
