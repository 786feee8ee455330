#pragma once
#include "models/Htzi255StorageDeviceImpl.h"

namespace qel::zazorucore {

// The QB9 model: the Htzi255 behaviour with the parser of its own revisions.
class QB9StorageDeviceImpl : public Htzi255StorageDeviceImpl {
 public:
  using Htzi255StorageDeviceImpl::Htzi255StorageDeviceImpl;
  FirmwareFileParser* GetFirmwareFileParser() override;
};

}  // namespace qel::zazorucore
