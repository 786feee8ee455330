/*
 * Presents a drive as one addressable space and goes to its device for paths and commands. The
 * block count joins two sources: the disk size in bytes from the platform and the block length
 * from READ CAPACITY (10). The unique id and disk number come from the namespace record given at
 * construction, and erase, format and metadata requests are refused as not supported.
 */
#include "scsi/ScsiAddressableSpaceImpl.h"

#include "volumes/PlatformDisks.h"
#include "scsi/ScsiCommand.h"
#include "common/Status.h"
#include "device/StorageDeviceImpl.h"

namespace qel::zazorucore {

// The device pointer is kept but not owned, so the device must outlive this object. The id is 0,
// the one that ScsiStorageDeviceImpl::GetAddressableSpace asks for.
ScsiAddressableSpaceImpl::ScsiAddressableSpaceImpl(StorageDeviceImpl* device, const NamespaceInfo& record)
    : device(device),
      id(0),
      uniqueId(record.uniqueId),
      osPath(record.interfacePath),
      osDeviceName(record.osDeviceName),
      diskNumber(record.diskNumber) {}

uint32_t ScsiAddressableSpaceImpl::GetId() { return id; }
std::string ScsiAddressableSpaceImpl::GetUniqueId() { return uniqueId; }
// Asks the device, not the record, so for a ScsiStorageDeviceImpl this is the path that its
// GetTotalCapacity measures.
std::string ScsiAddressableSpaceImpl::GetOSPath() { return device->GetInterfacePath(); }
std::string ScsiAddressableSpaceImpl::GetOSDeviceName() { return device->GetOSPath(); }
int ScsiAddressableSpaceImpl::GetDiskNumber() { return diskNumber; }
std::string ScsiAddressableSpaceImpl::GetDisplayName() { return device->GetInterfacePath(); }

int ScsiAddressableSpaceImpl::GetWorldWideName(uint64_t* out, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}

int ScsiAddressableSpaceImpl::GetNamespaceGuid(uint64_t* high, uint64_t* low, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}

int ScsiAddressableSpaceImpl::GetBlockCount(uint64_t* out, LogCallback log) {
  uint64_t bytes = 0;
  int status = Platform::GetDiskSize(GetOSPath().c_str(), bytes, log);
  if (status != STATUS_SUCCESS) return status;
  uint32_t blockSize = 0;
  status = GetBlockSize(&blockSize, log);
  if (status != STATUS_SUCCESS) return status;
  // Stops a zero divisor. Otherwise 1000204886016 bytes at 512 give 1953525168 blocks; the output
  // is written only on success.
  if (blockSize == 0) return STATUS_NO_DATA;
  *out = bytes / blockSize;
  return STATUS_SUCCESS;
}

int ScsiAddressableSpaceImpl::GetBlockSize(uint32_t* out, LogCallback log) {
  uint32_t lastBlock = 0;
  uint32_t blockLength = 0;
  // The last block number is read but not used, as the capacity comes from the disk size.
  const int status = ScsiCommand::ReadCapacity10(device->GetDevicePath(), &lastBlock, &blockLength, log);
  if (status != STATUS_SUCCESS) return status;
  *out = blockLength;
  return STATUS_SUCCESS;
}

// No allocation figure is read, so utilization equals the full block count.
int ScsiAddressableSpaceImpl::GetUtilization(uint64_t* out, LogCallback log) { return GetBlockCount(out, log); }

int ScsiAddressableSpaceImpl::GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int ScsiAddressableSpaceImpl::SecureErase(const char* password, QELProgress* progress, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int ScsiAddressableSpaceImpl::CryptoErase(QELProgress* progress, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int ScsiAddressableSpaceImpl::BlockErase(QELProgress* progress, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int ScsiAddressableSpaceImpl::GetLBAFormats(std::vector<LbaFormat>* out, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int ScsiAddressableSpaceImpl::GetMetadataSettings(uint16_t* bits, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int ScsiAddressableSpaceImpl::GetCurrentLBAFormat(int* index, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
StorageDevice* ScsiAddressableSpaceImpl::GetStorageDevice() { return device; }

}  // namespace qel::zazorucore
