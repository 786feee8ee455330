#include "DefaultMachineWith.h"

#include "Machine.h"

namespace testing_support {

std::string defaultMachineWith(const std::set<std::string>& drives, const std::map<std::string, std::string>& models) {
  sim::Json machine = sim::Json::parse(sim::Machine::DefaultDescription());
  std::map<std::string, sim::Json> byId;
  for (const sim::Json& node : machine["devices"]) byId[node["id"].get<std::string>()] = node;
  // The nodes of the chosen drives and every node above them.
  std::set<std::string> kept;
  std::set<int> disks;
  for (const sim::Json& node : machine["devices"]) {
    if (!node.contains("drive") || !drives.count(node["drive"].get<std::string>())) continue;
    if (node.contains("diskNumber")) disks.insert(node["diskNumber"].get<int>());
    for (const sim::Json* at = &node;;) {
      kept.insert((*at)["id"].get<std::string>());
      if (!at->contains("parent") || (*at)["parent"].is_null()) break;
      at = &byId[(*at)["parent"].get<std::string>()];
    }
  }
  sim::Json devices = sim::Json::array();
  for (const sim::Json& node : machine["devices"]) {
    if (!kept.count(node["id"].get<std::string>())) continue;
    sim::Json copy = node;
    // A node that is only a parent keeps no drive of its own.
    if (copy.contains("drive") && !drives.count(copy["drive"].get<std::string>())) copy.erase("drive");
    copy.erase("csmiMembers");
    devices.push_back(copy);
  }
  machine["devices"] = devices;
  sim::Json chosen = sim::Json::object();
  for (const std::string& id : drives) chosen[id] = machine["drives"][id];
  for (const auto& [id, model] : models) chosen[id]["model"] = model;
  machine["drives"] = chosen;
  sim::Json volumes = sim::Json::array();
  for (const sim::Json& volume : machine["volumes"]) {
    bool onKeptDisk = true;
    for (const sim::Json& extent : volume["extents"]) onKeptDisk = onKeptDisk && disks.count(extent["disk"].get<int>());
    if (onKeptDisk) volumes.push_back(volume);
  }
  machine["volumes"] = volumes;
  return machine.dump();
}

}  // namespace testing_support
