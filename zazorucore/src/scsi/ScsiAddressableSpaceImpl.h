#pragma once
#include "device/AddressableSpace.h"
#include "paths/NamespaceInfo.h"

namespace qel::zazorucore {

class StorageDeviceImpl;

// The single space of a SCSI drive or of the drive behind the USB bridge: its capacity
// from the operating system's disk, its block size from READ CAPACITY.
class ScsiAddressableSpaceImpl : public AddressableSpace {
 public:
  // From the first namespace record of the drive's path.
  ScsiAddressableSpaceImpl(StorageDeviceImpl* device, const NamespaceInfo& record);

  uint32_t GetId() override;
  std::string GetUniqueId() override;
  std::string GetOSPath() override;
  std::string GetOSDeviceName() override;
  int GetDiskNumber() override;
  std::string GetDisplayName() override;
  int GetWorldWideName(uint64_t* out, LogCallback log) override;
  int GetNamespaceGuid(uint64_t* high, uint64_t* low, LogCallback log) override;
  int GetBlockCount(uint64_t* out, LogCallback log) override;
  int GetBlockSize(uint32_t* out, LogCallback log) override;
  int GetUtilization(uint64_t* out, LogCallback log) override;
  int GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) override;
  int SecureErase(const char* password, QELProgress* progress, LogCallback log) override;
  int CryptoErase(QELProgress* progress, LogCallback log) override;
  int BlockErase(QELProgress* progress, LogCallback log) override;
  int GetLBAFormats(std::vector<LbaFormat>* out, LogCallback log) override;
  int GetMetadataSettings(uint16_t* bits, LogCallback log) override;
  int GetCurrentLBAFormat(int* index, LogCallback log) override;
  StorageDevice* GetStorageDevice() override;

 private:
  StorageDeviceImpl* device;
  uint32_t id = 0;
  std::string uniqueId;
  std::string osPath;
  std::string osDeviceName;
  int diskNumber = -1;
};

}  // namespace qel::zazorucore
