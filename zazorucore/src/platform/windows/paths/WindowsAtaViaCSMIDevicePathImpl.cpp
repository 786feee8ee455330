/*
 * Reaches a RAID member drive through its controller: ATA commands are sent to the controller's
 * interface path with the drive's SAS address, and SCSI commands go to the stored disk path. RAID
 * sets tie the two views together, because a child disk whose device number equals a set's number
 * is treated as that set's array. The constructor uses this match to collect array names, and
 * GetBlockDevices repeats it on a new enumeration to list the arrays with their member ids.
 */
#include "paths/WindowsAtaViaCSMIDevicePathImpl.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "system/OpenDeviceHandle.h"
#include "paths/PlatformPathWriter.h"
#include "system/ScopedHandle.h"
#include "common/Status.h"
#include "discovery/WindowsHelpersDeviceTree.h"
#include "passthrough/WindowsHelpersNvme.h"

namespace qel::zazorucore {
namespace {

// The order must match the indexes read by the CSMI builder behind Platform::GetPath: five values
// after the tag, then one field per RAID set, so a path without sets has the minimum of 6 fields.
std::string CsmiPlatformPath(int devInst, const std::string& interfacePath, const std::string& osPath,
                             const std::string& diskPath, uint64_t sasAddress, const std::vector<RaidSetInfo>& sets) {
  PlatformPathWriter w(WindowsAtaViaCSMIDevicePathImpl::kTag);
  w.Add(devInst).Add(interfacePath).Add(osPath).Add(diskPath).Add(sasAddress);
  for (const RaidSetInfo& set : sets) w.Add(set);
  return w.Text();
}

// The part of a drive's address that names it among its controller's namespaces.
constexpr uint64_t kNamespaceAddressMask = 0xFF0000;

}  // namespace

// Enumerates child disks during construction. If that fails, the path stays usable for commands
// and just has no array names.
WindowsAtaViaCSMIDevicePathImpl::WindowsAtaViaCSMIDevicePathImpl(int devInst, const std::string& interfacePath,
                                                                 const std::string& osPath,
                                                                 const std::string& diskPath, uint64_t sasAddress,
                                                                 const std::vector<RaidSetInfo>& raidSets,
                                                                 LogCallback log)
    : WindowsDevicePath_TalkToScsiController(devInst, interfacePath, osPath,
                                             CsmiPlatformPath(devInst, interfacePath, osPath, diskPath, sasAddress,
                                                              raidSets),
                                             PROTOCOL_ATA, ACCESS_CSMI, diskPath),
      sasAddress_(sasAddress),
      raidSets_(raidSets) {
  std::list<ChildDiskInfo> children;
  if (WindowsHelpers::EnumerateChildDisks(static_cast<DEVINST>(devInst), children, log) != STATUS_SUCCESS) {
    log(LOG_LEVEL_WARNING, "failed to get child info, no vol assoc.\n");
    return;
  }
  for (const ChildDiskInfo& child : children)
    for (const RaidSetInfo& set : raidSets_)
      if (set.number == child.deviceNumber) raidArrayNames_.push_back(child.friendlyName);
}

// Makes an id that is unique per controller by putting the device instance in front: for instance
// 7 and address 0x30000 it is "CSMI", separator, "7", separator, "sas30000". The buffer holds the
// longest case, 16 hex digits and the terminator.
std::string WindowsAtaViaCSMIDevicePathImpl::IdOfAddress(uint64_t address) const {
  char hex[24];
  std::snprintf(hex, sizeof hex, "%" PRIx64, address);
  return PlatformPathWriter(kTag).Add(GetDevInst()).Text() + "sas" + hex;
}

// Replaces the contents of `out`, whereas GetNamespaces and GetBlockDevices append.
int WindowsAtaViaCSMIDevicePathImpl::GetRaidArrayNames(std::list<std::string>& out) {
  out = raidArrayNames_;
  return STATUS_SUCCESS;
}

int WindowsAtaViaCSMIDevicePathImpl::GetNamespaces(std::list<NamespaceInfo>& out, LogCallback) {
  NamespaceInfo ns;
  ns.nsid = 0;
  // Address 0x5000000000030000 is reduced to 0x30000 by the mask. A block device cites this same
  // id when its set lists the member as 0x30000.
  ns.uniqueId = IdOfAddress(sasAddress_ & kNamespaceAddressMask);
  ns.diskNumber = 0;
  out.push_back(ns);
  return STATUS_SUCCESS;
}

int WindowsAtaViaCSMIDevicePathImpl::GetDriverNameAndVersion(std::string& name, std::string& version, LogCallback) {
  return DriverOfAdapter(static_cast<DEVINST>(GetDevInst()), false, name, version);
}

// The handle must be open on the controller and not on a disk. The timeout argument is not used
// here.
int WindowsAtaViaCSMIDevicePathImpl::DoAtaCommandOnHandle(HANDLE handle, AtaTaskFile& task, bool dataIn, void* data,
                                                          uint32_t length, uint32_t, LogCallback log) {
  // SAS addresses travel most significant byte first.
  uint8_t address[8];
  // For 0x5000000000030000, i = 0 shifts by 56 and stores 0x50, and i = 5 shifts by 16 and stores
  // 0x03.
  for (int i = 0; i < 8; ++i) address[i] = static_cast<uint8_t>(sasAddress_ >> (56 - 8 * i));
  const int status = WindowsHelpers::CsmiStpPassThrough(handle, address, task, dataIn, data, length, log);
  if (status != STATUS_SUCCESS) log(LOG_LEVEL_ERROR, "CSMI failed, cmd:%02x nterr:%d\n", task.command, GetLastError());
  return status;
}

int WindowsAtaViaCSMIDevicePathImpl::DoAtaCommand(AtaTaskFile& task, bool dataIn, void* data, uint32_t length,
                                                  uint32_t timeoutSeconds, LogCallback log) {
  ScopedHandle controller(OpenDeviceHandle(GetInterfacePath(), log));
  // A controller that does not open gives STATUS_UNSPECIFIED, not the STATUS_COULD_NOT_CONNECT
  // that WindowsAtaDevicePathImpl returns.
  if (!controller.IsValid()) return STATUS_UNSPECIFIED;
  return DoAtaCommandOnHandle(controller.Get(), task, dataIn, data, length, timeoutSeconds, log);
}

int WindowsAtaViaCSMIDevicePathImpl::DoScsiCommand(ScsiCommandBlock& command, bool dataIn, void* data,
                                                   uint32_t length, uint32_t timeoutSeconds, LogCallback log) {
  return ScsiCommandThrough(DiskPath(), command, dataIn, data, length, timeoutSeconds, log);
}

int WindowsAtaViaCSMIDevicePathImpl::GetBlockDevices(std::list<BlockDeviceInfo>& out, LogCallback log) {
  std::list<ChildDiskInfo> children;
  const int status = WindowsHelpers::EnumerateChildDisks(static_cast<DEVINST>(GetDevInst()), children, log);
  if (status == STATUS_SUCCESS) {
    for (const ChildDiskInfo& child : children) {
      auto set = std::find_if(raidSets_.begin(), raidSets_.end(),
                              [&](const RaidSetInfo& s) { return s.number == child.deviceNumber; });
      // Child disks that belong to none of the known RAID sets are left out.
      if (set == raidSets_.end()) continue;
      BlockDeviceInfo b;
      b.path = child.interfacePath;
      b.osDeviceName = child.alias;
      b.diskNumber = child.deviceNumber;
      for (uint64_t member : set->members) b.namespaceIds.push_back(IdOfAddress(member));
      // Member drives of one array would each report the same disk, so a caller collecting into
      // one list gets it once.
      const bool known = std::any_of(out.begin(), out.end(), [&](const BlockDeviceInfo& o) { return o.SameDisk(b); });
      if (!known) out.push_back(b);
    }
  }
  // The logged count covers the whole list, including entries the caller had in it before.
  log(LOG_LEVEL_DEBUG, "CSMI::GetBlockDevices() found %d disks (status:%d)\n", static_cast<int>(out.size()), status);
  return status;
}


}  // namespace qel::zazorucore
