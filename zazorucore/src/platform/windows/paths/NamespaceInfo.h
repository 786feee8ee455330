#pragma once
#include <cstdint>
#include <string>

namespace qel::zazorucore {

// One namespace (NVMe) or logical disk of a device path.
struct NamespaceInfo {
  uint32_t nsid = 0;          // 0 for disk paths; all ones when unknown
  std::string uniqueId;       // what block devices cite for this namespace
  std::string interfacePath;
  std::string osDeviceName;   // the PhysicalDrive name
  int diskNumber = -1;
};

}  // namespace qel::zazorucore
