#include "ata/AtaAddressableSpaceImpl.h"

#include "ata/AtaIdentify.h"
#include "device/NativeAccess.h"
#include "volumes/PlatformDisks.h"
#include "ata/SanitizeOperations.h"
#include "common/Status.h"
#include "device/StorageDeviceImpl.h"

namespace qel::zazorucore {
namespace {

constexpr size_t kIdentifySize = 512;

int ReadIdentify(StorageDevice* device, std::vector<uint8_t>& identify, LogCallback log) {
  const int status = device->GetNativeAccess()->GetIdentifyData(&identify, log);
  if (status != STATUS_SUCCESS) return status;
  return identify.size() >= kIdentifySize ? STATUS_SUCCESS : STATUS_NO_DATA;
}

}  // namespace

AtaAddressableSpaceImpl::AtaAddressableSpaceImpl(StorageDeviceImpl* device, const NamespaceInfo& record)
    : device(device),
      id(0),
      uniqueId(record.uniqueId),
      osPath(record.interfacePath),
      osDeviceName(record.osDeviceName),
      diskNumber(record.diskNumber) {}

uint32_t AtaAddressableSpaceImpl::GetId() { return id; }
std::string AtaAddressableSpaceImpl::GetUniqueId() { return uniqueId; }
std::string AtaAddressableSpaceImpl::GetOSPath() { return device->GetInterfacePath(); }
std::string AtaAddressableSpaceImpl::GetOSDeviceName() { return device->GetOSPath(); }
int AtaAddressableSpaceImpl::GetDiskNumber() { return diskNumber; }
std::string AtaAddressableSpaceImpl::GetDisplayName() { return device->GetInterfacePath(); }

int AtaAddressableSpaceImpl::GetWorldWideName(uint64_t* out, LogCallback log) {
  std::vector<uint8_t> identify;
  const int status = ReadIdentify(device, identify, log);
  if (status != STATUS_SUCCESS) return status;
  return AtaIdentify::GetWWN(identify.data(), *out);
}

int AtaAddressableSpaceImpl::GetNamespaceGuid(uint64_t* high, uint64_t* low, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}

int AtaAddressableSpaceImpl::GetBlockCount(uint64_t* out, LogCallback log) {
  // Behind a RAID controller the operating system shows the array, not this drive.
  if (device->GetDevicePath()->GetAccessType() == ACCESS_CSMI) {
    std::vector<uint8_t> identify;
    const int status = ReadIdentify(device, identify, log);
    if (status != STATUS_SUCCESS) return status;
    *out = AtaIdentify::GetUserCapacity48(identify.data());
    return STATUS_SUCCESS;
  }
  uint64_t bytes = 0;
  int status = Platform::GetDiskSize(GetOSPath().c_str(), bytes, log);
  if (status != STATUS_SUCCESS) return status;
  uint32_t blockSize = 0;
  status = GetBlockSize(&blockSize, log);
  if (status != STATUS_SUCCESS) return status;
  if (blockSize == 0) return STATUS_NO_DATA;
  *out = bytes / blockSize;
  return STATUS_SUCCESS;
}

int AtaAddressableSpaceImpl::GetBlockSize(uint32_t* out, LogCallback log) {
  std::vector<uint8_t> identify;
  const int status = ReadIdentify(device, identify, log);
  if (status != STATUS_SUCCESS) return status;
  *out = AtaIdentify::GetLogicalSectorSize(identify.data());
  return STATUS_SUCCESS;
}

int AtaAddressableSpaceImpl::GetUtilization(uint64_t* out, LogCallback log) { return GetBlockCount(out, log); }

int AtaAddressableSpaceImpl::GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) {
  return device->GetSmartAttributes(out, log);
}

int AtaAddressableSpaceImpl::SecureErase(const char* password, QELProgress* progress, LogCallback log) {
  return device->SecureErase(password, progress, log);
}

int AtaAddressableSpaceImpl::CryptoErase(QELProgress* progress, LogCallback log) {
  auto* sanitize = dynamic_cast<SanitizeOperations*>(device);
  return sanitize ? sanitize->SanitizeCryptoScramble(progress, log) : STATUS_OPERATION_NOT_SUPPORTED;
}

int AtaAddressableSpaceImpl::BlockErase(QELProgress* progress, LogCallback log) {
  auto* sanitize = dynamic_cast<SanitizeOperations*>(device);
  return sanitize ? sanitize->SanitizeBlockErase(progress, log) : STATUS_OPERATION_NOT_SUPPORTED;
}

int AtaAddressableSpaceImpl::GetLBAFormats(std::vector<LbaFormat>* out, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int AtaAddressableSpaceImpl::GetMetadataSettings(uint16_t* bits, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
int AtaAddressableSpaceImpl::GetCurrentLBAFormat(int* index, LogCallback log) {
  return STATUS_OPERATION_NOT_SUPPORTED;
}
StorageDevice* AtaAddressableSpaceImpl::GetStorageDevice() { return device; }

}  // namespace qel::zazorucore
