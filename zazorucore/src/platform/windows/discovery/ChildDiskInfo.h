#pragma once
#include <cstdint>
#include <string>

namespace qel::zazorucore {

// One disk below a storage controller.
struct ChildDiskInfo {
  int32_t nsid = -1;  // the namespace the maker's NVMe driver reports for the disk's LUN
  std::string interfacePath;
  std::string alias;  // PhysicalDrive name
  std::string friendlyName;
  std::string serialNumber;
  int32_t deviceNumber = -1;
};

}  // namespace qel::zazorucore
