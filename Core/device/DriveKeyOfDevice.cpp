/*
 * Keeps the overload that needs the drive object's full definition apart.
 */
#include "device/Device.h"
#include "device/DeviceImpl.h"
#include "device/DriveKey.h"

namespace qel::trestan {

QString DriveKey::of(const Device& device) { return of(device->model(), device->serialNumber()); }

}  // namespace qel::trestan
