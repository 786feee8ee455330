#pragma once
#include "nvme/NVMeAddressableSpaceImpl.h"

namespace qel::zazorucore {

// The single namespace of an NVMe drive on the in-box driver. Namespace data comes from
// Identify Namespace as on the other NVMe drivers; its size comes from the geometry of
// the namespace's disk, its health from the drive, and the driver carries no erase.
class StorNVMeAddressableSpaceImpl : public NVMeAddressableSpaceImpl {
 public:
  using NVMeAddressableSpaceImpl::NVMeAddressableSpaceImpl;

  // The disk's interface path names the namespace.
  std::string GetUniqueId() override;
  std::string GetDisplayName() override;
  int GetBlockCount(uint64_t* out, LogCallback log) override;
  int GetBlockSize(uint32_t* out, LogCallback log) override;
  int GetSmartAttributes(std::vector<SmartAttributeRecord>* out, LogCallback log) override;
  int SecureErase(const char* password, QELProgress* progress, LogCallback log) override;
  int CryptoErase(QELProgress* progress, LogCallback log) override;
  int BlockErase(QELProgress* progress, LogCallback log) override;

 private:
  // Bytes per sector and disk size of the namespace's disk: 0 or -24.
  int ReadGeometry(uint32_t* blockSize, uint64_t* diskSize, LogCallback log);
};

}  // namespace qel::zazorucore
