/*
 * Reads a disk's SCSI address and builds the path of its port, so port 2 gives "\\.\Scsi2:"; on
 * failure both outputs stay as they were.
 */
#include "common/Status.h"
#include "passthrough/WindowsHelpersNvme.h"

namespace qel::zazorucore::WindowsHelpers {

int GetScsiAddress(HANDLE handle, SCSI_ADDRESS& address, std::string& portName) {
  DWORD returned = 0;
  SCSI_ADDRESS a{};
  if (!DeviceIoControl(handle, IOCTL_SCSI_GET_ADDRESS, nullptr, 0, &a, sizeof a, &returned, nullptr))
    return STATUS_UNSPECIFIED;
  address = a;
  portName = "\\\\.\\Scsi" + std::to_string(a.PortNumber) + ":";
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore::WindowsHelpers
