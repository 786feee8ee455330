#pragma once
#include "nvme/NVMeNativeAccessImpl.h"

namespace qel::zazorucore {

class NVMeDeviceOperations;
class StorageDevice;

// Native access of NVMe drives on the maker's driver or Intel RST: every operation is the
// owning drive's, with the arguments passed on unchanged.
class QelNVMeNativeAccessImpl : public NVMeNativeAccessImpl {
 public:
  // Both name the owning drive: its drive slots and its admin commands.
  QelNVMeNativeAccessImpl(StorageDevice* device, NVMeDeviceOperations* operations)
      : device(device), operations(operations) {}

  int GetIdentifyData(std::vector<uint8_t>* out, LogCallback log) override;
  int GetSmartData(std::vector<uint8_t>* out, LogCallback log) override;
  int GetLogPage(uint32_t nsid, uint8_t logId, uint32_t size, std::vector<uint8_t>* out, LogCallback log) override;
  int GetSmartLog(uint32_t nsid, std::vector<uint8_t>* out, LogCallback log) override;
  int FormatNVM(uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses, LogCallback log) override;
  int CreateNamespace(uint64_t size, uint64_t capacity, uint8_t flbas, uint8_t dps, uint8_t nmic, uint32_t* nsid,
                      LogCallback log) override;
  int DeleteNamespace(uint32_t nsid, LogCallback log) override;
  int AttachNamespace(uint32_t nsid, LogCallback log) override;
  int DetachNamespace(uint32_t nsid, LogCallback log) override;
  int AttachNamespaceToController(uint32_t nsid, uint16_t controllerId, LogCallback log) override;
  int DetachNamespaceFromController(uint32_t nsid, uint16_t controllerId, LogCallback log) override;

 private:
  StorageDevice* device;
  NVMeDeviceOperations* operations;
};

}  // namespace qel::zazorucore
