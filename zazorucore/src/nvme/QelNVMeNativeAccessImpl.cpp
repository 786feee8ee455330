/*
 * Forwards native NVMe requests to the drive object behind them. Identify, log pages and namespace
 * management go to the admin-command interface, while a format goes to the storage device. Nothing
 * is kept or checked here, and the status of the drive's call is the answer.
 */
#include "nvme/QelNVMeNativeAccessImpl.h"

#include "nvme/NVMeDeviceOperations.h"
#include "device/StorageDevice.h"

namespace qel::zazorucore {
namespace {
constexpr uint32_t kIdentifySize = 4096;
constexpr uint32_t kAllNamespaces = 0xFFFFFFFF;
}  // namespace

int QelNVMeNativeAccessImpl::GetIdentifyData(std::vector<uint8_t>* out, LogCallback log) {
  // The buffer is sized first, because IdentifyController gets a bare pointer and cannot grow it.
  // After a failure out still holds 4096 bytes, so only the status tells whether they mean
  // anything.
  out->assign(kIdentifySize, 0);
  return operations->IdentifyController(out->data(), log);
}

int QelNVMeNativeAccessImpl::GetSmartData(std::vector<uint8_t>* out, LogCallback log) {
  // The all-namespaces id asks for the health of the whole controller; GetSmartLog makes the same
  // call with the caller's id.
  return operations->ReadSmartHealthLog(out, kAllNamespaces, log);
}

int QelNVMeNativeAccessImpl::GetLogPage(uint32_t nsid, uint8_t logId, uint32_t size, std::vector<uint8_t>* out,
                                        LogCallback log) {
  return operations->ReadLogPage(nsid, logId, size, out, log);
}

int QelNVMeNativeAccessImpl::GetSmartLog(uint32_t nsid, std::vector<uint8_t>* out, LogCallback log) {
  return operations->ReadSmartHealthLog(out, nsid, log);
}

int QelNVMeNativeAccessImpl::FormatNVM(uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses, LogCallback log) {
  return device->FormatNVM(nsid, lbaf, ms, pi, pil, ses, log);
}

int QelNVMeNativeAccessImpl::CreateNamespace(uint64_t size, uint64_t capacity, uint8_t flbas, uint8_t dps,
                                             uint8_t nmic, uint32_t* nsid, LogCallback log) {
  return operations->CreateNamespace(size, capacity, flbas, dps, nmic, nsid, log);
}

int QelNVMeNativeAccessImpl::DeleteNamespace(uint32_t nsid, LogCallback log) {
  return operations->DeleteNamespace(nsid, log);
}

int QelNVMeNativeAccessImpl::AttachNamespace(uint32_t nsid, LogCallback log) {
  return operations->AttachNamespace(nsid, log);
}

int QelNVMeNativeAccessImpl::DetachNamespace(uint32_t nsid, LogCallback log) {
  return operations->DetachNamespace(nsid, log);
}

int QelNVMeNativeAccessImpl::AttachNamespaceToController(uint32_t nsid, uint16_t controllerId, LogCallback log) {
  // Picks the overload with a controller id; AttachNamespace above names no controller and leaves
  // that to the drive.
  return operations->AttachNamespace(nsid, controllerId, log);
}

int QelNVMeNativeAccessImpl::DetachNamespaceFromController(uint32_t nsid, uint16_t controllerId, LogCallback log) {
  return operations->DetachNamespace(nsid, controllerId, log);
}

}  // namespace qel::zazorucore
