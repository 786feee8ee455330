/*
 * Finds the port name of a storage adapter in two stages, the second used only when the first gets
 * no answer. First it asks the adapter's handle for its SCSI address and builds the name from the
 * port number. Failing that, it compares the adapter's inquiry data with that of ports 0 to 15 and
 * accepts a single match. portName is written on success alone, so after a failure it keeps its
 * old value.
 */
#include "passthrough/AdapterScsiPort.h"

#include <vector>

#include "system/OpenDeviceHandle.h"
#include "system/ScopedHandle.h"
#include "common/Status.h"
#include "ntddscsi.h"

namespace qel::zazorucore::WindowsHelpers {
namespace {

constexpr int kPortsTried = 16;
constexpr DWORD kInquiryBufferBytes = 836;

std::string PortName(int number) { return "\\\\.\\Scsi" + std::to_string(number) + ":"; }

// The buffer is cut to the bytes the driver returned, so comparing two results compares their
// lengths too.
bool InquiryData(HANDLE h, std::vector<uint8_t>& out) {
  out.assign(kInquiryBufferBytes, 0);
  DWORD returned = 0;
  if (!DeviceIoControl(h, IOCTL_SCSI_GET_INQUIRY_DATA, nullptr, 0, out.data(), kInquiryBufferBytes, &returned,
                       nullptr))
    return false;
  out.resize(returned);
  return true;
}

}  // namespace

int FindScsiPortOfAdapter(const std::string& adapterInterfacePath, std::string& portName, LogCallback log) {
  ScopedHandle adapter(OpenDeviceHandle(adapterInterfacePath.c_str(), log));
  if (!adapter.IsValid()) return STATUS_PATH_QUERY_FAILED;
  SCSI_ADDRESS address{};
  DWORD returned = 0;
  if (DeviceIoControl(adapter.Get(), IOCTL_SCSI_GET_ADDRESS, nullptr, 0, &address, sizeof address, &returned,
                      nullptr) &&
      returned >= sizeof address) {
    portName = PortName(address.PortNumber);
    return STATUS_SUCCESS;
  }
  std::vector<uint8_t> own, other;
  if (!InquiryData(adapter.Get(), own)) return STATUS_PATH_QUERY_FAILED;
  int found = -1, matches = 0;
  for (int n = 0; n < kPortsTried; ++n) {
    ScopedHandle port(OpenDeviceHandle(PortName(n).c_str(), SilentLog));
    if (!port.IsValid() || !InquiryData(port.Get(), other) || other != own) continue;
    if (matches++ == 0) found = n;
  }
  // With equal data on ports 1 and 3, found stays 1 but matches is 2, and the lookup fails.
  if (matches != 1) {
    if (matches > 1)
      log(LOG_LEVEL_ERROR, "%s: %d SCSI ports match %s, cannot tell which\n", "FindScsiPortOfAdapter", matches,
          adapterInterfacePath.c_str());
    return STATUS_PATH_QUERY_FAILED;
  }
  portName = PortName(found);
  return STATUS_SUCCESS;
}

}  // namespace qel::zazorucore::WindowsHelpers
