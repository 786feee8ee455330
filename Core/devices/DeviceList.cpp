/*
 * Holds the known drives and decides which of them the rest of the application hears about. On
 * arrival add applies the announcement rule once and notes the outcome in m_announced; on
 * departure remove reads that note instead of the rule. The settings pointer has a mutex of its
 * own, so forgetSettings need not wait for a list change.
 */
#include "devices/DeviceList.h"

#include <QMutexLocker>

#include "app/CoreLog.h"
#include "app/GlobalSettings.h"
#include "app/LogStream.h"
#include "device/DeviceImpl.h"

namespace qel::trestan {

DeviceList::DeviceList(GlobalSettings* settings, QObject* parent) : QObject(parent), m_settings(settings) {}

bool DeviceList::thirdPartyDevices() const {
  QMutexLocker guard(&m_settingsMutex);
  return m_settings && m_settings->supportThirdPartyDevices;
}

void DeviceList::forgetSettings() {
  QMutexLocker guard(&m_settingsMutex);
  m_settings = nullptr;
}

bool DeviceList::isShown(const DeviceImpl& device, bool thirdPartyDevices) {
  return device.isSupported() || thirdPartyDevices;
}

bool DeviceList::isAnnounced(const DeviceImpl& device, bool thirdPartyDevices) {
  if (device.driverName() == QLatin1String("mvsas")) return false;
  // The third-party switch has no say for a supported drive: one of an unlisted model is shown,
  // yet not announced.
  if (device.isSupported()) return GlobalSettings::isSupportedModel(device.model());
  return thirdPartyDevices;
}

int DeviceList::indexOf(const QString& uniqueId) const {
  for (int i = 0; i < m_devices.size(); ++i) {
    if (m_devices[i]->uniqueId() == uniqueId) return i;
  }
  return -1;
}

void DeviceList::add(const MutableDevice& device) {
  if (device.isNull()) return;
  const QString uniqueId = device->uniqueId();
  QMutexLocker guard(&m_mutex);
  // A second report of a listed id is dropped: the first handle stays and no signal is raised.
  if (indexOf(uniqueId) >= 0) return;
  m_devices.append(device);
  if (indexOf(uniqueId) < 0) LogStream(1) << "Failed to add " << device->diskNumbers() << " to list\n";
  const std::string serial = device->serialNumber().toStdString();
  if (const auto logger = coreLogger()) {
    logger->debug("uniqueId {0} ", uniqueId.toStdString());
    logger->debug("Added device {0} to device list", serial);
  }
  if (!isAnnounced(*device, thirdPartyDevices())) return;
  if (const auto logger = coreLogger()) logger->debug("Device {0} is supported", serial);
  // The setting may change while the drive is listed; this note keeps arrival and removal signals
  // in pairs.
  m_announced.insert(uniqueId);
  emit deviceAdded(Device(device));
}

void DeviceList::remove(const QString& uniqueId) {
  QMutexLocker guard(&m_mutex);
  const int index = indexOf(uniqueId);
  if (index < 0) return;
  // Emitted before removeAt, while the index still leads to the leaving drive.
  if (m_announced.remove(uniqueId)) emit deviceRemoved(Device(m_devices[index]));
  m_devices.removeAt(index);
}

QList<MutableDevice> DeviceList::list() const { return devices(); }

QList<MutableDevice> DeviceList::devices() const {
  QMutexLocker guard(&m_mutex);
  return m_devices;
}

}  // namespace qel::trestan
