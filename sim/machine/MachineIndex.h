#pragma once
// Look-ups over a machine's device tree, built once for each state of the machine instead of
// searching the device list on every request: nodes by id, instance id, interface path, disk
// number, SCSI port and DOS name; each node's parent, children and presence.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Machine.h"

namespace sim {

class MachineIndex {
 public:
  explicit MachineIndex(const Json& machine);

  std::optional<size_t> ById(const std::string& id) const;
  // Instance ids, interface paths and DOS names compare without regard to case.
  std::optional<size_t> ByInstanceId(const std::string& instanceId) const;
  std::optional<size_t> ByInterfacePath(const std::string& path, size_t* interfaceIndex) const;
  std::optional<size_t> Parent(size_t index) const;
  bool IsPresent(size_t index) const { return index < present_.size() && present_[index]; }
  const std::vector<size_t>& Children(size_t index) const;
  // The first present node with this disk number, SCSI port or DOS name.
  std::optional<size_t> PresentByDiskNumber(int64_t number) const { return Find(diskNumbers_, number); }
  std::optional<size_t> PresentByScsiPort(int64_t port) const { return Find(scsiPorts_, port); }
  std::optional<size_t> PresentByDosName(const std::string& name) const;

 private:
  template <class Map, class Key>
  static std::optional<size_t> Find(const Map& map, const Key& key) {
    auto it = map.find(key);
    if (it == map.end()) return std::nullopt;
    return it->second;
  }

  std::unordered_map<std::string, size_t> ids_, instanceIds_, dosNames_;
  std::unordered_map<std::string, std::pair<size_t, size_t>> interfaces_;  // node, interface
  std::unordered_map<int64_t, size_t> diskNumbers_, scsiPorts_;
  std::vector<std::optional<size_t>> parents_;
  std::vector<bool> present_;
  std::vector<std::vector<size_t>> children_;
};

}  // namespace sim
