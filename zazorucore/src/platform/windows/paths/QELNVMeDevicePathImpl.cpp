/*
 * Adapts the NVMe path to the maker's driver: admin commands go to the adapter's interface path,
 * while SCSI commands go to a child disk looked up at the time of the call.
 */
#include "paths/QELNVMeDevicePathImpl.h"

#include "paths/PlatformPathWriter.h"
#include "common/Status.h"
#include "discovery/WindowsHelpersDeviceTree.h"

namespace qel::zazorucore {

// kTag here is this class's "QELNVMe", which hides the base's tag. Passing the finished text keeps
// the base from building an "MSNVMe" path.
QELNVMeDevicePathImpl::QELNVMeDevicePathImpl(int devInst, const std::string& interfacePath, const std::string& osPath)
    : NVMeDevicePathImpl(devInst, interfacePath, osPath, kNoDisk, ACCESS_NVME_MINIPORT,
                         PlatformPathWriter(kTag).Add(devInst).Add(interfacePath).Add(osPath).Add(kNoDisk).Text()) {}

// The direction flag is not forwarded.
int QELNVMeDevicePathImpl::DoNvmeAdminCommand(NvmeCommand& command, bool, void* data, uint32_t length,
                                              uint32_t timeoutSeconds, LogCallback log) {
  return NvmeAdminCommandThrough(GetInterfacePath(), command, data, length, timeoutSeconds, log);
}

int QELNVMeDevicePathImpl::DoScsiCommand(ScsiCommandBlock& command, bool dataIn, void* data, uint32_t length,
                                         uint32_t timeoutSeconds, LogCallback log) {
  std::list<ChildDiskInfo> children;
  const int status = WindowsHelpers::EnumerateChildDisks(static_cast<DEVINST>(GetDevInst()), children, log);
  if (status != STATUS_SUCCESS) return status;
  // Must come before children.front(), which is undefined on an empty list.
  if (children.empty()) return STATUS_NAMESPACE_NOT_VISIBLE;
  // The stored disk is just kNoDisk, so the first enumerated child takes the command.
  return ScsiCommandThrough(children.front().interfacePath, command, dataIn, data, length, timeoutSeconds, log);
}

}  // namespace qel::zazorucore
