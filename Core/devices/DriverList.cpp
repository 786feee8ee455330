/*
 * Keeps one record per vendor driver name and renews its version as further drives are added.
 */
#include "devices/DriverList.h"

#include <QMutexLocker>
#include <optional>

#include "device/Device.h"
#include "device/DeviceImpl.h"

namespace qel::trestan {

void DriverList::addDevice(const Device& device) {
  const QString name = device->driverName();
  if (!Driver::isVendorDriver(name)) return;
  QMutexLocker guard(&m_mutex);
  Driver found;
  const QString version = device->driverVersion();
  // The lock is already held and QMutex is not recursive, so find must not take it again. What it
  // returns shares its record with the map entry, which is how setVersion reaches the stored
  // driver.
  if (find(name, found, true)) {
    found.setVersion(version);
  } else {
    m_drivers.insert(name, Driver(name, version, false));
  }
}

bool DriverList::find(const QString& name, Driver& out, bool callerHoldsLock) const {
  if (!Driver::isVendorDriver(name)) return false;
  std::optional<QMutexLocker<QMutex>> guard;
  if (!callerHoldsLock) guard.emplace(&m_mutex);
  const auto it = m_drivers.constFind(name);
  if (it == m_drivers.constEnd()) return false;
  out = it.value();
  return true;
}

}  // namespace qel::trestan
