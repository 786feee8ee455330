#pragma once
#include <string>

#include "setupapi.h"

namespace qel::zazorucore {

class DeviceInfoSetGuard;

// One device interface of a device in a device-information set.
class DeviceInterfaceEntry {
 public:
  DeviceInterfaceEntry(DeviceInfoSetGuard* set, const SP_DEVICE_INTERFACE_DATA& data) : set_(set), data_(data) {}
  // The interface's device path in lower case, read once; throws OSException when
  // Windows cannot give it.
  const char* GetPath();
  const SP_DEVICE_INTERFACE_DATA& Data() const { return data_; }

 private:
  DeviceInfoSetGuard* set_;
  SP_DEVICE_INTERFACE_DATA data_;
  std::string path_;
};

}  // namespace qel::zazorucore
