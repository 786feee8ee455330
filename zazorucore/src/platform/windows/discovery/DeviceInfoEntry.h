#pragma once
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "discovery/DeviceInterfaceEntry.h"
#include "setupapi.h"

namespace qel::zazorucore {

class DeviceInfoSetGuard;

// One device of a device-information set, with the interfaces read for it.
class DeviceInfoEntry {
 public:
  DeviceInfoEntry(DeviceInfoSetGuard* set, const SP_DEVINFO_DATA& data) : set_(set), data_(data) {}

  int EnumerateInterfaces(const GUID* interfaceClass);
  // The path of the device's first interface of the class; -23 when it has none.
  int GetInterfacePath(const GUID* interfaceClass, std::string& path);
  int GetDevicePropertyU32(const DEVPROPKEY* key, uint32_t& value);
  int GetRegistryPropertyU32(uint32_t property, uint32_t& value);
  int GetRegistryPropertyBytes(uint32_t property, std::vector<uint8_t>& bytes, uint32_t& type);
  int GetRegistryPropertyString(uint32_t property, std::string& value);
  int GetServiceName(std::string& name);
  int GetDriverVersion(std::string& version);

  SP_DEVINFO_DATA& Data() { return data_; }
  DWORD DevInst() const { return data_.DevInst; }
  std::list<DeviceInterfaceEntry>& Interfaces() { return interfaces_; }

 private:
  HDEVINFO Set() const;
  DeviceInfoSetGuard* set_;
  SP_DEVINFO_DATA data_;
  std::list<DeviceInterfaceEntry> interfaces_;
};

}  // namespace qel::zazorucore
