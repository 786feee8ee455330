#pragma once
#include "device/NativeAccess.h"

namespace qel::zazorucore {

class StorageDeviceImpl;

// Native access of SCSI drives and of the drive behind the USB bridge: the standard
// INQUIRY data; SCSI drives carry no SMART data here.
class ScsiNativeAccessImpl : public NativeAccess {
 public:
  explicit ScsiNativeAccessImpl(StorageDeviceImpl* device) : device(device) {}
  int GetProtocol() override;
  int GetIdentifyData(std::vector<uint8_t>* out, LogCallback log) override;
  int GetSmartData(std::vector<uint8_t>* out, LogCallback log) override;

 private:
  StorageDeviceImpl* device;
};

}  // namespace qel::zazorucore
