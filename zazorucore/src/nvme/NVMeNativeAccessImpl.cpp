/*
 * Supplies the fallback behaviour of NVMe native access: the commands answer that the driver is
 * unsupported until a derived class overrides them. The two critical warning queries are real code
 * built on the virtual GetSmartLog, so overriding that one method is enough to make both work.
 */
#include "nvme/NVMeNativeAccessImpl.h"

#include <cstddef>

#include "common/Status.h"

namespace qel::zazorucore {
namespace {
// The broadcast namespace id, which asks for the health log of the whole controller instead of one
// namespace.
constexpr uint32_t kAllNamespaces = 0xFFFFFFFF;
constexpr size_t kCriticalWarning = 0;  // byte of the SMART / health log
}  // namespace

int NVMeNativeAccessImpl::GetProtocol() { return 2; }

int NVMeNativeAccessImpl::GetIdentifyData(std::vector<uint8_t>* out, LogCallback log) {
  return STATUS_UNSUPPORTED_DRIVER;
}
int NVMeNativeAccessImpl::GetSmartData(std::vector<uint8_t>* out, LogCallback log) { return STATUS_UNSUPPORTED_DRIVER; }
int NVMeNativeAccessImpl::GetLogPage(uint32_t nsid, uint8_t logId, uint32_t size, std::vector<uint8_t>* out,
                                     LogCallback log) {
  return STATUS_UNSUPPORTED_DRIVER;
}
// CriticalWarningBit depends on this method. An override must return a failure status or fill
// `out` from byte 0 of the log.
int NVMeNativeAccessImpl::GetSmartLog(uint32_t nsid, std::vector<uint8_t>* out, LogCallback log) {
  return STATUS_UNSUPPORTED_DRIVER;
}
int NVMeNativeAccessImpl::FormatNVM(uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses, LogCallback log) {
  return STATUS_UNSUPPORTED_DRIVER;
}
int NVMeNativeAccessImpl::CreateNamespace(uint64_t size, uint64_t capacity, uint8_t flbas, uint8_t dps, uint8_t nmic,
                                          uint32_t* nsid, LogCallback log) {
  return STATUS_UNSUPPORTED_DRIVER;
}
int NVMeNativeAccessImpl::DeleteNamespace(uint32_t nsid, LogCallback log) { return STATUS_UNSUPPORTED_DRIVER; }
int NVMeNativeAccessImpl::AttachNamespace(uint32_t nsid, LogCallback log) { return STATUS_UNSUPPORTED_DRIVER; }
int NVMeNativeAccessImpl::DetachNamespace(uint32_t nsid, LogCallback log) { return STATUS_UNSUPPORTED_DRIVER; }
int NVMeNativeAccessImpl::AttachNamespaceToController(uint32_t nsid, uint16_t controllerId, LogCallback log) {
  return STATUS_UNSUPPORTED_DRIVER;
}
int NVMeNativeAccessImpl::DetachNamespaceFromController(uint32_t nsid, uint16_t controllerId, LogCallback log) {
  return STATUS_UNSUPPORTED_DRIVER;
}

// Reads the log anew for each question and picks one bit of the first byte. With a warning byte of
// 0x08, bit 3 yields true and bit 4 false. On failure `out` keeps its old value, so a caller must
// not read it as "no warning".
int NVMeNativeAccessImpl::CriticalWarningBit(int bit, bool* out, LogCallback log) {
  std::vector<uint8_t> page;
  const int status = GetSmartLog(kAllNamespaces, &page, log);
  if (status != STATUS_SUCCESS) return status;
  // An override may report success and still deliver an empty vector, which must not be indexed.
  if (page.size() <= kCriticalWarning) return STATUS_NO_DATA;
  *out = (page[kCriticalWarning] >> bit) & 1;
  return STATUS_SUCCESS;
}

int NVMeNativeAccessImpl::IsMediaReadOnly(bool* out, LogCallback log) { return CriticalWarningBit(3, out, log); }
int NVMeNativeAccessImpl::IsBackupDeviceFailed(bool* out, LogCallback log) { return CriticalWarningBit(4, out, log); }

}  // namespace qel::zazorucore
