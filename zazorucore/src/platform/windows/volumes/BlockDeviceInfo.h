#pragma once
#include <list>
#include <string>

namespace qel::zazorucore {

// One operating-system disk of a device path.
struct BlockDeviceInfo {
  std::string path;           // the disk's device-interface path
  std::string osDeviceName;   // the PhysicalDrive name
  int diskNumber = -1;        // -1 when unknown
  std::list<std::string> namespaceIds;

  // Two records denote the same disk when the first's number is known and both agree.
  bool SameDisk(const BlockDeviceInfo& other) const { return diskNumber != -1 && diskNumber == other.diskNumber; }
};

}  // namespace qel::zazorucore
