#include "NvmeState.h"

#include "MachineSchema.h"

namespace sim::nvme {

uint64_t NvmeState::Number(const Json& j, const char* key, uint64_t fallback) {
  if (!j.is_object() || !j.contains(key)) return fallback;
  const Json& v = j[key];
  if (v.is_number_unsigned() || v.is_number_integer()) return v.get<uint64_t>();
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  if (v.is_string()) return std::stoull(v.get<std::string>(), nullptr, 0);
  return fallback;
}

std::string NvmeState::Text(const Json& j, const char* key, const std::string& fallback) {
  if (!j.is_object() || !j.contains(key) || !j[key].is_string()) return fallback;
  return j[key].get<std::string>();
}

uint16_t NvmeState::ControllerId(const Json& drive) { return static_cast<uint16_t>(Number(drive, "controllerId", 1)); }

std::vector<uint16_t> NvmeState::Controllers(const Json& drive) {
  std::vector<uint16_t> ids{ControllerId(drive)};
  if (drive.contains("controllers") && drive["controllers"].is_array())
    for (const Json& c : drive["controllers"]) {
      uint16_t id = c.get<uint16_t>();
      if (id != ids.front()) ids.push_back(id);
    }
  return ids;
}

uint32_t NvmeState::MaxNamespaces(const Json& drive) { return static_cast<uint32_t>(Number(drive, "maxNamespaces", 8)); }

uint64_t NvmeState::TotalCapacity(const Json& drive) { return DriveCapacityBytes(drive); }

uint64_t NvmeState::AllocatedCapacity(const Json& drive) {
  uint64_t sum = 0;
  if (drive.contains("namespaces"))
    for (const Json& ns : drive["namespaces"]) {
      // A namespace the description lists by its size alone takes its blocks all the same.
      const uint64_t bytes = NamespaceBytes(ns);
      sum += bytes ? bytes : Number(ns, "blocks", 0) * BlockFootprint(drive, ns);
    }
  return sum;
}

Json& NvmeState::Namespaces(Json& drive) {
  if (!drive.contains("namespaces") || !drive["namespaces"].is_array()) {
    Json ns = {{"nsid", 1}, {"format", 0}, {"controllers", Json::array({ControllerId(drive)})}};
    uint64_t bytes = TotalCapacity(drive);
    uint32_t size = DataSize(drive, ns);
    ns["blocks"] = bytes / size;
    ns["capacity"] = bytes / size;
    ns["extents"] = Json::array({Json::array({0, bytes / size * size})});
    if (drive.contains("usedBytes")) ns["usedBytes"] = drive["usedBytes"];  // for the one namespace
    drive["namespaces"] = Json::array({ns});
  }
  return drive["namespaces"];
}

Json* NvmeState::FindNamespace(Json& drive, uint32_t nsid) {
  for (Json& ns : Namespaces(drive))
    if (Number(ns, "nsid", 0) == nsid) return &ns;
  return nullptr;
}

std::optional<Json> NvmeState::NamespaceCopy(const Json& drive, uint32_t nsid) {
  Json copy = drive;
  Json* ns = FindNamespace(copy, nsid);
  if (!ns) return std::nullopt;
  return *ns;
}

bool NvmeState::IsAttached(const Json& ns, uint16_t controllerId) {
  if (!ns.contains("controllers")) return true;
  for (const Json& c : ns["controllers"])
    if (c.get<uint16_t>() == controllerId) return true;
  return false;
}

Json NvmeState::LbaFormats(const Json& drive) {
  if (drive.contains("lbaFormats") && drive["lbaFormats"].is_array() && !drive["lbaFormats"].empty())
    return drive["lbaFormats"];
  return Json::array({Json{{"dataSize", 512}, {"metadataSize", 0}, {"relativePerformance", 2}},
                      Json{{"dataSize", 4096}, {"metadataSize", 0}, {"relativePerformance", 0}}});
}

Json NvmeState::PowerStates(const Json& drive) {
  if (drive.contains("powerStates") && drive["powerStates"].is_array() && !drive["powerStates"].empty())
    return drive["powerStates"];
  return Json::array({Json{{"maxPowerWatts", 8.0}}, Json{{"maxPowerWatts", 6.3}}, Json{{"maxPowerWatts", 3.5}},
                      Json{{"maxPowerWatts", 0.07}, {"nonOperational", true}, {"entryLatency", 210}, {"exitLatency", 1200}},
                      Json{{"maxPowerWatts", 0.005}, {"nonOperational", true}, {"entryLatency", 2000}, {"exitLatency", 8000}}});
}

uint32_t NvmeState::DataSize(const Json& drive, const Json& ns) {
  Json formats = LbaFormats(drive);
  size_t index = Number(ns, "format", 0);
  if (index >= formats.size()) index = 0;
  return static_cast<uint32_t>(Number(formats[index], "dataSize", 512));
}

uint32_t NvmeState::MetadataSize(const Json& drive, const Json& ns) {
  Json formats = LbaFormats(drive);
  size_t index = Number(ns, "format", 0);
  if (index >= formats.size()) index = 0;
  return static_cast<uint32_t>(Number(formats[index], "metadataSize", 0));
}

uint32_t NvmeState::BlockFootprint(const Json& drive, const Json& ns) { return DataSize(drive, ns) + MetadataSize(drive, ns); }

uint64_t NvmeState::NamespaceBytes(const Json& ns) {
  uint64_t sum = 0;
  if (ns.contains("extents"))
    for (const Json& e : ns["extents"]) sum += e[1].get<uint64_t>();
  return sum;
}

}  // namespace sim::nvme
