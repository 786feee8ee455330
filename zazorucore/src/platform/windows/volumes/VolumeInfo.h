#pragma once
// One fixed volume as the hotplug thread and the volume query describe it.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "volumes/BlockDevice.h"
#include "common/LogCallback.h"

namespace qel::zazorucore {

struct VolumeInfo {
  // A drive root such as "C:\", else the first other mount path; empty when it has none.
  std::string mountPoint;
  // The volume GUID path ending in a backslash, or a path naming "Harddisk" and "Partition".
  std::string volumeName;
  std::string fileSystem;  // "Unknown" when it cannot be read
  std::string serial;      // "%08X" with a '-' after the fourth digit
  std::list<std::string> otherMountPoints;
  std::map<std::string, std::string> properties;  // "NT_NAME", "LABEL"

  // Free and total bytes; a partition without a file system gives its length and 0 free.
  int GetSpace(uint64_t& freeBytes, uint64_t& totalBytes, LogCallback log) const;
  // The partition block device of a "Harddisk"/"Partition" name, else a volume block device.
  int GetBlockDevice(std::shared_ptr<BlockDevice>& out, LogCallback log) const;

  bool operator==(const VolumeInfo&) const = default;
};

}  // namespace qel::zazorucore
