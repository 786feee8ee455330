#pragma once
#include <list>

#include "discovery/DeviceInfoEntry.h"
#include "cfgmgr32.h"
#include "setupapi.h"

namespace qel::zazorucore {

// Owns one SetupAPI device-information set and the entries read from it.
class DeviceInfoSetGuard {
 public:
  using Entries = std::list<DeviceInfoEntry>;

  // Throws OSException "Invalid device info set" when Windows refuses the set.
  DeviceInfoSetGuard(const GUID* classGuid, uint32_t flags, const char* enumerator);
  ~DeviceInfoSetGuard();
  DeviceInfoSetGuard(const DeviceInfoSetGuard&) = delete;
  DeviceInfoSetGuard& operator=(const DeviceInfoSetGuard&) = delete;

  int EnumerateDevices(bool withInterfaces, const GUID* interfaceClass);
  Entries::iterator OpenByInstanceId(const char* instanceId, bool withInterfaces, const GUID* interfaceClass);
  Entries::iterator OpenByDevInst(DEVINST devInst, bool withInterfaces, const GUID* interfaceClass);
  Entries::iterator FindByDevInst(DEVINST devInst);

  HDEVINFO Handle() const { return set_; }
  Entries& Devices() { return entries_; }
  Entries::iterator End() { return entries_.end(); }

 private:
  HDEVINFO set_;
  Entries entries_;
};

}  // namespace qel::zazorucore
