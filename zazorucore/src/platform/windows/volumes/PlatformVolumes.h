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

// While one lives on a thread, the volume list (every fixed volume and the EFI system
// partitions) is read by the first request for it and answers every later one on that
// thread: a pass over every drive sees one state of the volumes and reads each disk's
// partition table once, not once per drive. A scan opened inside another shares its list.
class VolumeScan {
 public:
  VolumeScan();
  ~VolumeScan();
  VolumeScan(const VolumeScan&) = delete;
  VolumeScan& operator=(const VolumeScan&) = delete;

  // The scan open on this thread (the outermost), or null.
  static VolumeScan* Current();
  // The list read in this scan: false when none was read yet.
  bool Recall(std::list<VolumeInfo>& out, int& status) const;
  void Keep(const std::list<VolumeInfo>& volumes, int status);

 private:
  bool outer_ = false;
  bool read_ = false;
  int status_ = 0;
  std::list<VolumeInfo> volumes_;
};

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
