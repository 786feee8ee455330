/*
 * Serves an NVMe drive through two device files. The base class gets the SCSI port path as its
 * interface path, so inherited operations such as DoScsiCommand go there, while namespaces, block
 * devices and NVMe admin commands use the drive path. The drive path is also the last part of the
 * platform path text.
 */
#include "paths/WindowsDevicePath_NVMeOverRST.h"

#include "system/OpenDeviceHandle.h"
#include "paths/PlatformPathWriter.h"
#include "system/ScopedHandle.h"
#include "common/Status.h"
#include "passthrough/WindowsHelpersNvme.h"

namespace qel::zazorucore {

WindowsDevicePath_NVMeOverRST::WindowsDevicePath_NVMeOverRST(int devInst, const std::string& scsiPortPath,
                                                             const std::string& osPath, const std::string& drivePath)
    : WindowsDevicePathImpl(devInst, scsiPortPath, osPath,
                            PlatformPathWriter(kTag).Add(devInst).Add(scsiPortPath).Add(osPath).Add(drivePath).Text(),
                            PROTOCOL_NVME, ACCESS_NVME_MINIPORT),
      scsiPortPath_(scsiPortPath),
      drivePath_(drivePath) {}

int WindowsDevicePath_NVMeOverRST::GetNamespaces(std::list<NamespaceInfo>& out, LogCallback log) {
  // Collected apart from the caller's list so that the log covers only new entries; the splice
  // then appends them after whatever the caller already had.
  std::list<NamespaceInfo> found;
  NamespacesOfDisk(drivePath_, found, log);
  for (const NamespaceInfo& ns : found)
    log(LOG_LEVEL_DEBUG, "WindowsDevicePath_NVMeOverRST::GetNamespaces assigning unique id %s", ns.uniqueId.c_str());
  log(LOG_LEVEL_DEBUG, "WindowsDevicePath_NVMeOverRST::GetNamespaces status %d size %d", STATUS_SUCCESS,
      static_cast<int>(found.size()));
  out.splice(out.end(), found);
  return STATUS_SUCCESS;
}

int WindowsDevicePath_NVMeOverRST::GetBlockDevices(std::list<BlockDeviceInfo>& out, LogCallback log) {
  std::list<BlockDeviceInfo> found;
  const int status = BlockDevicesOfDisk(drivePath_, found, log);
  log(LOG_LEVEL_DEBUG, "WindowsDevicePath_NVMeOverRST::GetBlockDevices status %d size %d", status,
      static_cast<int>(found.size()));
  for (const BlockDeviceInfo& b : found)
    log(LOG_LEVEL_DEBUG, "%s path: %s dn %d", "GetBlockDevices", b.path.c_str(), b.diskNumber);
  out.splice(out.end(), found);
  // Unlike GetNamespaces, this passes on the failure to open the drive.
  return status;
}

int WindowsDevicePath_NVMeOverRST::GetDriverNameAndVersion(std::string& name, std::string& version, LogCallback) {
  // The device instance here is the adapter itself, so no parent is looked up and the atapi rule
  // is off.
  return DriverOfAdapter(static_cast<DEVINST>(GetDevInst()), false, name, version);
}

int WindowsDevicePath_NVMeOverRST::DoNvmeAdminCommand(NvmeCommand& command, bool dataIn, void* data, uint32_t length,
                                                      uint32_t timeoutSeconds, LogCallback log) {
  ScopedHandle disk(OpenDeviceHandle(drivePath_.c_str(), log));
  // Reports an unopened drive as STATUS_UNSPECIFIED, where the base class's NVMe route returns
  // STATUS_COULD_NOT_CONNECT.
  if (!disk.IsValid()) return STATUS_UNSPECIFIED;
  return DoNVMeViaRST(disk.Get(), command, dataIn, data, length, timeoutSeconds, log);
}

}  // namespace qel::zazorucore
