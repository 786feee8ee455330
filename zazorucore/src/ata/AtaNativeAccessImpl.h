#pragma once
#include "device/NativeAccess.h"

namespace qel::zazorucore {

class StorageDeviceImpl;

// Native access of ATA drives: IDENTIFY DEVICE and SMART READ DATA, 512 bytes each,
// through the owning drive's transport.
class AtaNativeAccessImpl : public NativeAccess {
 public:
  explicit AtaNativeAccessImpl(StorageDeviceImpl* device) : device(device) {}
  int GetProtocol() override;
  int GetIdentifyData(std::vector<uint8_t>* out, LogCallback log) override;
  int GetSmartData(std::vector<uint8_t>* out, LogCallback log) override;

 private:
  StorageDeviceImpl* device;
};

}  // namespace qel::zazorucore
