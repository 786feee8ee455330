#pragma once
#include "models/VB2StorageDeviceImpl.h"

namespace qel::zazorucore {

// The VB4 model of the HS755 family.
class VB4StorageDeviceImpl : public VB2StorageDeviceImpl {
 public:
  using VB2StorageDeviceImpl::VB2StorageDeviceImpl;
  FirmwareFileParser* GetFirmwareFileParser() override;
};

}  // namespace qel::zazorucore
