/*
 * Presents two device walks as a single discovery context, so a caller steps through both without
 * seeing where one ends.
 */
#pragma once
#include "discovery/BlankNVMeDiscoveryContext.h"
#include "discovery/WindowsDiskDiscoveryContext.h"

namespace qel::zazorucore {

// Every disk, then every blank NVMe adapter.
class WindowsDiscoveryContext : public PlatformSpecificDiscoveryContext {
 public:
  explicit WindowsDiscoveryContext(LogCallback log);
  int GetPath(std::shared_ptr<DevicePath>& out, LogCallback log) override;
  WindowsDiscoveryContext& operator++() override;
  bool IsValid() override;
  void Dump(LogCallback log) override;

 private:
  PlatformSpecificDiscoveryContext& Current();

  WindowsDiskDiscoveryContext disks_;
  BlankNVMeDiscoveryContext blankAdapters_;
  // Declared after disks_ because its initializer asks disks_.IsValid(), and members are built in
  // declaration order.
  bool doneDisks_;
};

}  // namespace qel::zazorucore
