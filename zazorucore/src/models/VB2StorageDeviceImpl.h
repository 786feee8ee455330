#pragma once
#include "models/HS755StorageDeviceImpl.h"

namespace qel::zazorucore {

// The VB2 model of the HS755 family, and the parent of VB4, RB8 and TB3h.
class VB2StorageDeviceImpl : public HS755StorageDeviceImpl {
 public:
  VB2StorageDeviceImpl(std::shared_ptr<DevicePath> path, const uint8_t* identify, const DeviceInfo& info,
                       LogCallback log);
};

}  // namespace qel::zazorucore
