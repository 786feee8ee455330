#include "FileExtents.h"

#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace win32impl {

std::optional<std::vector<sim::VolumeClusters::Run>> HostFileRuns(int fd, uint32_t clusterBytes) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || clusterBytes == 0) return std::nullopt;
  const uint64_t size = static_cast<uint64_t>(st.st_size);
  const uint64_t clusters = (size + clusterBytes - 1) / clusterBytes;
  std::vector<sim::VolumeClusters::Run> runs;
  auto add = [&](uint64_t first, uint64_t count) {
    if (count == 0) return;
    if (!runs.empty()) {
      auto& last = runs.back();
      const bool bothHoles = last.first == kUnallocatedRun && first == kUnallocatedRun;
      const bool adjacent = last.first != kUnallocatedRun && first == last.first + last.count;
      if (bothHoles || adjacent) {
        last.count += count;
        return;
      }
    }
    runs.push_back({first, count});
  };
  constexpr unsigned kBatch = 128;
  const size_t bytes = sizeof(fiemap) + kBatch * sizeof(fiemap_extent);
  std::unique_ptr<fiemap, decltype(&std::free)> map(static_cast<fiemap*>(std::calloc(1, bytes)), &std::free);
  if (!map) return std::nullopt;
  uint64_t vcn = 0;  // clusters of the file described so far
  uint64_t from = 0;
  bool last = false;
  while (!last && vcn < clusters) {
    std::fill_n(reinterpret_cast<char*>(map.get()), bytes, 0);
    map->fm_start = from;
    map->fm_length = FIEMAP_MAX_OFFSET - from;
    map->fm_flags = FIEMAP_FLAG_SYNC;
    map->fm_extent_count = kBatch;
    if (::ioctl(fd, FS_IOC_FIEMAP, map.get()) != 0) return std::nullopt;
    if (map->fm_mapped_extents == 0) break;
    for (unsigned i = 0; i < map->fm_mapped_extents; ++i) {
      const fiemap_extent& e = map->fm_extents[i];
      const uint64_t start = e.fe_logical / clusterBytes;
      const uint64_t end = std::min<uint64_t>(clusters, (e.fe_logical + e.fe_length + clusterBytes - 1) / clusterBytes);
      if (start > vcn) add(kUnallocatedRun, start - vcn);
      if (end > std::max(start, vcn)) {
        const uint64_t skip = vcn > start ? vcn - start : 0;
        add(e.fe_physical / clusterBytes + skip, end - start - skip);
        vcn = end;
      }
      from = e.fe_logical + e.fe_length;
      if (e.fe_flags & FIEMAP_EXTENT_LAST) last = true;
    }
  }
  if (vcn < clusters) add(kUnallocatedRun, clusters - vcn);
  return runs;
}

}  // namespace win32impl
