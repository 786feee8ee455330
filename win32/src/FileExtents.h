#pragma once
// Where a host file lies on the host's own disk, for files that lie on no volume of the
// machine: its extents as the file system reports them (FIEMAP).
#include <cstdint>
#include <optional>
#include <vector>

#include "VolumeClusters.h"

namespace win32impl {

// A run that no cluster backs (a hole of a sparse file); reported with LCN -1.
constexpr uint64_t kUnallocatedRun = ~uint64_t{0};

// The file's runs in clusters of `clusterBytes` from its first byte to its end, extents
// that follow one another on disk joined into one run; nothing when the file system does
// not say.
std::optional<std::vector<sim::VolumeClusters::Run>> HostFileRuns(int fd, uint32_t clusterBytes);

}  // namespace win32impl
