#pragma once
#include "models/VB2StorageDeviceImpl.h"

namespace qel::zazorucore {

// The RB8 model of the HS755 family: firmware goes down in 16 KiB chunks.
class RB8StorageDeviceImpl : public VB2StorageDeviceImpl {
 public:
  using VB2StorageDeviceImpl::VB2StorageDeviceImpl;
  FirmwareFileParser* GetFirmwareFileParser() override;

 protected:
  uint32_t FirmwareChunkSize() const override { return 16384; }
};

}  // namespace qel::zazorucore
