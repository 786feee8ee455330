#pragma once
#include <list>
#include <string>

#include "discovery/DeviceInfoSetGuard.h"
#include "discovery/PlatformSpecificDiscoveryContext.h"

namespace qel::zazorucore {

// Every present disk, in enumeration order; an NVMe drive with several namespace disks
// is stood on once, at its first disk.
class WindowsDiskDiscoveryContext : public PlatformSpecificDiscoveryContext {
 public:
  explicit WindowsDiskDiscoveryContext(LogCallback log);
  int GetPath(std::shared_ptr<DevicePath>& out, LogCallback log) override;
  WindowsDiskDiscoveryContext& operator++() override;
  bool IsValid() override { return cursor_ != disks_.Devices().end(); }
  void Dump(LogCallback log) override;

 private:
  // The NVMe controller name of a disk that is an NVMe namespace; false for any other disk.
  static bool NvmeControllerOf(const std::string& diskPath, bool tryRst, std::string& controller, int* status,
                               LogCallback log);
  // The transport that answers: the four probes, in order.
  static std::shared_ptr<DevicePath> ProbeDisk(int devInst, const std::string& diskPath, LogCallback log);
  int NvmePath(const std::string& diskPath, const std::string& controller, std::shared_ptr<DevicePath>& out,
               LogCallback log);

  DeviceInfoSetGuard disks_;
  DeviceInfoSetGuard::Entries::iterator cursor_;
  std::list<std::string> controllersProduced_;
  LogCallback log_;
};

}  // namespace qel::zazorucore
