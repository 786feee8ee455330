#pragma once
// Which physical drives hold a volume and the system directory, which volumes live on a
// disk, and the unmounting of those volumes before a destructive operation.
#include <list>
#include <memory>
#include <string>

#include "volumes/BlockDevice.h"
#include "volumes/BlockDeviceInfo.h"
#include "common/LogCallback.h"
#include "volumes/VolumeInfo.h"

namespace qel::zazorucore {

// The PhysicalDrive names of a volume's extents, in order, duplicates kept.
int GetPhysicalDriveNamesUsedByVolume(const char* volumePath, std::list<std::string>& out, LogCallback log);
int GetPhysicalDrivesUsedBySystemDisk(std::list<std::string>& out, LogCallback log);
// Every fixed volume of the machine, then the EFI system partitions of its GPT disks.
int GetVolumesMountedOnDisk(std::list<VolumeInfo>& out, LogCallback log);

namespace Platform {

int GetSystemDiskDrives(std::list<std::string>& out, LogCallback log);
int IsSystemDisk(const char* path, bool& out, LogCallback log);
int IsSafeToErase(BlockDevice& device, bool assumeSafe, bool& out, LogCallback log);
int GetVolumes(std::list<VolumeInfo>& out, LogCallback log);
// The volume names on the disk. A volume whose disks cannot be read might lie on it: the
// first such failure is returned (with the volumes that were found).
int GetVolumeNamesOnDisk(const char* diskPath, std::list<std::string>& out, LogCallback log);
// Locks, dismounts and takes offline every volume on the disk but its EFI system
// partitions; stops at the first that refuses (-52, -53, -54).
int Unmount(BlockDevice& device, LogCallback log);
int MakePhysicalDriveBlockDevice(const BlockDeviceInfo& info, std::shared_ptr<BlockDevice>& out);

}  // namespace Platform
}  // namespace qel::zazorucore
