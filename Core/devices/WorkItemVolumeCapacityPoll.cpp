#include "devices/WorkItemVolumeCapacityPoll.h"

#include "device/DeviceImpl.h"

namespace qel::trestan {

void WorkItemVolumeCapacityPoll::doWork() {
  for (const MutableDevice& device : devices()) {
    if (device.isNull() || !device->isSupported()) continue;
    // A failed read leaves the numbers it could not read; the drive is reported anyway.
    device->refreshVolumeCapacities();
    emit volumesCapacitiesUpdated(Device(device), false);
  }
}

}  // namespace qel::trestan
