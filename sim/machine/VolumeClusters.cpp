#include "VolumeClusters.h"

#include <algorithm>

#include "StorageModel.h"
#include "winerror.h"

namespace sim::VolumeClusters {
namespace {

std::vector<Run> RunsOf(const Json& list) {
  std::vector<Run> runs;
  if (!list.is_array()) return runs;
  for (const Json& r : list)
    if (r.is_array() && r.size() == 2) runs.push_back({r[0].get<uint64_t>(), r[1].get<uint64_t>()});
  return runs;
}

Json ToJson(const std::vector<Run>& runs) {
  Json list = Json::array();
  for (const Run& r : runs) list.push_back(Json::array({r.first, r.count}));
  return list;
}

uint64_t TotalClusters(const Json& m, const Json& volume) {
  if (volume.contains("clusterCount")) return volume["clusterCount"].get<uint64_t>();
  return Storage::TotalBytes(m, volume) / ClusterBytes(volume);
}

std::vector<Run> Taken(const Json& volume) {
  std::vector<Run> taken;
  if (volume.contains("usedClusters")) {
    taken = RunsOf(volume["usedClusters"]);
  } else if (uint64_t used = volume.value("usedBytes", uint64_t{0})) {
    taken.push_back({0, (used + ClusterBytes(volume) - 1) / ClusterBytes(volume)});
  }
  if (volume.contains("fileClusters") && volume["fileClusters"].is_object())
    for (const auto& [name, runs] : volume["fileClusters"].items())
      for (const Run& r : RunsOf(runs)) taken.push_back(r);
  std::sort(taken.begin(), taken.end(), [](const Run& a, const Run& b) { return a.first < b.first; });
  return taken;
}

uint64_t Count(const std::vector<Run>& runs) {
  uint64_t n = 0;
  for (const Run& r : runs) n += r.count;
  return n;
}

}  // namespace

std::optional<Place> Locate(Machine& machine, const std::string& hostPath) {
  return machine.Read([&](const Json& m) -> std::optional<Place> {
    for (size_t i = 0; i < Storage::VolumeCount(m); ++i) {
      const std::string folder = Storage::FolderOf(machine.Folder(), Storage::VolumeAt(m, i)).string() + "/";
      if (hostPath.rfind(folder, 0) == 0) return Place{i, hostPath.substr(folder.size())};
    }
    return std::nullopt;
  });
}

uint32_t ClusterBytes(const Json& volume) {
  const uint32_t bytes = volume.value("clusterBytes", uint32_t{4096});
  return bytes ? bytes : 4096;
}

std::vector<Run> FreeRuns(const Json& m, const Json& volume) {
  std::vector<Run> free;
  uint64_t next = 0;
  const uint64_t total = TotalClusters(m, volume);
  for (const Run& r : Taken(volume)) {
    if (r.first > next) free.push_back({next, std::min(r.first, total) - next});
    next = std::max(next, r.first + r.count);
    if (next >= total) break;
  }
  if (next < total) free.push_back({next, total - next});
  return free;
}

std::vector<Run> FileRuns(const Json& volume, const std::string& name) {
  if (!volume.contains("fileClusters") || !volume["fileClusters"].contains(name)) return {};
  return RunsOf(volume["fileClusters"][name]);
}

uint32_t Resize(Machine& machine, const std::string& hostPath, uint64_t bytes) {
  auto place = Locate(machine, hostPath);
  if (!place) return ERROR_SUCCESS;
  return machine.Modify([&](Json& m) -> uint32_t {
    Json& volume = m["volumes"][place->volume];
    std::vector<Run> runs = FileRuns(volume, place->name);
    const uint64_t wanted = (bytes + ClusterBytes(volume) - 1) / ClusterBytes(volume);
    uint64_t have = Count(runs);
    if (wanted > have) {
      std::vector<Run> free = FreeRuns(m, volume);
      if (Count(free) < wanted - have) return ERROR_DISK_FULL;
      for (const Run& f : free) {
        if (have == wanted) break;
        const uint64_t take = std::min(f.count, wanted - have);
        if (!runs.empty() && runs.back().first + runs.back().count == f.first)
          runs.back().count += take;
        else
          runs.push_back({f.first, take});
        have += take;
      }
    }
    while (have > wanted) {
      const uint64_t drop = std::min(runs.back().count, have - wanted);
      runs.back().count -= drop;
      have -= drop;
      if (runs.back().count == 0) runs.pop_back();
    }
    if (runs.empty()) {
      if (volume.contains("fileClusters")) volume["fileClusters"].erase(place->name);
    } else {
      volume["fileClusters"][place->name] = ToJson(runs);
    }
    return ERROR_SUCCESS;
  });
}

void Release(Machine& machine, const std::string& hostPath) {
  auto place = Locate(machine, hostPath);
  if (!place) return;
  const bool held = machine.Read([&](const Json& m) { return !FileRuns(Storage::VolumeAt(m, place->volume), place->name).empty(); });
  if (!held) return;
  machine.Modify([&](Json& m) { m["volumes"][place->volume]["fileClusters"].erase(place->name); });
}

}  // namespace sim::VolumeClusters
