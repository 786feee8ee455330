#include "DriverNode.h"

#include "DeviceTree.h"
#include "Faults.h"
#include "Journal.h"
#include "MachineDrives.h"

namespace sim {

DriverNode DriverNode::Load(const OpenContext& ctx) {
  DriverNode n;
  n.machine = ctx.machine;
  ctx.machine->Read([&](const Json& m) {
    n.node = m["devices"][ctx.deviceIndex];
    if (auto p = DeviceTree::Parent(m, ctx.deviceIndex)) n.parent = m["devices"][*p];
    for (size_t c : DeviceTree::Children(m, ctx.deviceIndex)) {
      n.allChildren.push_back(m["devices"][c]);
      if (DeviceTree::IsPresent(m, c)) n.children.push_back(m["devices"][c]);
    }
    // The port number may sit on an ancestor (the adapter of a disk).
    if (!n.node.contains("scsiPort"))
      for (auto p = DeviceTree::Parent(m, ctx.deviceIndex); p; p = DeviceTree::Parent(m, *p))
        if (m["devices"][*p].contains("scsiPort")) {
          n.node["portNumberOfAdapter"] = m["devices"][*p]["scsiPort"];
          break;
        }
    const std::string drive = n.node.value("drive", std::string());
    if (const Json* entry = FindDrive(m, drive)) n.driveType = entry->value("type", std::string());
  });
  n.driveId = n.node.value("drive", std::string());
  return n;
}

int DriverNode::PortNumber() const {
  if (node.contains("scsiPort")) return node["scsiPort"].get<int>();
  if (node.contains("portNumberOfAdapter")) return node["portNumberOfAdapter"].get<int>();
  return -1;
}

std::string DriverNode::AdapterDrive() const {
  if (!driveId.empty()) return driveId;
  if (parent.is_object() && parent.contains("drive")) return parent.value("drive", std::string());
  for (const Json& child : allChildren)
    if (child.contains("drive")) return child.value("drive", std::string());
  return {};
}

std::optional<Json> TakeRequestFault(Machine& machine, const std::string& driveId, const std::string& name) {
  if (driveId.empty()) return std::nullopt;
  const bool any = machine.Read([&](const Json& m) {
    const Json* drive = FindDrive(m, driveId);
    return drive && drive->contains("faults") && !(*drive)["faults"].empty();
  });
  if (!any) return std::nullopt;  // most requests: no need to take the write lock
  return machine.Modify([&](Json& m) -> std::optional<Json> {
    Json* drive = FindDrive(m, driveId);
    if (!drive) return std::nullopt;
    auto fault = TakeFault(*drive, name);
    if (!fault) return std::nullopt;
    Journal::Append(machine, driveId, Json{{"request", name}, {"fault", *fault}});
    return fault;
  });
}

}  // namespace sim
