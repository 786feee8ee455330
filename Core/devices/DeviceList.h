#pragma once
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>

#include "device/Device.h"
#include "device/MutableDevice.h"

namespace qel::trestan {

class DeviceImpl;
class GlobalSettings;

// The drives the application knows, one handle each, in order of arrival, and which of
// them are announced to the rest of the application. A drive is identified by its unique
// id (exact comparison). Changed only on the hotplug thread, under the active list's
// lock; read elsewhere through copies.
class DeviceList : public QObject {
  Q_OBJECT

 public:
  explicit DeviceList(GlobalSettings* settings, QObject* parent = nullptr);

  // Appends a drive not listed yet and announces it when it passes the rule below.
  void add(const MutableDevice& device);
  // Takes the drive with that unique id off the list; its removal is announced only when
  // its arrival was.
  void remove(const QString& uniqueId);
  // Copies of the list taken under the lock (the handles share the drive objects).
  QList<MutableDevice> list() const;
  QList<MutableDevice> devices() const;

  // A drive the application shows: one of the maker's, or any drive when drives of other
  // makers are switched on.
  static bool isShown(const DeviceImpl& device, bool thirdPartyDevices);
  // A shown drive is announced unless the "mvsas" driver serves it; the maker's drives
  // must also be of one of the supported models.
  static bool isAnnounced(const DeviceImpl& device, bool thirdPartyDevices);

  // Any thread: whether other makers' drives are listed (the setting; off without settings).
  bool thirdPartyDevices() const;
  // Any thread: the settings go before this list does (a list kept for a call still under
  // way); the list then reads their defaults.
  void forgetSettings();

 signals:
  void deviceAdded(qel::trestan::Device device);
  void deviceRemoved(qel::trestan::Device device);

 private:
  int indexOf(const QString& uniqueId) const;  // the caller holds m_mutex

  GlobalSettings* m_settings;  // under m_settingsMutex
  mutable QMutex m_settingsMutex;
  QList<MutableDevice> m_devices;
  QSet<QString> m_announced;  // unique ids of the announced entries
  mutable QMutex m_mutex;
};

}  // namespace qel::trestan
