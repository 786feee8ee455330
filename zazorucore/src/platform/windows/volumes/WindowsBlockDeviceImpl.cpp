/*
 * Gets the sector size by opening the device and asking for its disk geometry; the size and the
 * failure status share one int, so a caller must test the value before dividing by it.
 */
#include "volumes/WindowsBlockDeviceImpl.h"

#include "system/DeviceHandle.h"
#include "system/OpenDeviceHandle.h"
#include "common/Status.h"
#include "winioctl.h"

namespace qel::zazorucore {

int WindowsBlockDeviceImpl::GetBlockSize(LogCallback log) {
  HANDLE h = OpenDeviceHandle(openPath_.c_str(), log);
  if (h == INVALID_HANDLE_VALUE) return STATUS_UNSPECIFIED;
  WindowsHandleT guard(nullptr, h);
  DISK_GEOMETRY_EX geometry{};
  DWORD returned = 0;
  if (!DeviceIoControl(h, IOCTL_DISK_GET_DRIVE_GEOMETRY_EX, nullptr, 0, &geometry, sizeof geometry, &returned, nullptr)) {
    log(LOG_LEVEL_ERROR, "Failed to query block size of %s, nterr:%d\n", openPath_.c_str(), GetLastError());
    return STATUS_UNSPECIFIED;
  }
  return static_cast<int>(geometry.Geometry.BytesPerSector);
}

}  // namespace qel::zazorucore
