#pragma once
// Telling a drive that the free space of its mounted volumes holds no data: the free space
// is taken by hidden files whose clusters are then trimmed, by the file system itself when
// Windows sends delete notifications, else by DATA SET MANAGEMENT / Dataset Management.
#include <cstdint>
#include <vector>

#include "device/CompoundProgress.h"
#include "paths/DevicePath.h"
#include "common/LogCallback.h"
#include "device/QELProgress.h"

namespace qel::zazorucore {

// One run of sectors of the disk.
struct TrimExtent {
  uint64_t startSector = 0;
  uint64_t sectorCount = 0;
};

// The DATA SET MANAGEMENT payload of one extent: ranges of at most 65535 sectors packed in
// 512-byte blocks; -24 when it needs more than one block.
int PackAtaTrimRanges(const TrimExtent& extent, std::vector<uint8_t>& block, LogCallback log);

// Trims the free space of one volume of the disk; `path` gives the drive's protocol and
// `nsid` the namespace for NVMe.
int TrimMountPoint(DevicePath* path, const char* diskPath, uint32_t nsid, const char* volumeName,
                   CompoundProgress* progress, LogCallback log);

namespace Platform {

// Whether Windows sends TRIM to the disk (the trim descriptor of the storage query).
int IsTrimmable(const char* path, bool& out, LogCallback log);
// Trims every volume on the disk in turn, stopping at the first that fails.
int TrimDisk(DevicePath* path, const char* diskPath, uint32_t nsid, QELProgress* progress, LogCallback log);

}  // namespace Platform
}  // namespace qel::zazorucore
