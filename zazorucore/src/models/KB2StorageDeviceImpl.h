#pragma once
#include "models/HN755StorageDeviceImpl.h"

namespace qel::zazorucore {

// The KB2 model of the HN755 family.
class KB2StorageDeviceImpl : public HN755StorageDeviceImpl {
 public:
  using HN755StorageDeviceImpl::HN755StorageDeviceImpl;
};

}  // namespace qel::zazorucore
