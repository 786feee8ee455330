/*
 * Serves an NVMe drive through its storage adapter: namespaces and block devices come from a new
 * enumeration of the adapter's child disks on each call, while SCSI commands go to the disk path
 * fixed at construction. Both lists cite a child's interface path as the namespace id, so a block
 * device can be matched to its namespace by comparing text.
 */
#include "paths/NVMeDevicePathImpl.h"

#include "paths/PlatformPathWriter.h"
#include "common/Status.h"
#include "discovery/WindowsHelpersDeviceTree.h"

namespace qel::zazorucore {
namespace {

std::string MsNvmePlatformPath(int devInst, const std::string& interfacePath, const std::string& osPath,
                               const std::string& diskPath) {
  return PlatformPathWriter(NVMeDevicePathImpl::kTag).Add(devInst).Add(interfacePath).Add(osPath).Add(diskPath).Text();
}

}  // namespace

// An empty `platformPath` selects the "MSNVMe" text. A subclass hands in text under its own tag,
// so that Platform::GetPath rebuilds the subclass and not this class.
NVMeDevicePathImpl::NVMeDevicePathImpl(int devInst, const std::string& interfacePath, const std::string& osPath,
                                       const std::string& diskPath, int accessType, const std::string& platformPath)
    : WindowsDevicePath_TalkToScsiController(
          devInst, interfacePath, osPath,
          platformPath.empty() ? MsNvmePlatformPath(devInst, interfacePath, osPath, diskPath) : platformPath,
          PROTOCOL_NVME, accessType, diskPath) {}

int NVMeDevicePathImpl::GetDriverNameAndVersion(std::string& name, std::string& version, LogCallback) {
  return DriverOfAdapter(static_cast<DEVINST>(GetDevInst()), false, name, version);
}

int NVMeDevicePathImpl::DoScsiCommand(ScsiCommandBlock& command, bool dataIn, void* data, uint32_t length,
                                      uint32_t timeoutSeconds, LogCallback log) {
  return ScsiCommandThrough(DiskPath(), command, dataIn, data, length, timeoutSeconds, log);
}

// Appends to `out` without clearing it; a failed enumeration leaves the list as it was.
int NVMeDevicePathImpl::GetNamespaces(std::list<NamespaceInfo>& out, LogCallback log) {
  std::list<ChildDiskInfo> children;
  const int status = WindowsHelpers::EnumerateChildDisks(static_cast<DEVINST>(GetDevInst()), children, log);
  if (status != STATUS_SUCCESS) return status;
  for (const ChildDiskInfo& c : children) {
    NamespaceInfo ns;
    // A child nsid of -1 becomes 0xFFFFFFFF here, the all-ones value NamespaceInfo uses for
    // unknown.
    ns.nsid = static_cast<uint32_t>(c.nsid);
    ns.uniqueId = c.interfacePath;
    ns.interfacePath = c.interfacePath;
    ns.osDeviceName = c.alias;
    ns.diskNumber = c.deviceNumber;
    out.push_back(ns);
  }
  return STATUS_SUCCESS;
}

int NVMeDevicePathImpl::GetBlockDevices(std::list<BlockDeviceInfo>& out, LogCallback log) {
  std::list<ChildDiskInfo> children;
  const int status = WindowsHelpers::EnumerateChildDisks(static_cast<DEVINST>(GetDevInst()), children, log);
  // Unlike GetNamespaces, a failed status does not stop this loop: children listed despite the
  // failure are still appended, and the caller gets the status too.
  for (const ChildDiskInfo& c : children) {
    BlockDeviceInfo b;
    b.path = c.interfacePath;
    b.osDeviceName = c.alias;
    b.diskNumber = c.deviceNumber;
    b.namespaceIds.push_back(c.interfacePath);
    out.push_back(b);
  }
  return status;
}

}  // namespace qel::zazorucore
