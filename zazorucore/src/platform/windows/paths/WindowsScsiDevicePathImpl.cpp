/*
 * Fixes the tag, protocol and access type of a plain SCSI disk; its commands run through the
 * inherited methods.
 */
#include "paths/WindowsScsiDevicePathImpl.h"

namespace qel::zazorucore {

WindowsScsiDevicePathImpl::WindowsScsiDevicePathImpl(int devInst, const std::string& interfacePath,
                                                     const std::string& osPath)
    : WindowsDiskDevicePathImpl(kTag, devInst, interfacePath, osPath, PROTOCOL_SCSI, ACCESS_SCSI_PASS_THROUGH) {}

}  // namespace qel::zazorucore
