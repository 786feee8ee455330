#pragma once
#include "nvme/NVMeNativeAccessImpl.h"

namespace qel::zazorucore {

class NVMeDeviceOperations;
class StorageDevice;

// Native access of NVMe drives on the in-box driver: identify data and log pages through
// the drive's queries; namespace management is not carried by the driver (-34).
class StorNVMeNativeAccessImpl : public NVMeNativeAccessImpl {
 public:
  StorNVMeNativeAccessImpl(StorageDevice* device, NVMeDeviceOperations* operations)
      : device(device), operations(operations) {}

  int GetIdentifyData(std::vector<uint8_t>* out, LogCallback log) override;
  int GetSmartData(std::vector<uint8_t>* out, LogCallback log) override;
  // The driver reads logs for the whole controller: the namespace id is not sent.
  int GetLogPage(uint32_t nsid, uint8_t logId, uint32_t size, std::vector<uint8_t>* out, LogCallback log) override;
  int GetSmartLog(uint32_t nsid, std::vector<uint8_t>* out, LogCallback log) override;
  int FormatNVM(uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses, LogCallback log) override;

 private:
  StorageDevice* device;
  NVMeDeviceOperations* operations;
};

}  // namespace qel::zazorucore
