/*
 * Hands identify, log and format requests to the drive object it was built with and returns that
 * object's status unchanged. It sizes the identify buffer itself, while the log reads leave the
 * sizing to the drive.
 */
#include "nvme/StorNVMeNativeAccessImpl.h"

#include "nvme/NVMeDeviceOperations.h"
#include "device/StorageDevice.h"

namespace qel::zazorucore {
namespace {
constexpr uint32_t kIdentifySize = 4096;
constexpr uint32_t kAllNamespaces = 0xFFFFFFFF;
}  // namespace

int StorNVMeNativeAccessImpl::GetIdentifyData(std::vector<uint8_t>* out, LogCallback log) {
  // IdentifyController writes a full 4096 bytes through a bare pointer, so the room must exist
  // before the call.
  out->assign(kIdentifySize, 0);
  return operations->IdentifyController(out->data(), log);
}

int StorNVMeNativeAccessImpl::GetSmartData(std::vector<uint8_t>* out, LogCallback log) {
  return operations->ReadSmartHealthLog(out, kAllNamespaces, log);
}

int StorNVMeNativeAccessImpl::GetLogPage(uint32_t nsid, uint8_t logId, uint32_t size, std::vector<uint8_t>* out,
                                         LogCallback log) {
  return operations->ReadLogPage(nsid, logId, size, out, log);
}

int StorNVMeNativeAccessImpl::GetSmartLog(uint32_t nsid, std::vector<uint8_t>* out, LogCallback log) {
  // The id is passed on, but the drive's read ignores it, so the answer equals that of
  // GetSmartData.
  return operations->ReadSmartHealthLog(out, nsid, log);
}

int StorNVMeNativeAccessImpl::FormatNVM(uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses, LogCallback log) {
  return device->FormatNVM(nsid, lbaf, ms, pi, pil, ses, log);
}

}  // namespace qel::zazorucore
