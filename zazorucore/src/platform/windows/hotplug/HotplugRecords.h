#pragma once
// What the hotplug thread remembers about drives, their namespaces and the disks that
// show them, and what one event changed.
#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "winuser.h"

namespace qel::zazorucore {

struct HotplugNamespaceEntry {
  uint32_t nsid = 0;
  std::string uniqueId;
  std::list<std::string> diskPaths;  // open paths of the block devices that show it
};

struct HotplugDeviceRecord {
  std::string platformPath;   // also the drive's unique id
  std::string interfacePath;  // lower case
  // Keyed by the namespace's unique id: drivers that give no namespace ids report the
  // same nsid for every namespace, which must not fold them into one.
  std::map<std::string, HotplugNamespaceEntry> namespaces;

  bool Matches(const std::string& name) const { return name == platformPath || name == interfacePath; }
};

struct HotplugDiskMapping {
  std::string deviceId;     // a device record's platform path
  uint32_t nsid = 0;
  std::string namespaceId;  // the unique id of the namespace the disk shows
};

struct HotplugDiskRecord {
  std::string diskPath;  // a block device's open path, lower case
  std::list<HotplugDiskMapping> mappings;
};

struct HotplugNamespaceChange {
  std::string uniqueId;
  uint32_t nsid = 0;
  std::string storageDeviceId;
};

struct HotplugChange {
  std::list<std::string> devices;
  std::list<HotplugNamespaceChange> namespaces;
  bool Empty() const { return devices.empty() && namespaces.empty(); }
};

struct HotplugVolumeNotifier {
  std::u16string volumeName;
  HDEVNOTIFY handle = nullptr;
};

}  // namespace qel::zazorucore
