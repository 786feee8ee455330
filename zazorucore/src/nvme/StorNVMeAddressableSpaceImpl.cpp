/*
 * Answers size, health and erase requests for one disk of an NVMe drive on the Windows in-box
 * driver. Block size and block count both come from one geometry query, which is made anew on each
 * call and not cached. Health is asked of the owning drive, and erases are refused without opening
 * the disk.
 */
#include "nvme/StorNVMeAddressableSpaceImpl.h"

#include "system/OpenDeviceHandle.h"
#include "system/ScopedHandle.h"
#include "common/Status.h"
#include "device/StorageDevice.h"
#include "winioctl.h"

namespace qel::zazorucore {

std::string StorNVMeAddressableSpaceImpl::GetUniqueId() { return GetOSPath(); }
std::string StorNVMeAddressableSpaceImpl::GetDisplayName() { return GetOSPath(); }

int StorNVMeAddressableSpaceImpl::ReadGeometry(uint32_t* blockSize, uint64_t* diskSize, LogCallback log) {
  ScopedHandle disk(OpenDeviceHandle(GetOSPath().c_str(), log));
  if (!disk.IsValid()) return STATUS_UNSPECIFIED;
  DISK_GEOMETRY_EX geometry{};
  DWORD returned = 0;
  // Both outputs are written only after the query and the sector size check pass, so a failure
  // leaves them untouched.
  if (!DeviceIoControl(disk.Get(), IOCTL_DISK_GET_DRIVE_GEOMETRY_EX, nullptr, 0, &geometry, sizeof geometry, &returned,
                       nullptr))
    return STATUS_UNSPECIFIED;
  // A disk without a sector size has no block count to give.
  if (geometry.Geometry.BytesPerSector == 0) return STATUS_UNSPECIFIED;
  *blockSize = geometry.Geometry.BytesPerSector;
  *diskSize = static_cast<uint64_t>(geometry.DiskSize.QuadPart);
  return STATUS_SUCCESS;
}

int StorNVMeAddressableSpaceImpl::GetBlockCount(uint64_t* out, LogCallback log) {
  uint32_t blockSize = 0;
  uint64_t diskSize = 0;
  const int status = ReadGeometry(&blockSize, &diskSize, log);
  // A disk of 1000204886016 bytes with 512-byte sectors gives 1953525168 blocks. The divisor
  // cannot be zero here, because ReadGeometry fails on a zero sector size.
  if (status == STATUS_SUCCESS) *out = diskSize / blockSize;
  return status;
}

int StorNVMeAddressableSpaceImpl::GetBlockSize(uint32_t* out, LogCallback log) {
  uint32_t blockSize = 0;
  uint64_t diskSize = 0;
  const int status = ReadGeometry(&blockSize, &diskSize, log);
  if (status == STATUS_SUCCESS) *out = blockSize;
  return status;
}

int StorNVMeAddressableSpaceImpl::GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) {
  // Health is kept per drive, so the namespaces of one drive all give the same attributes.
  return GetStorageDevice()->GetSmartAttributes(out, log);
}

int StorNVMeAddressableSpaceImpl::SecureErase(const char*, QELProgress*, LogCallback) {
  return STATUS_UNSUPPORTED_DRIVER;
}
int StorNVMeAddressableSpaceImpl::CryptoErase(QELProgress*, LogCallback) { return STATUS_UNSUPPORTED_DRIVER; }
int StorNVMeAddressableSpaceImpl::BlockErase(QELProgress*, LogCallback) { return STATUS_UNSUPPORTED_DRIVER; }

}  // namespace qel::zazorucore
