/*
 * Keeps the records of drives, namespaces and disks, and turns one arrival or removal into a
 * HotplugChange listing what there is to report. Adding goes from the drive to its namespaces and
 * on to the disks that show them; removal starts from a port or disk path and looks up what
 * belongs to it. These methods take no lock and call no listener: the caller guards the records
 * and does the reporting.
 */
#include "hotplug/HotplugThreadState.h"

#include <algorithm>

#include "device/AddressableSpaceIterator.h"
#include "common/Status.h"

namespace qel::zazorucore {
namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

HotplugThreadState::HotplugThreadState(std::shared_ptr<HotplugDeviceSource> source, LogCallback log)
    : source(std::move(source)), log(log) {}

HotplugDeviceRecord* HotplugThreadState::FindDevice(const std::string& name) {
  for (auto& d : devices)
    if (d.Matches(name)) return &d;
  return nullptr;
}

// An empty change means the drive was already on record, so NotifyAdditions has nothing to report
// for it.
HotplugChange HotplugThreadState::AddStorageDevice(StorageDevice& device) {
  HotplugChange change;
  const std::string platformPath = device.GetPlatformPath();
  if (FindDevice(platformPath)) return change;
  // The interface path is lowered to match the lower-case names of incoming events; the platform
  // path keeps its case and is compared as it is.
  devices.push_back(HotplugDeviceRecord{platformPath, Lower(device.GetInterfacePath()), {}});
  if (!FindDevice(platformPath)) {
    log(LOG_LEVEL_ERROR, "Failed to add %s to records\n", device.GetOSPath().c_str());
    return change;
  }
  change.devices.push_back(platformPath);
  return change;
}

void HotplugThreadState::AddDiskRecord(const std::string& diskPath, int number, const std::string& deviceId,
                                       uint32_t nsid, const std::string& namespaceId) {
  const std::string path = Lower(diskPath);
  for (const auto& d : disks)
    if (d.diskPath == path) return;
  disks.push_back(HotplugDiskRecord{path, {HotplugDiskMapping{deviceId, nsid, namespaceId}}});
  if (disks.empty() || disks.back().diskPath != path) log(LOG_LEVEL_ERROR, "Failed to add Disk %d\n", number);
}

HotplugChange HotplugThreadState::AddNamespace(HotplugDeviceRecord& record, AddressableSpace& space) {
  const uint32_t nsid = space.GetId();
  const std::string uniqueId = space.GetUniqueId();
  int count = 0;
  const int status = source->CountBlockDevices(&space, &count, log);
  // A namespace whose disks cannot be counted is still recorded and reported, with an empty disk
  // list.
  if (status != 0) {
    log(LOG_LEVEL_ERROR, "no block devices detected for %s (%s)\n", space.GetOSDeviceName().c_str(),
        StatusToString(status));
    count = 0;
  }
  std::list<std::string> diskPaths;
  for (int i = 0; i < count; ++i) {
    std::shared_ptr<BlockDevice> block;
    if (source->GetBlockDevice(&space, i, block, log) != 0 || !block) continue;
    const std::string path = Lower(block->GetOpenPath());
    AddDiskRecord(path, block->GetDiskNumber(), record.platformPath, nsid, uniqueId);
    diskPaths.push_back(path);
  }
  // AddDevice records namespaces without reporting them, so an entry may exist already. The first
  // one is then kept, but the change names the namespace in either case.
  if (!record.namespaces.count(uniqueId)) record.namespaces[uniqueId] = HotplugNamespaceEntry{nsid, uniqueId, diskPaths};
  HotplugChange change;
  change.namespaces.push_back(HotplugNamespaceChange{uniqueId, nsid, record.platformPath});
  return change;
}

HotplugChange HotplugThreadState::AddDevice(StorageDevice& device) {
  HotplugChange change = AddStorageDevice(device);
  HotplugDeviceRecord* record = FindDevice(device.GetPlatformPath());
  if (!record) return change;
  const auto end = AddressableSpaceIterator::End(&device);
  for (AddressableSpaceIterator it(&device); it != end; ++it) AddNamespace(*record, **it);  // only the drive is reported
  return change;
}

HotplugChange HotplugThreadState::AddDiskOfDevice(StorageDevice& device, int nsid) {
  // A new drive is added whole, with one DeviceAdded; for a known drive only the namespace behind
  // the disk is added.
  HotplugDeviceRecord* record = FindDevice(device.GetPlatformPath());
  if (!record) return AddDevice(device);
  // -1 from the caller stands for an unknown id and becomes 0: nsid -1 looks up namespace 0, while
  // nsid 3 looks up namespace 3.
  const uint32_t id = nsid == -1 ? 0 : static_cast<uint32_t>(nsid);
  AddressableSpace* space = device.GetAddressableSpaceById(id, log);
  if (!space) {
    log(LOG_LEVEL_ERROR, "Failed to get ns %d of %s\n", static_cast<int>(id), device.GetOSPath().c_str());
    return {};
  }
  return AddNamespace(*record, *space);
}

HotplugChange HotplugThreadState::RemovePort(const std::string& name) {
  HotplugChange change;
  for (auto it = devices.begin(); it != devices.end(); ++it)
    if (it->Matches(name)) {
      change.devices.push_back(it->platformPath);
      devices.erase(it);
      break;
    }
  return change;
}

HotplugChange HotplugThreadState::RemoveDisk(const std::string& name) {
  HotplugChange change;
  auto disk = std::find_if(disks.begin(), disks.end(), [&](const HotplugDiskRecord& d) { return d.diskPath == name; });
  if (disk == disks.end()) {
    log(LOG_LEVEL_WARNING, "RemoveDisk(%s) found nothing to remove\n", name.c_str());
    return change;
  }
  // Port and disk events of one drive may come in either order. Port first: the drive is reported
  // and erased, and the disk then finds no device and adds nothing. Disk first, with nsid 1: the
  // namespace is reported here and the drive later by RemovePort. With nsid 0 the whole drive goes
  // here and RemovePort finds nothing.
  for (const HotplugDiskMapping& m : disk->mappings) {
    auto device = std::find_if(devices.begin(), devices.end(),
                               [&](const HotplugDeviceRecord& d) { return d.Matches(m.deviceId); });
    if (device == devices.end()) continue;
    if (m.nsid == 0) {
      change.devices.push_back(device->platformPath);
      devices.erase(device);
      continue;
    }
    auto entry = device->namespaces.find(m.namespaceId);
    if (entry == device->namespaces.end()) continue;
    change.namespaces.push_back(HotplugNamespaceChange{entry->second.uniqueId, entry->second.nsid, device->platformPath});
    device->namespaces.erase(entry);
  }
  // Last, because the loop above reads the mappings stored in this record; it also goes when no
  // device matched.
  disks.erase(disk);
  return change;
}

void HotplugThreadState::Dump(int level) const {
  log(level, "++++++++++ DUMP ++++++++++:-\n");
  log(level, "StorageDevices:-\n");
  for (const auto& d : devices) {
    log(level, "  UID: %s\n", d.platformPath.c_str());
    log(level, "  path:%s\n", d.interfacePath.c_str());
    log(level, "  namespaces:-\n");
    for (const auto& [key, ns] : d.namespaces) {
      log(level, "    %d : %s\n", static_cast<int>(ns.nsid), ns.uniqueId.c_str());
      log(level, "    maps to:-\n");
      for (const auto& p : ns.diskPaths) log(level, "      %s\n", p.c_str());
    }
  }
  log(level, "Disk objects:-\n");
  for (const auto& d : disks) {
    log(level, "  path:%s\n", d.diskPath.c_str());
    log(level, "  maps to:-\n");
    for (const auto& m : d.mappings) log(level, "    nsid %d of %s\n", static_cast<int>(m.nsid), m.deviceId.c_str());
  }
  log(level, "---------- DUMP ----------:-\n");
}

}  // namespace qel::zazorucore
