/*
 * Carries out polls, loads and dismissals by calling the drives or AlertsStore and then emitting
 * signals; the store's results are not passed on, so its signals tell that a step ended, not that
 * it succeeded.
 */
#include "alerts/AlertWorkItems.h"

#include "alerts/AlertsStore.h"
#include "device/DeviceImpl.h"
#include "device/MutableDevice.h"
#include "device/DriveKey.h"

namespace qel::trestan {

void WorkItemPollSmartAll::doWork() {
  for (const Device& device : m_devices) {
    if (!device->isSupported()) continue;
    // Read before the refresh overwrites them: 41 before and 43 after emits temperatureUpdated
    // with 43, while an unchanged 41 emits no temperature signal.
    const int temperature = device->temperature();
    const int lifeLeft = device->lifeLeft();
    // The drive object is shared: its cached values are refreshed in place.
    MutableDevice(device)->refreshSmart();
    emit attributesUpdated(device);
    if (device->temperature() != temperature) emit temperatureUpdated(device, device->temperature());
    if (device->lifeLeft() != lifeLeft) emit lifeLeftUpdated(device, device->lifeLeft());
  }
}

QStringList WorkItemLoadAlerts::presentKeys(const QList<Device>& devices) {
  QStringList keys;
  for (const Device& device : devices)
    if (device->isSupported()) keys << DriveKey::of(device);
  return keys;
}

void WorkItemLoadAlerts::doWork() {
  m_store.loadAlerts(presentKeys(m_devices));
  emit alertsLoaded();
}

void WorkItemDismissAlert::doWork() {
  m_store.dismissAlert(m_alert);
  emit alertDismissed();
}

}  // namespace qel::trestan
