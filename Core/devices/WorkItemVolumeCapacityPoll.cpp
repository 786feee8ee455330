#include "devices/WorkItemVolumeCapacityPoll.h"

#include "device/DeviceImpl.h"

namespace qel::trestan {

void WorkItemVolumeCapacityPoll::doWork() {
  for (const Device& device : devices()) {
    if (!device.data() || !device->isSupported()) continue;
    // A failed read leaves the numbers it could not read; the drive is reported anyway.
    MutableDevice(device)->refreshVolumeCapacities();
    emit volumesCapacitiesUpdated(device, false);
  }
}

}  // namespace qel::trestan
