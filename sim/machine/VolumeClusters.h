#pragma once
// Where the files of a volume lie, in clusters, for the file-system controls that report
// it. A volume's live data takes its "usedClusters" ([[first, count], ...]; default: the
// first clusters that hold "usedBytes"), the files sized through the layer take
// "fileClusters" ({name: [[first, count], ...]}); the rest of its clusters ("clusterCount",
// default: its bytes / "clusterBytes") are free. Cluster 0 is the first of the data area.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Machine.h"

namespace sim::VolumeClusters {

struct Run {
  uint64_t first = 0, count = 0;
  bool operator==(const Run&) const = default;
};

// The volume whose folder holds the host file, and the file's name relative to it.
struct Place {
  size_t volume = 0;
  std::string name;
};
std::optional<Place> Locate(Machine& machine, const std::string& hostPath);

uint32_t ClusterBytes(const Json& volume);
std::vector<Run> FreeRuns(const Json& m, const Json& volume);
std::vector<Run> FileRuns(const Json& volume, const std::string& name);

// Gives the file the clusters `bytes` need, lowest free first, or returns the ones past
// them. ERROR_DISK_FULL (and no change) when the volume has too few free clusters; 0 for a
// host file that lies on no volume.
uint32_t Resize(Machine& machine, const std::string& hostPath, uint64_t bytes);
// The file was deleted: its clusters are free again.
void Release(Machine& machine, const std::string& hostPath);

}  // namespace sim::VolumeClusters
