/*
 * Copies three values from a drive object into a plain struct of strings.
 */
#include "security/TcgDrive.h"

#include "device/DeviceImpl.h"

namespace qel::trestan {

TcgDrive TcgDrive::of(const Device& device) {
  return TcgDrive{QString::fromUtf8(device->osPath()), device->serialNumber(), device->uniqueId()};
}

}  // namespace qel::trestan
