#include "TrestanCore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMutexLocker>
#include <QTimer>
#include <cstdint>

#include "app/ApplicationProperties.h"
#include "app/CoreClock.h"
#include "app/CoreLog.h"
#include "app/ErrorCategories.h"
#include "app/LogStream.h"
#include "app/Logger.h"
#include "app/ProgressListener.h"
#include "app/WorkItem.h"
#include "app/WorkerThread.h"
#include "device/DeviceImpl.h"
#include "devices/ActiveDeviceList.h"
#include "devices/WorkItemInitialScan.h"
#include "devices/WorkItemVolumeCapacityPoll.h"
#include "os/RunAtStartupListener.h"
#include "os/WorkItemQueryRunAtStartup.h"
#include "os/WorkItemSetRunAtStartup.h"
#include "report/HostProperties.h"
#include "erase/WorkItemFormatNVM.h"
#include "erase/WorkItemOverwrite.h"
#include "erase/WorkItemSecureErase.h"
#include "erase/WorkItemSuspendResumeErase.h"
#include "security/TcgDrive.h"
#include "security/WorkItemRevertTCGPassword.h"
#include "security/WorkItemPassword.h"
#include "security/WorkItemQueryNVMePassword.h"
#include "security/WorkItemQueryTCGPassword.h"

namespace qel::trestan {

namespace {
constexpr int kOperationCancelled = 35;

// A work item's identity for the log: its address as a number (a pointer itself is not a
// value the log's format accepts in hexadecimal).
std::uintptr_t identity(const WorkItem* item) { return reinterpret_cast<std::uintptr_t>(item); }
}  // namespace

TrestanCore::TrestanCore(QObject* parent, std::unique_ptr<CoreClock> clock)
    : QObject(parent),
      m_workerThread(new WorkerThread(this)),
      m_activeDeviceList(new ActiveDeviceList(&m_settings, this)),
      m_clock(clock ? std::move(clock) : makeQtClock()) {
  qRegisterMetaType<ErrorCondition>("ErrorCondition");
  qRegisterMetaType<Device>("Device");
  qRegisterMetaType<MutableDevice>("MutableDevice");

  m_volumePollTimer = m_clock->makeTimer(false, [this] { volumeCapacityPoll(); });
  m_smartPollTimer = m_clock->makeTimer(false, [this] { doSmartPoll(); });
  m_updateCheckTimer = m_clock->makeTimer(false, [this] { checkForUpdates(); });
  m_firstUpdateCheck = m_clock->makeTimer(true, [this] { checkForUpdates(); });

  ActiveDeviceList* list = m_activeDeviceList;
  connect(list, &ActiveDeviceList::storageDeviceAdded, this, &TrestanCore::storageDeviceAdded);
  connect(list, &ActiveDeviceList::storageDeviceAdded, this, &TrestanCore::onStorageDeviceAdded);
  connect(list, &ActiveDeviceList::InitialScanFinished, this, &TrestanCore::initialScanFinished);
  connect(list, &ActiveDeviceList::storageDeviceRemoved, this, &TrestanCore::storageDeviceRemoved);
  connect(list, &ActiveDeviceList::storageDeviceRemoved, this, &TrestanCore::onStorageDeviceRemoved);
  connect(list, &ActiveDeviceList::storageDeviceUpdated, this, &TrestanCore::storageDeviceUpdated);
  connect(list, &ActiveDeviceList::deviceVolumesUpdated, this, &TrestanCore::volumeCapacityPoll);
  connect(list, &ActiveDeviceList::deviceVolumesUpdated, this, &TrestanCore::storageDeviceUpdated);
  connect(list, &ActiveDeviceList::startProgress, this, &TrestanCore::startProgress);
  connect(list, &ActiveDeviceList::updateProgress, this, &TrestanCore::updateProgress);
  connect(list, &ActiveDeviceList::stopProgress, this, &TrestanCore::stopProgress);
  connect(m_workerThread, &WorkerThread::finished, this, &TrestanCore::workerThreadFinished);
}

TrestanCore::~TrestanCore() {
  m_shuttingDown = true;
  stopTimers();
  // The queue first (it waits for the item it runs, which may use the device list), then
  // the device list, whose end stops the hotplug thread.
  m_workerThread->terminate();
  delete m_workerThread;
  delete m_activeDeviceList;
  const int ownThreads = m_runningThreadCount.load() - (m_started ? 1 : 0);
  if (ownThreads > 0) LogStream(0) << "TrestanCore destroyed while " << ownThreads << " work items still run\n";
}

void TrestanCore::setServices(Services services) { m_services = std::move(services); }

HostProperties& TrestanCore::hostInformation() {
  QMutexLocker guard(&m_hostInfoMutex);
  if (!m_hostInfo) m_hostInfo = std::make_unique<HostProperties>();
  return *m_hostInfo;
}

QList<MutableDevice> TrestanCore::snapshot() const { return m_activeDeviceList->devices(); }

void TrestanCore::startup() {
  if (m_shuttingDown) {
    LogStream(1) << "TrestanCore::startup() after shutdown has begun: not started\n";
    return;
  }
  if (m_started) return;
  m_started = true;

  m_settings.load();
  if (m_settings.logToConsole) Logger::setLogToConsole(true);
  if (m_settings.logVerbose()) Logger::setVerbose(true);

  ++m_runningThreadCount;
  m_workerThread->start();

  if (m_settings.firstRun && GlobalSettings::isInstalledInProgramFiles()) {
    // FirstRun stays set until the registration has succeeded, so a failed one is tried
    // again at the next start.
    auto* item = new WorkItemSetRunAtStartup(true);
    connect(item, &WorkItem::taskComplete, this, &TrestanCore::firstRunRegistered);
    enqueue(item);
  }

  const QString locale = appPropertyString(AppProperty::CURRENT_LOCALE_NAME);
  if (!locale.isEmpty() && m_services.setUpdateLanguage) m_services.setUpdateLanguage(locale);
  {
    LogStream log(2);
    log << "TrestanCore::startup:  property \"CURRENT_LOCALE_NAME\" ";
    if (locale.isEmpty()) log << "is empty";
    else log << locale;
    log << "\n";
  }

  auto* scan = new WorkItemInitialScan(m_activeDeviceList);
  connectToCore(scan, false);
  enqueue(scan);

  m_firstUpdateCheck->start(kFirstUpdateCheckMs);
}

void TrestanCore::firstRunRegistered(QString message, ErrorCondition error, QString) {
  if (!error.succeeded()) {
    LogStream(0) << "Registering the program to run at logon failed: " << message << " (" << error.message()
                 << "); it is tried again at the next start\n";
    return;
  }
  m_settings.clearFirstRun();
  m_settings.setRunInBackground(true);
  LogStream(2) << "Registered the program to run at logon\n";
}

// ---- running and relaying work items

bool TrestanCore::runWorkItem(WorkItem* item) {
  if (!item) return false;
  if (m_shuttingDown) {
    LogStream(1) << "Shutting down - work item not started\n";
    delete item;
    return false;
  }
  ++m_runningThreadCount;
  connect(item, &WorkItem::finished, this, &TrestanCore::workerThreadFinished);
  if (const auto logger = coreLogger()) logger->debug("Started work item {0:x}", identity(item));
  item->start();
  return true;
}

bool TrestanCore::enqueue(WorkItem* item) {
  if (!item) return false;
  if (m_shuttingDown) {
    LogStream(1) << "Shutting down - work item not queued\n";
    delete item;
    return false;
  }
  m_workerThread->enqueue(item);
  return true;
}

bool TrestanCore::connectProgressListener(WorkItem* item, ProgressListener* listener, bool background) {
  if (!item) return false;
  if (!listener) {
    LogStream(0) << "A work item was handed no listener: its result would reach no one\n";
    return false;
  }
  if (background) {
    connect(item, &WorkItem::started, this, &TrestanCore::backgroundTaskStarted);
    connect(item, &WorkItem::finished, this, &TrestanCore::backgroundTaskFinished);
  }
  connect(item, &WorkItem::startProgress, listener, &ProgressListener::startProgress);
  connect(item, &WorkItem::stopProgress, listener, &ProgressListener::stopProgress);
  connect(item, &WorkItem::updateProgress, listener, &ProgressListener::updateProgress);
  connect(item, &WorkItem::taskComplete, listener, &ProgressListener::taskComplete);
  connect(item, &WorkItem::setQappProperty, this, &TrestanCore::setQappProperty);
  return true;
}

void TrestanCore::connectToCore(WorkItem* item, bool background) {
  if (!item) return;
  if (background) {
    connect(item, &WorkItem::started, this, &TrestanCore::backgroundTaskStarted);
    connect(item, &WorkItem::finished, this, &TrestanCore::backgroundTaskFinished);
  }
  connect(item, &WorkItem::startProgress, this, &TrestanCore::startProgress);
  connect(item, &WorkItem::stopProgress, this, &TrestanCore::stopProgress);
  connect(item, &WorkItem::updateProgress, this, &TrestanCore::updateProgress);
  connect(item, &WorkItem::taskComplete, this, &TrestanCore::taskComplete);
  connect(item, &WorkItem::setQappProperty, this, &TrestanCore::setQappProperty);
}

QString TrestanCore::shuttingDownMessage() { return tr("Not started: the program is closing"); }

ErrorCondition TrestanCore::shuttingDownError() { return ErrorCondition(kOperationCancelled, TrestanCategory()); }

void TrestanCore::refuse(const char* request, ProgressListener* listener) {
  LogStream(1) << "Shutting down - " << request << " refused\n";
  if (listener) emit listener->taskComplete(shuttingDownMessage(), shuttingDownError(), QString());
  else emit taskComplete(shuttingDownMessage(), shuttingDownError(), QString());
}

// ---- timers

int TrestanCore::volumePollPeriod() const { return m_volumePollTimer->isActive() ? m_volumePollTimer->interval() : 0; }
int TrestanCore::smartPollPeriod() const { return m_smartPollTimer->isActive() ? m_smartPollTimer->interval() : 0; }
int TrestanCore::updateCheckPeriod() const {
  return m_updateCheckTimer->isActive() ? m_updateCheckTimer->interval() : 0;
}
bool TrestanCore::firstUpdateCheckArmed() const { return m_firstUpdateCheck->isActive(); }

void TrestanCore::stopTimers() {
  m_volumePollTimer->stop();
  m_smartPollTimer->stop();
  m_updateCheckTimer->stop();
  m_firstUpdateCheck->stop();
}

void TrestanCore::onMainWindowShow() {
  m_window = Window::Shown;
  if (m_shuttingDown) return;
  m_volumePollTimer->start(kVolumePollShownMs);
  m_updateCheckTimer->start(kUpdateCheckShownMs);
  if (m_smartTimerInitialised) m_smartPollTimer->start(kSmartPollShownMs);
}

void TrestanCore::onMainWindowHide() {
  m_window = Window::Hidden;
  if (m_shuttingDown) return;
  m_volumePollTimer->stop();
  m_updateCheckTimer->start(kUpdateCheckHiddenMs);
  if (m_smartTimerInitialised) m_smartPollTimer->start(kSmartPollHiddenMs);
}

void TrestanCore::updateServerStatus(bool) {
  // Before the window has been shown or hidden the periodic check has not begun; its
  // first show or hide starts it.
  if (m_shuttingDown || m_window == Window::Unknown) return;
  m_updateCheckTimer->start(m_window == Window::Hidden ? kUpdateCheckHiddenMs : kUpdateCheckShownMs);
}

void TrestanCore::initialiseSmartTimer() {
  m_smartTimerInitialised = true;
  if (m_shuttingDown) return;
  m_smartPollTimer->start(m_window == Window::Hidden ? kSmartPollHiddenMs : kSmartPollShownMs);
}

void TrestanCore::workerThreadFinished() {
  const int left = --m_runningThreadCount;
  if (left <= 0 && m_shutdownWait) m_shutdownWait->quit();
}

bool TrestanCore::onShutDown() {
  if (m_shutdownCallCount.fetch_add(1) != 0) {
    LogStream(3) << "TrestanCore::onShutDown() not first call\n";
    return m_shutdownComplete;
  }
  LogStream(3) << "TrestanCore::onShutDown() first call\n";
  m_shuttingDown = true;
  emit backgroundTaskStarted();
  stopTimers();
  m_workerThread->terminate();

  if (m_runningThreadCount.load() > 0) {
    QEventLoop wait;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &wait, &QEventLoop::quit);
    limit.start(static_cast<int>(m_shutdownLimit.count()));
    m_shutdownWait = &wait;
    wait.exec();
    m_shutdownWait = nullptr;
  }
  const int left = m_runningThreadCount.load();
  m_shutdownComplete = left <= 0;
  if (!m_shutdownComplete)
    LogStream(0) << "TrestanCore::onShutDown() gave up after " << static_cast<long long>(m_shutdownLimit.count())
                 << " ms: " << left << " threads still run\n";
  emit backgroundTaskFinished();
  return m_shutdownComplete;
}

// ---- device model

void TrestanCore::onStorageDeviceAdded(Device device) {
  m_driverList.addDevice(device);
}

void TrestanCore::onStorageDeviceRemoved(Device device) {
  if (!m_updatingDriverName.isEmpty()) deviceRemovedDriverWorkItem(device);
}

void TrestanCore::deviceRemovedDriverWorkItem(Device device) {
  if (device->driverName() != m_updatingDriverName) return;
  emit setDeviceRemovedFlag();
  emit deviceRemovedAfterUpdate();
  m_updatingDriverName.clear();
}

void TrestanCore::volumeCapacityPoll() {
  if (m_shuttingDown) {
    LogStream(3) << "Shutting down - volume poll not queued\n";
    return;
  }
  auto* item = new WorkItemVolumeCapacityPoll(snapshot());
  connect(item, &WorkItemVolumeCapacityPoll::volumesCapacitiesUpdated, this, &TrestanCore::volumesCapacitiesUpdated);
  enqueue(item);
}

void TrestanCore::doSmartPoll() {
  if (m_shuttingDown) {
    LogStream(3) << "Shutting down - SMART poll not queued\n";
    return;
  }
  if (!m_services.makeSmartPoll) {
    LogStream(3) << "SMART poll: no poll is available\n";
    return;
  }
  enqueue(m_services.makeSmartPoll(*this));
}

void TrestanCore::immediateSmartPoll(Device) { doSmartPoll(); }

void TrestanCore::checkForUpdates() {
  if (m_shuttingDown) {
    LogStream(3) << "Shutting down - update check not queued\n";
    return;
  }
  if (!m_services.makeUpdateCheck) {
    LogStream(3) << "Update check: no update client is available\n";
    return;
  }
  enqueue(m_services.makeUpdateCheck(*this));
}

// ---- settings and logging

void TrestanCore::enableLogFile(bool enable) {
  Logger::enableLogToFile(enable);
  logDebug("Logfile %sabled", enable ? "en" : "dis");
}

void TrestanCore::logVerbose(bool enable) {
  Logger::setVerbose(enable);
  m_settings.setLogVerbose(enable);
}

void TrestanCore::runAlways(bool set) { m_settings.setRunInBackground(set); }

void TrestanCore::setLocaleName(QString localeName) { m_settings.setLocaleName(localeName); }

void TrestanCore::setNotifications(bool enableSystemEvents, bool enableAvailableUpdates, bool enableHealth,
                                   bool enableReliability, bool suppressUnsafePowerLoss, bool enableTemperature) {
  m_settings.notificationSettings()->set(enableSystemEvents, enableAvailableUpdates, enableHealth, enableReliability,
                                         suppressUnsafePowerLoss, enableTemperature);
}

bool TrestanCore::isSSDPellMonitoringEnabled() { return m_settings.notificationSettings()->systemEvents; }

// ---- run at logon

void TrestanCore::runAtStartup(bool enable, ProgressListener& listener) {
  if (m_shuttingDown) return refuse("runAtStartup", &listener);
  auto* item = new WorkItemSetRunAtStartup(enable);
  if (!connectProgressListener(item, &listener, true)) {
    delete item;
    return;
  }
  runWorkItem(item);
}

void TrestanCore::queryRunAtStartup(RunAtStartupListener& listener) {
  if (m_shuttingDown) return refuse("queryRunAtStartup", &listener);
  auto* item = new WorkItemQueryRunAtStartup;
  if (!connectProgressListener(item, &listener, false)) {
    delete item;
    return;
  }
  connect(item, &WorkItemQueryRunAtStartup::result, &listener, &RunAtStartupListener::queryResult);
  runWorkItem(item);
}

// ---- security state of the drives

MutableDevice TrestanCore::listed(const Device& device) const {
  for (const MutableDevice& candidate : m_activeDeviceList->mutableDevices())
    if (Device(candidate) == device) return candidate;
  return MutableDevice();
}

void TrestanCore::requestSecurityData(Device device) {
  if (m_shuttingDown) return;
  const MutableDevice drive = listed(device);
  if (!drive) return;
  if (const auto logger = coreLogger())
    logger->debug("Request security data for device {0}", device->serialNumber().toStdString());
  auto* item = new WorkItemPassword(drive, false, QString(), QString(), false);
  connect(item, &WorkItemPassword::SecurityData, this, &TrestanCore::updateSecurityData);
  connect(item, &WorkItemPassword::SecurityError, this, &TrestanCore::securityError);
  runWorkItem(item);
}

void TrestanCore::requestTCGSecurityData(Device device) {
  if (m_shuttingDown) return;
  if (!listed(device)) return;
  auto* item = new WorkItemQueryTCGPassword(
      TcgDrive{QString::fromUtf8(device->osPath()), device->serialNumber(), device->uniqueId()});
  connect(item, &WorkItemQueryTCGPassword::queryComplete, this,
          [this, device](ushort state, TcgDrive) { emit updateTCGSecurityData(state, device); });
  runWorkItem(item);
}

void TrestanCore::requestNVMeSecurityData(Device device) {
  if (m_shuttingDown) return;
  const MutableDevice drive = listed(device);
  if (!drive) return;
  auto* item = new WorkItemQueryNVMePassword(drive);
  connect(item, &WorkItemQueryNVMePassword::queryComplete, this, &TrestanCore::updateNVMeSecurityData);
  runWorkItem(item);
}

// ---- erase and format

void TrestanCore::secureErase(Device device, ProgressListener* progressListener) {
  if (m_shuttingDown) return refuse("secureErase", progressListener);
  auto* item = new WorkItemSecureErase(MutableDevice(device));
  if (!connectProgressListener(item, progressListener, false)) {
    delete item;
    return;
  }
  runWorkItem(item);
}

void TrestanCore::overwriteMedia(Device device, ProgressListener* progressListener, WorkItemControl& workItemControl) {
  if (m_shuttingDown) return refuse("overwriteMedia", progressListener);
  auto* item = new WorkItemOverwrite(MutableDevice(device), &workItemControl);
  if (!connectProgressListener(item, progressListener, false)) {
    delete item;
    return;
  }
  runWorkItem(item);
}

void TrestanCore::suspendResumeErase(Device device, ProgressListener* progressListener) {
  if (m_shuttingDown) return refuse("suspendResumeErase", progressListener);
  auto* item = new WorkItemSuspendResumeErase(MutableDevice(device));
  if (!connectProgressListener(item, progressListener, true)) {
    delete item;
    return;
  }
  runWorkItem(item);
}

void TrestanCore::formatNVM(Device device, uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses, bool simpleUser,
                            ProgressListener* progressListener) {
  if (m_shuttingDown) return refuse("formatNVM", progressListener);
  auto* item = new WorkItemFormatNVM(MutableDevice(device), nsid, lbaf, ms, pi, pil, ses, simpleUser);
  if (!connectProgressListener(item, progressListener, true)) {
    delete item;
    return;
  }
  runWorkItem(item);
}

void TrestanCore::revertTCGPassword(Device device, QString masterPassword) {
  if (m_shuttingDown) return;
  auto* item = new WorkItemRevertTCGPassword(
      TcgDrive{QString::fromUtf8(device->osPath()), device->serialNumber(), device->uniqueId()}, masterPassword);
  connect(item, &WorkItemRevertTCGPassword::revertComplete, this, &TrestanCore::revertTCGPasswordComplete);
  connect(item, &WorkItemRevertTCGPassword::revertFail, this, &TrestanCore::revertTCGPasswordError);
  runWorkItem(item);
}

void TrestanCore::updateSecurityStatus(const Device& device, ushort word) {
  MutableDevice drive = listed(device);
  if (drive) drive->setAtaSecurityStatus(word);
}

void TrestanCore::updateTCGSecurityStatus(const Device& device, ushort state) {
  MutableDevice drive = listed(device);
  if (drive) drive->setTcgSecurityState(state);
}

void TrestanCore::updateNVMeSecurityStatus(const Device& device, ushort state) {
  MutableDevice drive = listed(device);
  if (drive) drive->setNvmeSecurityState(state);
}

}  // namespace qel::trestan
