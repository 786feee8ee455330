/*
 * Turns the device list of one machine state into hash maps from names and numbers to list
 * positions, so that a request costs one look-up. The constructor fills them in three passes whose
 * order matters: names first, then parents and children, which need the names, then presence,
 * which needs the parents. After that nothing changes, and the methods only read. Positions hold
 * for that state alone, so a changed device list needs a new index.
 */
#include "MachineIndex.h"

#include "DeviceTree.h"

namespace sim {

MachineIndex::MachineIndex(const Json& m) {
  const size_t count = DeviceTree::Count(m);
  parents_.resize(count);
  present_.resize(count);
  children_.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const Json& d = m["devices"][i];
    // emplace keeps the entry already there, so of several nodes sharing a key the first in the
    // list is found, as in a search from the front.
    if (d.contains("id") && d["id"].is_string()) ids_.emplace(d["id"].get<std::string>(), i);
    if (d.contains("instanceId") && d["instanceId"].is_string())
      instanceIds_.emplace(ToLower(d["instanceId"].get<std::string>()), i);
    if (d.contains("interfaces") && d["interfaces"].is_array())
      for (size_t k = 0; k < d["interfaces"].size(); ++k)
        if (d["interfaces"][k].contains("path") && d["interfaces"][k]["path"].is_string())
          interfaces_.emplace(ToLower(d["interfaces"][k]["path"].get<std::string>()), std::make_pair(i, k));
  }
  // A second pass, because a parent may stand later in the list than its child.
  for (size_t i = 0; i < count; ++i) {
    const Json& d = m["devices"][i];
    if (d.contains("parent") && d["parent"].is_string()) {
      parents_[i] = ById(d["parent"].get<std::string>());
      if (parents_[i]) children_[*parents_[i]].push_back(i);
    }
  }
  for (size_t i = 0; i < count; ++i) {
    // As DeviceTree::IsPresent: every node up the chain present, the walk bounded.
    size_t at = i;
    bool present = false;
    // Nodes that are each other's parents would never reach a root: the walk gives up after count
    // + 1 steps and leaves them not present.
    for (size_t steps = 0; steps <= count; ++steps) {
      if (!m["devices"][at].value("present", true)) break;
      if (!parents_[at]) {
        present = true;
        break;
      }
      at = *parents_[at];
    }
    present_[i] = present;
    // Absent nodes stay out of the maps below, so one of them cannot hide a present node with the
    // same number or name.
    if (!present) continue;
    const Json& d = m["devices"][i];
    if (d.contains("diskNumber") && d["diskNumber"].is_number_integer())
      diskNumbers_.emplace(d["diskNumber"].get<int64_t>(), i);
    if (d.contains("scsiPort") && d["scsiPort"].is_number_integer()) scsiPorts_.emplace(d["scsiPort"].get<int64_t>(), i);
    if (d.contains("dosName") && d["dosName"].is_string()) dosNames_.emplace(ToLower(d["dosName"].get<std::string>()), i);
  }
}

std::optional<size_t> MachineIndex::ById(const std::string& id) const { return Find(ids_, id); }

std::optional<size_t> MachineIndex::ByInstanceId(const std::string& instanceId) const {
  return Find(instanceIds_, ToLower(instanceId));
}

std::optional<size_t> MachineIndex::ByInterfacePath(const std::string& path, size_t* interfaceIndex) const {
  auto it = interfaces_.find(ToLower(path));
  if (it == interfaces_.end()) return std::nullopt;
  // Written only on a hit; a caller that needs just the node passes null.
  if (interfaceIndex) *interfaceIndex = it->second.second;
  return it->second.first;
}

std::optional<size_t> MachineIndex::Parent(size_t index) const {
  return index < parents_.size() ? parents_[index] : std::nullopt;
}

const std::vector<size_t>& MachineIndex::Children(size_t index) const {
  // An index out of range still needs something to refer to that outlives the call.
  static const std::vector<size_t> none;
  return index < children_.size() ? children_[index] : none;
}

std::optional<size_t> MachineIndex::PresentByDosName(const std::string& name) const {
  return Find(dosNames_, ToLower(name));
}

}  // namespace sim
