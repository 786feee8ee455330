/*
 * Hotplug reports become changes to a list of drives and a list of volumes, and those changes
 * become signals for the rest of the application. A report arrives through the listener, its slot
 * updates one of the lists under m_mutex, and the drives' volumes are recomputed once the mutex is
 * free again. Signals go out through tell, which moves them to this object's own thread.
 * registerHotplug starts the flow; until onInitialScanFinished sets the completion flag, volumes
 * are collected but not yet given to drives.
 */
#include "devices/ActiveDeviceList.h"

#include <QMutexLocker>
#include <QThread>
#include <vector>

#include "app/CoreLog.h"
#include "app/LibraryLogCallbacks.h"
#include "app/LogStream.h"
#include "device/DeviceImpl.h"
#include "common/Status.h"
#include "hotplug/PlatformHotplug.h"

namespace qel::trestan {

ActiveDeviceList::ActiveDeviceList(GlobalSettings* settings, QObject* parent)
    : QObject(parent), m_relay(new ThreadRelay(this)), m_deviceList(settings) {
  qRegisterMetaType<Device>("Device");
  qRegisterMetaType<MutableDevice>("MutableDevice");
  qRegisterMetaType<Volume>("Volume");

  const auto direct = Qt::DirectConnection;
  connect(m_listener.get(), &MyHotplugListener::deviceAdded, this, &ActiveDeviceList::deviceAdded, direct);
  connect(m_listener.get(), &MyHotplugListener::deviceRemoved, this, &ActiveDeviceList::deviceRemoved, direct);
  connect(m_listener.get(), &MyHotplugListener::deviceChanged, this, &ActiveDeviceList::deviceChanged, direct);
  connect(m_listener.get(), &MyHotplugListener::namespaceAdded, this, &ActiveDeviceList::namespaceAdded, direct);
  connect(m_listener.get(), &MyHotplugListener::namespaceRemoved, this, &ActiveDeviceList::namespaceRemoved, direct);
  connect(m_listener.get(), &MyHotplugListener::volumeAdded, this, &ActiveDeviceList::volumeAdded, direct);
  connect(m_listener.get(), &MyHotplugListener::volumeRemoved, this, &ActiveDeviceList::volumeRemoved, direct);
  connect(m_listener.get(), &MyHotplugListener::volumeChanged, this, &ActiveDeviceList::volumeChanged, direct);
  connect(m_listener.get(), &MyHotplugListener::initialScanFinished, this, &ActiveDeviceList::onInitialScanFinished,
          direct);
  // The device list raises both of its signals with m_mutex and its own lock held. On the hotplug
  // thread tell posts instead of emitting, so a receiver that asks for devices() does not run
  // under those locks. The handle is captured by value and stays usable after the entry has left
  // the list.
  connect(
      &m_deviceList, &DeviceList::deviceAdded, this,
      [this](const Device& device) { tell([this, device] { emit storageDeviceAdded(device); }); }, direct);
  connect(
      &m_deviceList, &DeviceList::deviceRemoved, this,
      [this](const Device& device) { tell([this, device] { emit storageDeviceRemoved(device); }); }, direct);
}

ActiveDeviceList::~ActiveDeviceList() {
  if (zazorucore::Platform::RemoveHotplugListener(m_listener.get()) != zazorucore::STATUS_DRIVE_IN_USE) return;
  // The hotplug thread is stuck in a drive inside a call to the listener: that call still
  // returns through it. It is cut off from this list and left to the call, for good (the
  // process is ending, or the next list makes a listener and a thread of its own).
  LogStream(0) << "The device list ends while the hotplug thread is stuck in a drive; its listener is left to it\n";
  // Cut off before the members go, so that a late signal from the stuck call finds no slot here.
  // Moving the pointer out then keeps this destructor from deleting the listener.
  m_listener->disconnect(this);
  static auto* leftToStuckCalls = new std::vector<std::unique_ptr<MyHotplugListener>>;  // never freed under a call
  leftToStuckCalls->push_back(std::move(m_listener));
}

void ActiveDeviceList::tell(std::function<void()> emitIt) {
  // thread() is asked on each call, so the choice stays right after the list has been moved to
  // another thread.
  if (QThread::currentThread() == thread())
    emitIt();
  else
    m_relay->post(std::move(emitIt));
}

bool ActiveDeviceList::thirdPartyDevices() const { return m_deviceList.thirdPartyDevices(); }

bool ActiveDeviceList::releaseHotplug() {
  return zazorucore::Platform::RemoveHotplugListener(m_listener.get()) != zazorucore::STATUS_DRIVE_IN_USE;
}

void ActiveDeviceList::forgetSettings() { m_deviceList.forgetSettings(); }

void ActiveDeviceList::registerHotplug() {
  m_scanProgress = 0;
  // Before the hotplug thread can report anything: the display is started before the
  // first drive's progress and stopped by the end of the scan, never the other way round.
  tell([this] { emit startProgress(QString()); });
  // The listener is added before the thread starts, so the first drive found already has a
  // receiver. A failure of either call is logged and not reported to the caller.
  const int added = zazorucore::Platform::AddHotplugListener(m_listener.get(), corelibLogCallback);
  if (added != 0) LogStream(1) << "Failed to register for hotplug notifications, status:" << added << "\n";
  const int started = zazorucore::Platform::StartHotplugThread(corelibLogCallback);
  LogStream(3) << "HP thread kicked (status:" << started << "), back to app\n";
}

// A drive whose unique id is already listed leaves the list as it was, but the volume update and
// the progress step still run.
void ActiveDeviceList::deviceAdded(MutableDevice device) {
  if (device.isNull()) return;
  {
    QMutexLocker guard(&m_mutex);
    m_deviceList.add(device);
  }
  if (const auto logger = coreLogger()) {
    logger->debug("deviceAdded() with Serial Number {0}", device->serialNumber().toStdString());
  }
  updateDeviceVolumes();
  if (!m_initialScanComplete) {
    // The bar moves by 15 for each report and wraps before 100: 15, 30 and so on to 90, then 105
    // is too far and becomes 15 again.
    int progress = m_scanProgress + 15;
    if (progress >= 100) progress = 15;
    m_scanProgress = progress;
    tell([this, progress] { emit updateProgress(progress); });
  }
}

// The drive's volumes stay in the volume list until volumeRemoved names them.
void ActiveDeviceList::deviceRemoved(QString uniqueId) {
  // Logged from what the list knew of the drive: the drive itself is leaving.
  for (const MutableDevice& device : m_deviceList.devices()) {
    if (device->uniqueId() != uniqueId) continue;
    if (const auto logger = coreLogger()) logger->info("Removed device {0}", device->serialNumber().toStdString());
    break;
  }
  LogStream(2) << uniqueId << " removed\n";
  QMutexLocker guard(&m_mutex);
  m_deviceList.remove(uniqueId);
}

void ActiveDeviceList::deviceChanged(QString uniqueId) { LogStream(2) << "deviceChanged" << ": " << uniqueId << "\n"; }

void ActiveDeviceList::namespaceAdded(QString, QString storageDeviceId, uint32_t nsid) {
  LogStream(2) << "Namespace " << nsid << " added to " << storageDeviceId << "\n";
  namespaceChanged(storageDeviceId);
}

void ActiveDeviceList::namespaceRemoved(QString, QString storageDeviceId, uint32_t nsid) {
  LogStream(2) << "Namespace " << nsid << " removed from " << storageDeviceId << "\n";
  namespaceChanged(storageDeviceId);
}

// Walks a copy from devices(), so the mutex is free again while refreshNamespaces works on the
// drive. A result of zero or less ends the work for that drive, with neither a signal nor a volume
// update.
void ActiveDeviceList::namespaceChanged(const QString& storageDeviceId) {
  bool matched = false;
  for (const MutableDevice& device : devices()) {
    if (device->uniqueId() != storageDeviceId) continue;
    matched = true;
    if (device->refreshNamespaces() <= 0) continue;
    // Only drives the application was told of are reported as updated.
    if (DeviceList::isAnnounced(*device, thirdPartyDevices()))
      tell([this, updated = Device(device)] { emit storageDeviceUpdated(updated); });
    // Comes after storageDeviceUpdated was handed to tell, so a deviceVolumesUpdated raised here
    // follows it.
    updateDeviceVolumes();
  }
  if (!matched) LogStream(1) << "unknown: " << storageDeviceId << "\n";
}

void ActiveDeviceList::volumeAdded(Volume volume) {
  LogStream(2) << "Volume " << volume.volumeName() << " added\n";
  // A volume without a mount path is not listed by this slot; it can still enter through
  // volumeChanged, which has no such check.
  if (volume.mountPath().isEmpty()) return;
  {
    QMutexLocker guard(&m_mutex);
    m_volumeList.addDeviceVolumes(volume);
  }
  updateDeviceVolumes();
}

// A listed volume that has lost its mount path must still replace its old entry, or the drives
// would go on being matched against the stale one.
void ActiveDeviceList::volumeChanged(Volume volume) {
  LogStream(2) << "Volume " << volume.volumeName() << " changed\n";
  {
    QMutexLocker guard(&m_mutex);
    m_volumeList.addDeviceVolumes(volume);
  }
  updateDeviceVolumes();
}

// The argument is compared with volume names, the identity the volume list goes by.
void ActiveDeviceList::volumeRemoved(QString devicePath) {
  LogStream(2) << "Volume " << devicePath << " removed\n";
  {
    QMutexLocker guard(&m_mutex);
    m_volumeList.removeVolume(devicePath);
  }
  updateDeviceVolumes();
}

void ActiveDeviceList::updateDeviceVolumes() {
  // The calls made while the scan runs end here; onInitialScanFinished then maps everything
  // gathered so far in one pass.
  if (!m_initialScanComplete) return;
  const QList<MutableDevice> drives = m_deviceList.devices();
  const QList<Volume> volumes = m_volumeList.volumeList();
  const bool thirdParty = thirdPartyDevices();
  for (const MutableDevice& device : drives) {
    if (!DeviceList::isShown(*device, thirdParty)) continue;
    // Zero or less raises no signal. A drive that is shown but not announced, such as one on the
    // "mvsas" driver, still has its volumes refreshed.
    if (device->refreshVolumes(volumes) <= 0) continue;
    LogStream(3) << "Volumes updated on " << device->diskNumbers() << "\n";
    if (DeviceList::isAnnounced(*device, thirdParty))
      tell([this, updated = Device(device)] { emit deviceVolumesUpdated(updated); });
  }
}

void ActiveDeviceList::onInitialScanFinished() {
  // Set first, because updateDeviceVolumes returns at once while the flag is false and the initial
  // map would be skipped.
  m_initialScanComplete = true;
  LogStream(2) << "Starting initial volume map\n";
  updateDeviceVolumes();
  LogStream(2) << "Initial volume map done\n";
  // Handed over after the map's own signals, so receivers hear of the drives' volumes before
  // InitialScanFinished.
  tell([this] {
    emit stopProgress();
    emit InitialScanFinished();
  });
}

QList<MutableDevice> ActiveDeviceList::devices() const {
  QMutexLocker guard(&m_mutex);
  return m_deviceList.devices();
}

// Gives the same copy as devices(), since the device list's list() forwards to its devices().
QList<MutableDevice> ActiveDeviceList::mutableDevices() const {
  QMutexLocker guard(&m_mutex);
  return m_deviceList.list();
}

}  // namespace qel::trestan
