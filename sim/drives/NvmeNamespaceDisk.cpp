#include "NvmeNamespaceDisk.h"

#include <cstring>

#include "MachineDrives.h"
#include "NvmeMedia.h"
#include "NvmeScsiTranslation.h"
#include "ScsiTransfer.h"
#include "NvmeState.h"
#include "OpalState.h"
#include "winioctl.h"
#include "ntddscsi.h"

namespace sim {
namespace {

std::optional<Json> ActiveNamespace(const Json& m, const std::string& driveId, uint32_t nsid) {
  const Json* drive = FindDrive(m, driveId);
  if (!drive) return std::nullopt;
  auto ns = nvme::NvmeState::NamespaceCopy(*drive, nsid);
  if (!ns || !nvme::NvmeState::IsActive(*drive, *ns)) return std::nullopt;
  return ns;
}

}  // namespace

bool NvmeNamespaceDisk::Geometry(const DriverNode& node, uint32_t* blockSize, uint64_t* blocks) {
  if (!node.HasNamespace()) return false;
  return node.machine->Read([&](const Json& m) {
    auto ns = ActiveNamespace(m, node.driveId, node.Nsid());
    if (!ns) return false;
    const Json& drive = *FindDrive(m, node.driveId);
    *blockSize = nvme::NvmeState::DataSize(drive, *ns);
    *blocks = nvme::NvmeState::Number(*ns, "blocks", 0);
    return true;
  });
}

uint64_t NvmeNamespaceDisk::Size() {
  uint32_t size = 0;
  uint64_t blocks = 0;
  return Geometry(&size, &blocks) ? blocks * size : 0;
}

uint32_t NvmeNamespaceDisk::Transfer(uint64_t offset, void* buffer, uint32_t length, uint32_t* done, bool write) {
  if (done) *done = 0;
  uint32_t size = 0;
  uint64_t blocks = 0;
  if (!Geometry(&size, &blocks)) return ERROR_NOT_READY;
  if (offset % size || length % size) return ERROR_INVALID_PARAMETER;
  const uint64_t first = offset / size;
  if (first >= blocks) return write ? ERROR_SECTOR_NOT_FOUND : ERROR_SUCCESS;  // reading at the end reads nothing
  const uint64_t count = std::min<uint64_t>(length / size, blocks - first);
  // A locked Opal range answers the host's data commands with Access Denied.
  const bool refused = node_.machine->Read([&](const Json& m) {
    const Json* drive = FindDrive(m, node_.driveId);
    return drive && (write ? OpalState::RefusesWrite(*drive) : OpalState::RefusesRead(*drive));
  });
  if (refused) return ERROR_ACCESS_DENIED;
  bool ok = node_.machine->Read([&](const Json& m) {
    auto ns = ActiveNamespace(m, node_.driveId, node_.Nsid());
    if (!ns) return false;
    const Json& drive = *FindDrive(m, node_.driveId);
    const uint32_t footprint = nvme::NvmeState::BlockFootprint(drive, *ns);
    auto* p = static_cast<uint8_t*>(buffer);
    if (footprint == size)  // no metadata between the blocks: one contiguous range
      return write ? nvme::NvmeMedia::Write(*node_.machine, drive, *ns, first * size, p, count * size)
                   : nvme::NvmeMedia::Read(*node_.machine, drive, *ns, first * size, p, count * size);
    for (uint64_t i = 0; i < count; ++i) {
      const uint64_t at = (first + i) * footprint;
      bool moved = write ? nvme::NvmeMedia::Write(*node_.machine, drive, *ns, at, p + i * size, size)
                         : nvme::NvmeMedia::Read(*node_.machine, drive, *ns, at, p + i * size, size);
      if (!moved) return false;
    }
    return true;
  });
  if (!ok) return write ? ERROR_WRITE_FAULT : ERROR_READ_FAULT;
  if (done) *done = static_cast<uint32_t>(count * size);
  return ERROR_SUCCESS;
}

uint32_t NvmeNamespaceDisk::Read(uint64_t offset, void* buffer, uint32_t length, uint32_t* done) {
  if (!node_.HasNamespace()) return DeviceFile::Read(offset, buffer, length, done);
  return Transfer(offset, buffer, length, done, false);
}

uint32_t NvmeNamespaceDisk::Write(uint64_t offset, const void* buffer, uint32_t length, uint32_t* done) {
  if (!node_.HasNamespace()) return DeviceFile::Write(offset, buffer, length, done);
  return Transfer(offset, const_cast<void*>(buffer), length, done, true);
}

uint32_t NvmeNamespaceDisk::ScsiAddress(IoRequest& r) {
  if (!node_.HasNamespace() && !node_.node.contains("lun")) return ERROR_INVALID_FUNCTION;
  if (r.outLength < sizeof(SCSI_ADDRESS)) return ERROR_INSUFFICIENT_BUFFER;
  SCSI_ADDRESS a{};
  a.Length = sizeof(SCSI_ADDRESS);
  a.PortNumber = static_cast<UCHAR>(node_.PortNumber());
  a.PathId = node_.node.value("pathId", 0);
  a.TargetId = node_.node.value("targetId", 0);
  a.Lun = node_.node.value("lun", node_.Nsid() ? node_.Nsid() - 1 : 0);
  std::memcpy(r.out, &a, sizeof a);
  r.returned = sizeof a;
  return ERROR_SUCCESS;
}

uint32_t NvmeNamespaceDisk::Ioctl(IoRequest& r) {
  if (r.code == IOCTL_SCSI_GET_ADDRESS) return ScsiAddress(r);
  if ((r.code == IOCTL_SCSI_PASS_THROUGH || r.code == IOCTL_SCSI_PASS_THROUGH_DIRECT) && node_.HasNamespace())
    return ScsiTransfer::Handle(r, r.code == IOCTL_SCSI_PASS_THROUGH_DIRECT,
                                [this](ScsiTransfer& t) { NvmeScsiTranslation::Execute(node_, t); });
  if (r.code != IOCTL_DISK_GET_DRIVE_GEOMETRY_EX || !node_.HasNamespace()) return ERROR_INVALID_FUNCTION;
  uint32_t size = 0;
  uint64_t blocks = 0;
  if (!Geometry(&size, &blocks)) return ERROR_NOT_READY;
  if (r.outLength < offsetof(DISK_GEOMETRY_EX, Data)) return ERROR_INSUFFICIENT_BUFFER;
  DISK_GEOMETRY_EX g{};
  g.Geometry.MediaType = FixedMedia;
  g.Geometry.TracksPerCylinder = 255;
  g.Geometry.SectorsPerTrack = 63;
  g.Geometry.BytesPerSector = size;
  g.Geometry.Cylinders.QuadPart = static_cast<LONGLONG>(blocks / (255 * 63));
  g.DiskSize.QuadPart = static_cast<LONGLONG>(blocks * size);
  const uint32_t n = std::min<uint32_t>(r.outLength, sizeof g);
  std::memcpy(r.out, &g, n);
  r.returned = n;
  return ERROR_SUCCESS;
}

}  // namespace sim
