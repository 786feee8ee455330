#pragma once
#include "device/AddressableSpace.h"
#include "paths/NamespaceInfo.h"

namespace qel::zazorucore {

class NVMeDeviceOperations;

// One namespace of an NVMe drive on a transport that carries raw admin commands. Every
// operation that needs namespace data reads Identify Namespace afresh and returns its
// status when that fails (-43 for a detached namespace).
class NVMeAddressableSpaceImpl : public AddressableSpace {
 public:
  // `device` and `operations` name the owning drive; the record is the path's record of
  // this namespace (nsid = the namespace id).
  NVMeAddressableSpaceImpl(StorageDevice* device, NVMeDeviceOperations* operations, const NamespaceInfo& record);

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
  int ReadIdentify(std::vector<uint8_t>& page, LogCallback log);
  // Format NVM of this namespace that keeps its format, metadata and protection settings.
  int EraseKeepingFormat(int ses, LogCallback log);

  StorageDevice* device;
  NVMeDeviceOperations* operations;
  uint32_t id;
  std::string uniqueId;
  std::string osPath;
  std::string osDeviceName;
  int diskNumber;
};

}  // namespace qel::zazorucore
