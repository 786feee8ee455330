#pragma once
#include "discovery/DeviceInfoSetGuard.h"
#include "discovery/PlatformSpecificDiscoveryContext.h"

namespace qel::zazorucore {

// Every NVMe storage adapter without any disk below it (a drive without a namespace,
// which must still be reachable to create one).
class BlankNVMeDiscoveryContext : public PlatformSpecificDiscoveryContext {
 public:
  explicit BlankNVMeDiscoveryContext(LogCallback log);
  int GetPath(std::shared_ptr<DevicePath>& out, LogCallback log) override;
  BlankNVMeDiscoveryContext& operator++() override;
  bool IsValid() override { return cursor_ != adapters_.Devices().end(); }
  void Dump(LogCallback log) override;

 private:
  bool IsBlankNvmeAdapter(DeviceInfoEntry& adapter);
  void SkipToBlankAdapter();

  DeviceInfoSetGuard adapters_;
  DeviceInfoSetGuard::Entries::iterator cursor_;
  LogCallback log_;
};

}  // namespace qel::zazorucore
