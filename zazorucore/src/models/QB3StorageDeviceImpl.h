#pragma once
#include "models/HN755StorageDeviceImpl.h"

namespace qel::zazorucore {

// The QB3 model of the HN755 family: its images go down without their footer.
class QB3StorageDeviceImpl : public HN755StorageDeviceImpl {
 public:
  using HN755StorageDeviceImpl::HN755StorageDeviceImpl;
  FirmwareFileParser* GetFirmwareFileParser() override;

 protected:
  bool StripsFirmwareFooter() const override { return true; }
};

}  // namespace qel::zazorucore
