// The disk class driver: what Windows' disk and partition manager answer for a disk
// handle, from the disk node's fields, its drive and its "layout". Everything else goes
// down the node's stack (pass-through, protocol-specific queries, miniport requests).
//
// Writes to removable media follow Windows' rule for a disk handle: sectors of a volume
// that is mounted, and neither locked nor dismounted, refuse to be written. A write over
// the disk's first sector replaces the media: the disk remembers what the new first sector
// describes (StorageModel's "media"), and each volume of the disk takes it when it mounts
// again.
#include <cstddef>
#include <cstring>
#include <vector>

#include "DeviceTree.h"
#include "DiskReplies.h"
#include "Journal.h"
#include "StorageDescriptors.h"
#include "StorageDrivers.h"
#include "StorageModel.h"
#include "winerror.h"
#include "winioctl.h"
#include "ntddscsi.h"

namespace sim {
namespace {

class DiskClassDriver : public DeviceFile {
 public:
  explicit DiskClassDriver(const OpenContext& ctx) : machine_(*ctx.machine), node_(ctx.deviceIndex) {}

  uint32_t Ioctl(IoRequest& r) override {
    switch (r.code) {
      // The port and the drive behind it answer these when they can; the disk class
      // answers from the node otherwise.
      case IOCTL_STORAGE_QUERY_PROPERTY:
        if (uint32_t e = Below(r); e != ERROR_INVALID_FUNCTION) return e;
        return machine_.Read([&](const Json& m) { return StorageDescriptors::QueryDiskProperty(m, node_, r); });
      case IOCTL_SCSI_GET_ADDRESS:
        if (uint32_t e = Below(r); e != ERROR_INVALID_FUNCTION) return e;
        return ScsiAddress(r);
      case IOCTL_DISK_GET_DRIVE_GEOMETRY_EX:
        if (uint32_t e = Below(r); e != ERROR_INVALID_FUNCTION) return e;
        return WithDisk([&](const DiskInfo& disk, const DiskLayout& layout) { return DiskReplies::GeometryEx(disk, &layout, r); });
      case IOCTL_DISK_GET_DRIVE_GEOMETRY:
        return WithDisk([&](const DiskInfo& disk, const DiskLayout& layout) { return DiskReplies::Geometry(disk, &layout, r); });
      case IOCTL_DISK_GET_LENGTH_INFO:
        return WithDisk([&](const DiskInfo& disk, const DiskLayout&) -> uint32_t {
          return disk.sizeBytes ? DiskReplies::Length(disk.sizeBytes, r) : ERROR_NOT_READY;
        });
      case IOCTL_DISK_GET_DRIVE_LAYOUT_EX:
        return WithDisk([&](const DiskInfo& disk, const DiskLayout& layout) -> uint32_t {
          return disk.sizeBytes ? DiskReplies::Layout(layout, r) : ERROR_NOT_READY;
        });
      case IOCTL_DISK_GET_PARTITION_INFO_EX:
        return WithDisk([&](const DiskInfo& disk, const DiskLayout& layout) -> uint32_t {
          if (disk.sizeBytes == 0) return ERROR_NOT_READY;
          PartitionEntry whole;  // on the whole disk Windows answers partition 0
          whole.length = disk.sizeBytes;
          return DiskReplies::PartitionInfo(layout.style, whole, r);
        });
      case IOCTL_STORAGE_GET_DEVICE_NUMBER: return DeviceNumber(r);
      case IOCTL_DISK_UPDATE_PROPERTIES: return UpdateProperties();
      default: return ERROR_INVALID_FUNCTION;
    }
  }

  uint32_t Write(uint64_t offset, const void* buffer, uint32_t length, uint32_t* done) override {
    if (done) *done = 0;
    if (!Lower()) return ERROR_INVALID_FUNCTION;
    bool removable = false;
    int64_t number = -1;
    const bool refused = machine_.Read([&](const Json& m) {
      const DiskInfo disk = Storage::DiskOf(m, node_);
      removable = disk.removable;
      number = disk.number;
      if (!removable) return false;
      for (size_t v : Storage::VolumesOnDisk(m, number)) {
        const Json& volume = Storage::VolumeAt(m, v);
        if (!Storage::IsVolumePresent(m, v) || !Storage::IsMounted(volume)) continue;
        for (const VolumeExtent& e : Storage::ExtentsOf(m, volume))
          if (e.disk == number && offset < e.offset + e.length && e.offset < offset + length) return true;
      }
      return false;
    });
    if (refused) return ERROR_ACCESS_DENIED;
    const uint32_t error = Lower()->Write(offset, buffer, length, done);
    if (error == ERROR_SUCCESS && removable) {
      machine_.Modify([&](Json& m) {
        if (offset == 0 && length > 0)
          m["devices"][node_]["media"] =
              Storage::MediaOfFirstSector(static_cast<const uint8_t*>(buffer), length);
        // Every volume the write touched, or all of them when the first sector changed.
        for (size_t v : Storage::VolumesOnDisk(m, number)) {
          bool touched = offset == 0;
          for (const VolumeExtent& e : Storage::ExtentsOf(m, Storage::VolumeAt(m, v)))
            touched = touched || (e.disk == number && offset < e.offset + e.length && e.offset < offset + length);
          if (touched) m["volumes"][v]["rewritten"] = true;
        }
      });
    }
    return error;
  }

 private:
  uint32_t DeviceNumber(IoRequest& r) {
    return machine_.Read([&](const Json& m) -> uint32_t {
      const Json& d = m["devices"][node_];
      if (!d.contains("diskNumber")) return ERROR_INVALID_FUNCTION;
      return DiskReplies::DeviceNumber(d.value("deviceType", uint32_t{FILE_DEVICE_DISK}),
                                       d["diskNumber"].get<uint32_t>(), 0, r);
    });
  }

  // The port number is the adapter's; path, target and lun are the node's "scsiAddress".
  uint32_t ScsiAddress(IoRequest& r) {
    return machine_.Read([&](const Json& m) -> uint32_t {
      std::optional<size_t> port;
      for (auto i = DeviceTree::Parent(m, node_); i && !port; i = DeviceTree::Parent(m, *i))
        if (m["devices"][*i].contains("scsiPort")) port = i;
      if (!port) return ERROR_INVALID_FUNCTION;
      if (!r.out || r.outLength < sizeof(SCSI_ADDRESS)) return ERROR_INSUFFICIENT_BUFFER;
      const Json& d = m["devices"][node_];
      const Json a = d.contains("scsiAddress") ? d["scsiAddress"] : Json::object();
      SCSI_ADDRESS s{};
      s.Length = sizeof s;
      s.PortNumber = m["devices"][*port]["scsiPort"].get<uint8_t>();
      s.PathId = a.value("path", uint8_t{0});
      s.TargetId = a.value("target", uint8_t{0});
      s.Lun = a.value("lun", uint8_t{0});
      std::memcpy(r.out, &s, sizeof s);
      r.returned = sizeof s;
      return ERROR_SUCCESS;
    });
  }

  uint32_t Below(IoRequest& r) {
    if (!Lower()) return ERROR_INVALID_FUNCTION;
    uint32_t error = Lower()->Ioctl(r);
    if (error == ERROR_INVALID_FUNCTION) r.returned = 0;
    r.answeredBelow = true;
    return error;
  }

  // The disk as its drive reports it (the drive below knows a namespace's size), else as
  // the node and its drive entry describe it; and its partition table.
  template <class F>
  uint32_t WithDisk(F f) {
    DiskInfo disk = machine_.Read([&](const Json& m) { return Storage::DiskOf(m, node_); });
    if (Lower()) {
      std::vector<uint8_t> g(sizeof(DISK_GEOMETRY_EX), 0);
      IoRequest q;
      q.code = IOCTL_DISK_GET_DRIVE_GEOMETRY_EX;
      q.out = g.data();
      q.outLength = static_cast<uint32_t>(g.size());
      if (Lower()->Ioctl(q) == ERROR_SUCCESS && q.returned >= offsetof(DISK_GEOMETRY_EX, Data)) {
        const auto* x = reinterpret_cast<const DISK_GEOMETRY_EX*>(g.data());
        disk.sizeBytes = static_cast<uint64_t>(x->DiskSize.QuadPart);
        if (x->Geometry.BytesPerSector) disk.sectorSize = x->Geometry.BytesPerSector;
      }
    }
    return machine_.Read([&](const Json& m) { return f(disk, Storage::LayoutOf(m, node_, disk)); });
  }

  // Windows reads the disk again: volumes it took offline come back.
  uint32_t UpdateProperties() {
    int64_t number = -1;
    machine_.Modify([&](Json& m) {
      Json& d = m["devices"][node_];
      d["propertiesUpdated"] = d.value("propertiesUpdated", uint64_t{0}) + 1;
      number = d.value("diskNumber", int64_t{-1});
      for (size_t v : Storage::VolumesOnDisk(m, number)) {
        Json& volume = m["volumes"][v];
        if (volume.value("state", std::string("online")) != "online") volume["state"] = "online";
      }
    });
    Journal::Append(machine_, "volumes", Json{{"op", "update-properties"}, {"disk", number}});
    return ERROR_SUCCESS;
  }

  Machine& machine_;
  size_t node_;
};

}  // namespace

void RegisterDiskClassDriver() {
  RegisterDriver("disk", [](const OpenContext& ctx) { return std::make_unique<DiskClassDriver>(ctx); });
}

}  // namespace sim
