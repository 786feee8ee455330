/*
 * Composes the platform path text of a disk from tag, device instance, interface path and OS path,
 * in that order, and passes it with the plain fields to the base constructor.
 */
#include "paths/WindowsDiskDevicePathImpl.h"

#include "paths/PlatformPathWriter.h"

namespace qel::zazorucore {

WindowsDiskDevicePathImpl::WindowsDiskDevicePathImpl(const char* tag, int devInst, const std::string& interfacePath,
                                                     const std::string& osPath, int protocol, int accessType)
    : WindowsDevicePathImpl(devInst, interfacePath, osPath,
                            PlatformPathWriter(tag).Add(devInst).Add(interfacePath).Add(osPath).Text(), protocol,
                            accessType) {}

}  // namespace qel::zazorucore
