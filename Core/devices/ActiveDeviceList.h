#pragma once
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "app/ThreadRelay.h"
#include "device/Device.h"
#include "device/MutableDevice.h"
#include "device/Volume.h"
#include "devices/AllVolumesList.h"
#include "devices/DeviceList.h"
#include "devices/MyHotplugListener.h"

namespace qel::trestan {

class GlobalSettings;

// The application's live model of the drives and volumes on the machine. Lives on the
// GUI thread; registerHotplug (from the initial scan) registers its listener and starts
// the device layer's hotplug thread, on which every slot runs from then on. What it tells
// the rest of the application it emits on the GUI thread: what the hotplug and worker
// threads have to tell crosses through a relay that ThreadSanitizer sees, one call per
// signal, in the order they were raised.
//
// Locking: the mutex makes each change of the device and volume lists one step for the
// snapshot readers (devices, mutableDevices) on other threads; it is taken before the
// lists' own locks and never held while a drive is talked to, so a snapshot never waits
// for a slow drive. The lists change only on the hotplug thread, so that thread may read
// them without it.
class ActiveDeviceList : public QObject {
  Q_OBJECT

 public:
  ActiveDeviceList(GlobalSettings* settings, QObject* parent = nullptr);
  // Removes the listener from the device layer first: no call arrives after that.
  ~ActiveDeviceList() override;

  // GUI thread, before the list goes: takes the listener from the device layer, which
  // stops the hotplug thread with the last one. False when the thread is still inside a
  // call to the listener after the wait (stuck in a drive): that call returns through
  // this list, which must then outlive it.
  bool releaseHotplug();
  // The settings go before this list does (a list kept for a call still under way); the
  // list then reads their defaults.
  void forgetSettings();

  // Worker thread. Starts the progress display, then registers the listener and starts
  // the hotplug thread, which reports what is present and then the end of its scan.
  void registerHotplug();
  // Hotplug thread, once: gives every shown drive its volumes, then ends the progress.
  void onInitialScanFinished();
  // Hotplug thread: every shown drive recomputes its volumes from the machine's list.
  void updateDeviceVolumes();

  // Snapshot copies, from any thread.
  QList<MutableDevice> devices() const;
  QList<MutableDevice> mutableDevices() const;

  // The listener the device layer calls (for tests that play the device layer).
  MyHotplugListener& listener() { return *m_listener; }
  bool initialScanComplete() const { return m_initialScanComplete.load(); }

 public slots:
  void deviceAdded(qel::trestan::MutableDevice device);
  void deviceRemoved(QString uniqueId);
  void deviceChanged(QString uniqueId);
  void namespaceAdded(QString uniqueId, QString storageDeviceId, uint32_t nsid);
  void namespaceRemoved(QString uniqueId, QString storageDeviceId, uint32_t nsid);
  void volumeAdded(qel::trestan::Volume volume);
  void volumeRemoved(QString devicePath);
  void volumeChanged(qel::trestan::Volume volume);

 signals:
  void InitialScanFinished();
  void storageDeviceAdded(qel::trestan::Device device);
  void storageDeviceRemoved(qel::trestan::Device deviceId);
  void storageDeviceUpdated(qel::trestan::Device device);
  void deviceVolumesUpdated(qel::trestan::Device device);
  void startProgress(QString operation);
  void updateProgress(int percent);
  void stopProgress();

 private:
  bool thirdPartyDevices() const;
  void namespaceChanged(const QString& storageDeviceId);
  // Runs emitIt on this list's thread: at once when called there, else through the relay.
  void tell(std::function<void()> emitIt);

  ThreadRelay* m_relay;  // a child: lives on this list's thread and moves with it
  DeviceList m_deviceList;
  AllVolumesList m_volumeList;
  // Held by pointer: when the hotplug thread is stuck inside a call to it at the end, the
  // listener is left to that call instead of being destroyed under it.
  std::unique_ptr<MyHotplugListener> m_listener = std::make_unique<MyHotplugListener>();
  mutable QMutex m_mutex;
  std::atomic<bool> m_initialScanComplete{false};
  std::atomic<int> m_scanProgress{0};
};

}  // namespace qel::trestan
