#pragma once
#include "models/HN755StorageDeviceImpl.h"

namespace qel::zazorucore {

// The QB85h model of the HN755 family: firmware goes down in 16 KiB chunks.
class QB85hStorageDeviceImpl : public HN755StorageDeviceImpl {
 public:
  using HN755StorageDeviceImpl::HN755StorageDeviceImpl;
  FirmwareFileParser* GetFirmwareFileParser() override;

 protected:
  uint32_t FirmwareChunkSize() const override { return 16384; }
};

}  // namespace qel::zazorucore
