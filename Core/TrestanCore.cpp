/*
 * Turns requests and timer ticks into work items and passes their progress and results on, either
 * to the listener the caller gave or through the core's own signals. An item runs on its own
 * thread through runWorkItem() or on the shared queue through enqueue(); both take ownership and
 * need the signals connected beforehand. startup() starts the queue and the drive scan, whose end
 * leads to loading alerts, which in turn starts SMART polling, and to the checks for interrupted
 * erases and pending resets. Once m_shuttingDown is set no new item starts, and onShutDown() waits
 * until m_runningThreadCount falls to zero or its limit passes.
 */
#include "TrestanCore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMutexLocker>
#include <QThread>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "alerts/AlertWorkItems.h"
#include "alerts/AlertsStore.h"
#include "alerts/NotificationHandler.h"
#include "alerts/SmartAlertGenerator.h"
#include "app/ApplicationProperties.h"
#include "app/CoreClock.h"
#include "app/CoreLog.h"
#include "app/ErrorCategories.h"
#include "app/LogRecord.h"
#include "app/LogStream.h"
#include "app/Logger.h"
#include "app/ThreadRelay.h"
#include "app/WorkItemTestHackery.h"
#include "app/ProgressListener.h"
#include "app/WorkItem.h"
#include "app/WorkerThread.h"
#include "boot/BootMediaWorkItems.h"
#include "boot/BootTools.h"
#include "device/DeviceImpl.h"
#include "devices/ActiveDeviceList.h"
#include "devices/WorkItemInitialScan.h"
#include "devices/WorkItemVolumeCapacityPoll.h"
#include "os/RunAtStartupListener.h"
#include "os/WorkItemQueryRunAtStartup.h"
#include "os/WorkItemSetRunAtStartup.h"
#include "alerts/AlertsStore.h"
#include "benchmark/PersistentStore.h"
#include "report/HostProperties.h"
#include "report/Report.h"
#include "report/ReportReceiver.h"
#include "report/WorkItemReportGenerator.h"
#include "report/WorkItemSaveReport.h"
#include "report/WorkItemSystemDetails.h"
#include "app/AllDrivesProgressListener.h"
#include "update/FirmwareSpecReceiver.h"
#include "update/NetQt.h"
#include "update/SoftwareSpecReceiver.h"
#include "update/WorkItemFirmwareFiles.h"
#include "update/WorkItemQueryUpdates.h"
#include "update/WorkItemUpdate.h"
#include "update/AbstractUpdate.h"
#include "update/WorkItemUpdateDriver.h"
#include "update/WorkItemUpdateTools.h"
#include "report/Report.h"
#include "report/ReportReceiver.h"
#include "report/WorkItemReportGenerator.h"
#include "report/WorkItemSaveReport.h"
#include "report/WorkItemSystemDetails.h"
#include "erase/EraseRecords.h"
#include "update/InstallerPackage.h"
#include "erase/WorkItemFormatNVM.h"
#include "erase/WorkItemInterruptedErase.h"
#include "erase/WorkItemNamespaceManagement.h"
#include "update/PendingResets.h"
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
// Value under TrestanCategory that shuttingDownError() puts into the answer to a refused request.
constexpr int kOperationCancelled = 35;
}  // namespace

// Builds and wires the parts; the queue and the timers stay idle until startup() or a window
// event. A null clock means the Qt clock. Members are initialised in the order the class declares
// them, so m_alertsStore has to stay declared before m_alertGenerator, which dereferences it here.
TrestanCore::TrestanCore(QObject* parent, std::unique_ptr<CoreClock> clock)
    : QObject(parent),
      m_alertsStore(std::make_shared<AlertsStore>()),
      m_workerThread(new WorkerThread(this)),
      m_activeDeviceList(new ActiveDeviceList(&m_settings, this)),
      m_alertGenerator(new SmartAlertGenerator(this, *m_alertsStore)),
      m_notificationHandler(new NotificationHandler(&m_settings, this)),
      m_clock(clock ? std::move(clock) : makeQtClock()) {
  // These types travel as signal arguments between the work items' threads and this one. Qt copies
  // queued arguments through its metatype system, so they are registered before any item can run.
  qRegisterMetaType<ErrorCondition>("ErrorCondition");
  qRegisterMetaType<Device>("Device");
  qRegisterMetaType<MutableDevice>("MutableDevice");
  qRegisterMetaType<Report>("Report");
  // The benchmark results' store is there from the start, as the settings and the alerts
  // are: it names its folder in the log and makes the folder when it is missing.
  m_persistentStore = std::make_shared<PersistentStore>();

  // The boot-media writer refuses the disks of the maker's drives, whoever asks it.
  BootTools::setProtectedDiskSource([this] { return makerDriveDisks(); }, this);

  qRegisterMetaType<Alert>("Alert");
  qRegisterMetaType<QList<Alert>>("QList<Alert>");
  qRegisterMetaType<FirmwareSpecifier>("FirmwareSpecifier");
  qRegisterMetaType<SoftwareSpecifier>("SoftwareSpecifier");

  // Made here but not started. The volume poll starts when the window is shown, the SMART poll
  // once the alerts are loaded, the repeating update check on show, hide or a server answer, and
  // the first update check in startup().
  m_volumePollTimer = m_clock->makeTimer(false, [this] { volumeCapacityPoll(); });
  m_smartPollTimer = m_clock->makeTimer(false, [this] { doSmartPoll(); });
  m_updateCheckTimer = m_clock->makeTimer(false, [this] { checkForUpdates(); });
  m_firstUpdateCheck = m_clock->makeTimer(true, [this] { checkForUpdates(); });

  ActiveDeviceList* list = m_activeDeviceList;
  // Qt calls slots in the order they were connected, so the core's own storageDeviceAdded goes out
  // before onStorageDeviceAdded() moves alerts and looks into the records.
  connect(list, &ActiveDeviceList::storageDeviceAdded, this, &TrestanCore::storageDeviceAdded);
  connect(list, &ActiveDeviceList::storageDeviceAdded, this, &TrestanCore::onStorageDeviceAdded);
  // The end of the scan sets off everything that needs a known set of drives. The order of these
  // connections is the order of the steps: loadAlerts() queues its item before
  // checkInterruptedErases() queues a search.
  connect(list, &ActiveDeviceList::InitialScanFinished, this, &TrestanCore::initialScanFinished);
  connect(list, &ActiveDeviceList::InitialScanFinished, this, &TrestanCore::loadAlerts);
  connect(list, &ActiveDeviceList::InitialScanFinished, this, &TrestanCore::checkInterruptedErases);
  connect(list, &ActiveDeviceList::InitialScanFinished, this, &TrestanCore::checkPendingResets);
  connect(list, &ActiveDeviceList::storageDeviceRemoved, this, &TrestanCore::storageDeviceRemoved);
  connect(list, &ActiveDeviceList::storageDeviceRemoved, this, &TrestanCore::onStorageDeviceRemoved);
  connect(list, &ActiveDeviceList::storageDeviceUpdated, this, &TrestanCore::storageDeviceUpdated);
  // A change of volumes on one drive polls the capacities of the whole list; the signal's argument
  // is dropped, as volumeCapacityPoll() takes none.
  connect(list, &ActiveDeviceList::deviceVolumesUpdated, this, &TrestanCore::volumeCapacityPoll);
  connect(list, &ActiveDeviceList::deviceVolumesUpdated, this, &TrestanCore::storageDeviceUpdated);
  connect(list, &ActiveDeviceList::startProgress, this, &TrestanCore::startProgress);
  connect(list, &ActiveDeviceList::updateProgress, this, &TrestanCore::updateProgress);
  connect(list, &ActiveDeviceList::stopProgress, this, &TrestanCore::stopProgress);
  // The queue's thread is counted down by the same slot as the items that have threads of their
  // own, so onShutDown() has a single number to wait for.
  connect(m_workerThread, &WorkerThread::finished, this, &TrestanCore::workerThreadFinished);

  // Health alerts: each polled drive goes through the generator; raised alerts reach the
  // pages and, filtered by the user's switches, the notification area.
  connect(this, &TrestanCore::smartAttributesUpdated, m_alertGenerator, &SmartAlertGenerator::smartAttributesUpdated);
  connect(m_alertGenerator, &SmartAlertGenerator::alertGenerated, this, &TrestanCore::alertGenerated);
  // A dismissal can come from the generator, from the store or from the item that dismissAlert()
  // starts. They all leave as the core's alertDismissed, so a page needs to listen to one signal
  // only.
  connect(m_alertGenerator, &SmartAlertGenerator::alertDismissed, this, &TrestanCore::alertDismissed);
  connect(m_alertsStore.get(), &AlertsStore::alertDismissed, this, &TrestanCore::alertDismissed);
  connect(this, &TrestanCore::alertGenerated, m_notificationHandler, &NotificationHandler::alertGenerated);
  connect(m_notificationHandler, &NotificationHandler::notify, this, &TrestanCore::notify);
  // Update news takes the same way round as alerts: the plain signals go to the notification
  // handler, and what the handler lets through comes back as one of the notify signals.
  connect(this, &TrestanCore::firmwareUpdateAvailable, m_notificationHandler,
          &NotificationHandler::firmwareUpdateAvailable);
  connect(this, &TrestanCore::toolsUpdateAvailable, m_notificationHandler, &NotificationHandler::toolsUpdateAvailable);
  connect(m_notificationHandler, &NotificationHandler::notifyFirmwareUpdateAvailable, this,
          &TrestanCore::notifyFirmwareUpdateAvailable);
  connect(m_notificationHandler, &NotificationHandler::notifyToolsUpdateAvailable, this,
          &TrestanCore::notifyToolsUpdateAvailable);
}

// Works with or without an earlier onShutDown(). New work is stopped first, then the queue and the
// items' threads are given time to end, and only then are the objects they use freed.
TrestanCore::~TrestanCore() {
  // The source registered in the constructor calls makerDriveDisks() on this object, so it is
  // withdrawn before anything that method reads is taken down.
  BootTools::releaseProtectedDiskSource(this);
  // Set before the timers stop, so that no slot can start one of them again and no further item is
  // accepted.
  m_shuttingDown = true;
  stopTimers();
  // The queue first (it waits for the item it runs, which may use the device list, within
  // the shutdown's limit), then the device list, whose end stops the hotplug thread. An
  // item the queue had to leave running may still use the list: the list is then kept for
  // the rest of the process rather than freed under it.
  // The queue gets its whole limit even after a shutdown that gave up: the thread of a
  // queue that has ended may still be on its way out, and a wait cut short would leave
  // the device list behind for nothing.
  m_itemsStop->store(true);
  m_workerThread->setEndLimit(m_shutdownLimit);
  const bool queueEnded = m_workerThread->finish();
  delete m_workerThread;
  // Items on threads of their own go on talking to drives: the core does not go before
  // they have ended, or whoever ends next (the process, or a test replacing the machine)
  // frees what they use. A shutdown that already gave up on them does not wait again.
  const bool gaveUp = m_shutdownCallCount.load() > 0 && !m_shutdownComplete;
  // With a limit of 0 the threads are only looked at and not waited for; those still running are
  // counted for the log line at the end.
  const int ownThreads = waitForItemThreads(gaveUp ? std::chrono::milliseconds(0) : m_shutdownLimit);
  // A hotplug call stuck in a drive past the listener's wait also still runs through the
  // list. A kept list leaves the core's children, or the core would free it all the same,
  // and stops reading the core's settings, which go with the core.
  const bool hotplugReleased = m_activeDeviceList->releaseHotplug();
  if (queueEnded && hotplugReleased) {
    delete m_activeDeviceList;
  } else {
    if (!queueEnded)
      LogStream(0) << "TrestanCore destroyed while its queue's work item still runs: the device list is kept\n";
    if (!hotplugReleased)
      LogStream(0) << "TrestanCore destroyed while the hotplug thread is stuck in a drive: the device list is kept\n";
    m_activeDeviceList->forgetSettings();
    m_activeDeviceList->setParent(nullptr);
    // The vector is allocated once and stays for the life of the process, so each kept list
    // remains reachable through it and no static destructor takes it away at exit.
    static auto* keptForTheProcess = new std::vector<ActiveDeviceList*>;  // never freed under a call
    keptForTheProcess->push_back(m_activeDeviceList);
  }
  // makerDriveDisks() tests this pointer and answers with an empty set once it is null.
  m_activeDeviceList = nullptr;
  // The alert generator holds the alert store, which the core's members release before its
  // children go.
  delete m_alertGenerator;
  m_alertGenerator = nullptr;
  if (ownThreads > 0) LogStream(0) << "TrestanCore destroyed while " << ownThreads << " work items still run\n";
}

// Waits for the items' own threads and returns how many are still running. The limit is one
// deadline shared by them all, not a limit for each: with 5000 ms, a first thread that takes 3000
// ms leaves 2000 ms for the rest together.
int TrestanCore::waitForItemThreads(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int running = 0;
  for (const QPointer<QThread>& thread : m_itemThreads) {
    // A QPointer turns null when its thread object is deleted, so there is nothing left to wait
    // for.
    if (!thread) continue;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // The time left can be negative once the deadline has passed. It is raised to 0 because
    // QDeadlineTimer reads -1 as a timer that never expires, which would turn a late check into an
    // endless wait.
    if (!thread->wait(QDeadlineTimer(std::max<qint64>(left.count(), 0)))) ++running;
  }
  return running;
}

// Replaces built-in steps by the caller's own: the update language, the SMART poll and the update
// check. An empty function leaves the built-in step in use. startup() reads the language function,
// so the services have to be set before it to have effect there.
void TrestanCore::setServices(Services services) { m_services = std::move(services); }

// The reference is good as long as the core holds its pointer. Work that may go on longer takes
// sharedHostInformation() instead, as the report generator does.
HostProperties& TrestanCore::hostInformation() { return *sharedHostInformation(); }

// Makes the host properties on the first call. The mutex keeps two threads that ask at the same
// time from each making an object of their own.
std::shared_ptr<HostProperties> TrestanCore::sharedHostInformation() {
  QMutexLocker guard(&m_hostInfoMutex);
  if (!m_hostInfo) m_hostInfo = std::make_shared<HostProperties>();
  return m_hostInfo;
}

PersistentStore& TrestanCore::persistentStore() { return *sharedPersistentStore(); }

// Needs no lock, unlike sharedHostInformation(): the pointer is set in the constructor, before
// anyone can ask for it.
std::shared_ptr<PersistentStore> TrestanCore::sharedPersistentStore() { return m_persistentStore; }

AlertsStore& TrestanCore::alertsStore() { return *sharedAlertsStore(); }

std::shared_ptr<AlertsStore> TrestanCore::sharedAlertsStore() { return m_alertsStore; }

// Returned by value, so a work item walks through the list as it was when the item was made,
// whatever is added or removed meanwhile.
QList<MutableDevice> TrestanCore::snapshot() const { return m_activeDeviceList->devices(); }

// Runs once: a second call returns at once, and a call after shutdown has begun starts nothing.
void TrestanCore::startup() {
  if (m_shuttingDown) {
    LogStream(1) << "TrestanCore::startup() after shutdown has begun: not started\n";
    return;
  }
  if (m_started) return;
  m_started = true;

  // Loaded before anything else, because the logging switches and the first-run test below read
  // the settings.
  m_settings.load();
  // The settings can turn console and verbose logging on here but do not turn them off, so a
  // switch that was already set by other means stays set.
  if (m_settings.logToConsole) Logger::setLogToConsole(true);
  if (m_settings.logVerbose()) Logger::setVerbose(true);

  // Counted before the thread starts, so that its finished signal has something to take away. The
  // queue counts as one thread however many items it is given.
  ++m_runningThreadCount;
  m_workerThread->start();
  // An install that needed a restart, or that ended the program, left its installer's
  // folder behind.
  removeLeftoverInstallerFolders();

  // A copy that runs from anywhere but the installation folder does not register itself to run at
  // logon.
  if (m_settings.firstRun && GlobalSettings::isInstalledInProgramFiles()) {
    // FirstRun stays set until the registration has succeeded, so a failed one is tried
    // again at the next start.
    auto* item = new WorkItemSetRunAtStartup(true);
    // Only the result is connected, and only to the core's own slot: the user did not ask for this
    // step, so neither its progress nor its failure is shown as that of a request.
    connect(item, &WorkItem::taskComplete, this, &TrestanCore::firstRunRegistered);
    enqueue(item);
  }

  const QString locale = appPropertyString(AppProperty::CURRENT_LOCALE_NAME);
  // The update client answers in the user's language (release notes, server texts).
  if (!locale.isEmpty()) {
    // A language function among the services takes the place of the call to the update client, so
    // the client is not touched when one is set.
    if (m_services.setUpdateLanguage) m_services.setUpdateLanguage(locale);
    else NetQt::instance().setLanguage(locale);
  }
  {
    LogStream log(2);
    log << "TrestanCore::startup:  property \"CURRENT_LOCALE_NAME\" ";
    if (locale.isEmpty()) log << "is empty";
    else log << locale;
    log << "\n";
  }

  // The scan gets the device list itself, not a snapshot. Its progress goes to the core's signals
  // but it is not marked as a background task, so it raises no backgroundTaskStarted.
  auto* scan = new WorkItemInitialScan(m_activeDeviceList);
  connectToCore(scan, false);
  enqueue(scan);

  // The repeating update check is armed by a show, a hide or a server answer. This separate timer
  // brings the first check even when the window has not been shown at all.
  m_firstUpdateCheck->start(kFirstUpdateCheckMs);
}

// Takes the answer of the item queued in startup(). Success clears the first-run flag and turns on
// running in the background; a failure is logged and changes neither setting.
void TrestanCore::firstRunRegistered(QString message, ErrorCondition error, QString) {
  if (!error.succeeded()) {
    LogStream(0) << "Registering the program to run at logon failed: " << message << " (" << error.message()
                 << "); it is tried again at the next start\n";
    return;
  }
  m_settings.clearFirstRun();
  m_settings.setRunInBackground(true);
}

// ---- running and relaying work items

bool TrestanCore::runWorkItem(WorkItem* item) {
  // Starts the item on a thread of its own. Ownership passes in every case: a refused item is
  // deleted here, so the caller must not touch it after false. Connect all its signals before the
  // call, since the thread may emit as soon as it has started. A null item gives false.
  if (!item) return false;
  if (m_shuttingDown) {
    LogStream(1) << "Shutting down - work item not started\n";
    delete item;
    return false;
  }
  // Raised, and the finished signal connected, before the item starts. If the start came first, a
  // quick item could end unheard and onShutDown() would wait for it until its limit.
  ++m_runningThreadCount;
  connect(item, &WorkItem::finished, this, &TrestanCore::workerThreadFinished);
  // Threads that have ended and been deleted leave null pointers behind. They are dropped on each
  // new start, so the list does not grow over a long run.
  std::erase_if(m_itemThreads, [](const QPointer<QThread>& thread) { return thread.isNull(); });
  // Kept for waitForItemThreads(), which needs the threads themselves; the count alone cannot be
  // waited on.
  m_itemThreads.emplace_back(item->start());
  return true;
}

bool TrestanCore::enqueue(WorkItem* item) {
  // Hands the item to the shared queue, with the same rules of ownership and of connecting first
  // as runWorkItem(). The running count is not raised, because the queue's thread was already
  // counted in startup().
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
  // False means that nothing was connected and that the item still belongs to the caller, who
  // deletes it, as requestLatestUpdate() does.
  if (!item) return false;
  if (!listener) {
    LogStream(0) << "A work item was handed no listener: its result would reach no one\n";
    return false;
  }
  connectBackground(item, background);
  connect(item, &WorkItem::startProgress, listener, &ProgressListener::startProgress);
  connect(item, &WorkItem::stopProgress, listener, &ProgressListener::stopProgress);
  connect(item, &WorkItem::updateProgress, listener, &ProgressListener::updateProgress);
  connect(item, &WorkItem::taskComplete, listener, &ProgressListener::taskComplete);
  // Application properties go to the core even when a listener takes everything else, because
  // relayQappProperty() merges reset kinds before it announces them.
  connect(item, &WorkItem::setQappProperty, this, &TrestanCore::relayQappProperty);
  return true;
}

// Marks an item as one that holds the window: the core announces its start and its finish as
// backgroundTaskStarted and backgroundTaskFinished. Callers pass false where the page has to stay
// usable, for example for its Cancel.
void TrestanCore::connectBackground(WorkItem* item, bool background) {
  if (!background) return;
  connect(item, &WorkItem::started, this, &TrestanCore::backgroundTaskStarted);
  connect(item, &WorkItem::finished, this, &TrestanCore::backgroundTaskFinished);
}

// Leaves taskComplete out on purpose, so that connectToCore() can forward it as it is while
// connectAnswerToCore() puts its own handler in between.
void TrestanCore::connectProgressToCore(WorkItem* item, bool background) {
  connectBackground(item, background);
  connect(item, &WorkItem::startProgress, this, &TrestanCore::startProgress);
  connect(item, &WorkItem::stopProgress, this, &TrestanCore::stopProgress);
  connect(item, &WorkItem::updateProgress, this, &TrestanCore::updateProgress);
}

// The way for requests without a listener: progress and result leave as the core's own signals,
// which whoever listens to the core receives.
void TrestanCore::connectToCore(WorkItem* item, bool background) {
  if (!item) return;
  connectProgressToCore(item, background);
  connect(item, &WorkItem::taskComplete, this, &TrestanCore::taskComplete);
  connect(item, &WorkItem::setQappProperty, this, &TrestanCore::relayQappProperty);
}

void TrestanCore::connectAnswerToCore(WorkItem* item, Device device, bool background) {
  connectProgressToCore(item, background);
  // The core is given as context, so the handler runs in the core's thread; it has to, because
  // requestSecurityData() starts a new item and changes the list of threads. The device is
  // captured by value and outlives the request.
  connect(item, &WorkItem::taskComplete, this, [this, device](QString message, ErrorCondition error, QString action) {
    // A success without an action repeats its message as the action: ("Done", success, "") goes
    // out as ("Done", success, "Done"). A failure, or a success that names an action, passes
    // unchanged. The security state is then read again in either case, as a failed attempt may
    // have changed it too.
    emit taskComplete(message, error, error.succeeded() && action.isEmpty() ? message : action);
    requestSecurityData(device);
  });
}

// Passes a property on under its own name. The reset action is first merged with the value already
// held, so that a later update does not hide a reset still owed from an earlier one; an unset
// property counts as 0 in that merge.
void TrestanCore::relayQappProperty(QByteArray name, QVariant value) {
  if (name == AppProperty::UPDATE_RESET_ACTION)
    value = QVariant(ResetKind::combined(appProperty(AppProperty::UPDATE_RESET_ACTION).toInt(), value.toInt()));
  emit setQappProperty(name, value);
}

// ---- boot media

void TrestanCore::createMedia(QList<QSharedPointer<BinaryUpdate>> updateList, QString destination,
                              ProgressListener* progressListener) {
  // Tested before an item is made. runWorkItem() would also turn the item away, but without a word
  // to the caller, whereas refuse() gives the listener an answer. Many requests below begin in the
  // same way.
  if (m_shuttingDown) return refuse("createMedia", progressListener);
  auto* item = new WorkItemCreateMedia(std::move(updateList), std::move(destination));
  if (progressListener) connectProgressListener(item, progressListener, true);
  else connectToCore(item, true);
  runWorkItem(item);
}

void TrestanCore::createMediaSecureErase(QString serial, QString destination, ProgressListener* progressListener,
                                         WorkItemControl& workItemControl) {
  // The control is handed to the item by address further down, so the caller has to keep it alive
  // for as long as the item may use it.
  if (m_shuttingDown) return refuse("createMediaSecureErase", progressListener);
  auto* item = new WorkItemCreateMedia(std::move(serial), std::move(destination), &workItemControl);
  // Not a background task: the disabled window would leave the page's Cancel out of reach.
  if (progressListener) connectProgressListener(item, progressListener, false);
  else connectToCore(item, false);
  runWorkItem(item);
}

void TrestanCore::createMediaFormatNVMe(QString serial, uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses,
                                        bool simpleUser, QString destination, ProgressListener* progressListener,
                                        WorkItemControl& workItemControl) {
  if (m_shuttingDown) return refuse("createMediaFormatNVMe", progressListener);
  auto* item = new WorkItemCreateMedia(std::move(serial), nsid, lbaf, ms, pi, pil, ses, simpleUser,
                                       std::move(destination), &workItemControl);
  // Not a background task, for the same reason as in createMediaSecureErase().
  if (progressListener) connectProgressListener(item, progressListener, false);
  else connectToCore(item, false);
  runWorkItem(item);
}

void TrestanCore::createBootableSSDPell(QString imageFilePath, QString destinationUSB, bool saveFile,
                                        ProgressListener* progressListener, WorkItemControl& workItemControl) {
  if (m_shuttingDown) return refuse("createBootableSSDPell", progressListener);
  auto* item = new WorkItemCreateBootableSSDPell(std::move(imageFilePath), std::move(destinationUSB), saveFile,
                                                 workItemControl);
  // Goes to the core's signal whether or not a listener was given, since connectProgressListener()
  // knows only the signals common to all items.
  connect(item, &WorkItemCreateBootableSSDPell::downloadFinished, this, &TrestanCore::downloadFinished);
  if (progressListener) connectProgressListener(item, progressListener, false);
  else connectToCore(item, false);
  runWorkItem(item);
}

// Collects the disk numbers of the supported drives on the list. Unsupported drives are left out,
// so their disks are not held back from boot media. The result is a fresh set, made from the list
// as it is at the time of the call.
std::set<int> TrestanCore::makerDriveDisks() const {
  std::set<int> disks;
  if (!m_activeDeviceList) return disks;
  for (const MutableDevice& device : m_activeDeviceList->mutableDevices()) {
    if (!device->isSupported()) continue;
    // One drive can name several disks in a comma-separated text: "1, 3" gives 1 and 3. Empty
    // parts are skipped, the space is trimmed, and a part that is not a number is ignored.
    for (const QString& n : device->diskNumbers().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      bool ok = false;
      const int number = n.trimmed().toInt(&ok);
      if (ok) disks.insert(number);
    }
  }
  return disks;
}

QMap<QString, QString> TrestanCore::bootMediaDevices(QMap<QString, QString> usbDrives) const {
  // A drive name and a drive are compared by the disk the name lies on.
  const std::set<int> refused = makerDriveDisks();
  // Works on its own copy of the map, as the argument is taken by value. With refused disks 1 and
  // 3, a drive name on disk 3 is taken out and one on disk 4 stays.
  for (auto it = usbDrives.begin(); it != usbDrives.end();) {
    const int disk = BootTools::diskNumberOfDrive(it.key());
    // A negative number matches no disk, so such an entry stays in the map. BootTools asks the
    // core's disk source again when it writes.
    if (disk >= 0 && refused.count(disk)) {
      LogStream(2) << "Boot media: " << it.key() << " lies on one of the maker's drives and is not offered\n";
      // erase() returns the next entry, so the iterator is moved on only in the other branch;
      // moving it here too would skip an entry.
      it = usbDrives.erase(it);
    } else {
      ++it;
    }
  }
  return usbDrives;
}

QString TrestanCore::shuttingDownMessage() { return tr("Not started: the program is closing"); }

ErrorCondition TrestanCore::shuttingDownError() { return ErrorCondition(kOperationCancelled, TrestanCategory()); }

// Exactly one side hears the item: the listener if there is one, otherwise the core. The choice
// has to be made before the item is started.
void TrestanCore::relay(WorkItem* item, ProgressListener* listener, bool background) {
  if (listener) connectProgressListener(item, listener, background);
  else connectToCore(item, background);
}

// Answers a request that comes too late. The answer is given by a direct call, so the listener is
// told before the request method returns and has to be ready for that, unlike with the result of
// an item.
void TrestanCore::refuse(const char* request, ProgressListener* listener) {
  LogStream(1) << "Shutting down - " << request << " refused\n";
  if (listener) emit listener->taskComplete(shuttingDownMessage(), shuttingDownError(), QString());
  else emit taskComplete(shuttingDownMessage(), shuttingDownError(), QString());
}

// ---- timers

int TrestanCore::volumePollPeriod() const { return m_volumePollTimer->isActive() ? m_volumePollTimer->interval() : 0; }
// Here and in the other two period queries 0 stands for a stopped timer, so the caller need not
// ask separately whether it runs.
int TrestanCore::smartPollPeriod() const { return m_smartPollTimer->isActive() ? m_smartPollTimer->interval() : 0; }
int TrestanCore::updateCheckPeriod() const {
  return m_updateCheckTimer->isActive() ? m_updateCheckTimer->interval() : 0;
}
bool TrestanCore::firstUpdateCheckArmed() const { return m_firstUpdateCheck->isActive(); }

// Does not keep the timers stopped by itself. Both callers set m_shuttingDown first, and the
// methods that start timers test it.
void TrestanCore::stopTimers() {
  m_volumePollTimer->stop();
  m_smartPollTimer->stop();
  m_updateCheckTimer->stop();
  m_firstUpdateCheck->stop();
}

// Sets the rates for a visible window. The SMART timer is left alone until the alerts have been
// loaded; initialiseSmartTimer() starts it then.
void TrestanCore::onMainWindowShow() {
  if (m_shuttingDown) return;
  m_volumePollTimer->start(kVolumePollShownMs);
  m_updateCheckTimer->start(kUpdateCheckShownMs);
  if (m_smartTimerInitialised) m_smartPollTimer->start(kSmartPollShownMs);
}

// Volume capacities are not polled for a hidden window, but SMART and update checks go on at their
// hidden rates, since alerts and notifications are wanted without a window too.
void TrestanCore::onMainWindowHide() {
  if (m_shuttingDown) return;
  m_volumePollTimer->stop();
  m_updateCheckTimer->start(kUpdateCheckHiddenMs);
  if (m_smartTimerInitialised) m_smartPollTimer->start(kSmartPollHiddenMs);
}

void TrestanCore::updateServerStatus(bool) {
  // A server that answered (or failed) is asked again within the hour, hidden or not.
  if (m_shuttingDown) return;
  m_updateCheckTimer->stop();
  // This also replaces the hidden rate set by onMainWindowHide(), and it arms the timer if the
  // window was never shown. The next show or hide sets the rate anew.
  m_updateCheckTimer->start(kUpdateCheckShownMs);
}

// Called when the stored alerts have been loaded, so that polled values reach the alert generator
// only after its store is filled. The flag then lets show and hide change the SMART rate.
void TrestanCore::initialiseSmartTimer() {
  m_smartTimerInitialised = true;
  if (m_shuttingDown) return;
  // The first poll after loading comes soon, hidden or not; the next show or hide sets the
  // rate that follows.
  m_smartPollTimer->start(kSmartPollShownMs);
}

// Counts down one ended thread, either the queue or an item's own. With the queue and two items
// running the count is 3, and the third call ends the wait in onShutDown(). Outside that wait
// m_shutdownWait is null and only the count changes.
void TrestanCore::workerThreadFinished() {
  const int left = --m_runningThreadCount;
  if (left <= 0 && m_shutdownWait) m_shutdownWait->quit();
}

// Returns true when all counted threads ended within the limit. The first call does the work; a
// later one returns the outcome known so far and waits for nothing, including a call made while
// the first is still waiting.
bool TrestanCore::onShutDown() {
  // fetch_add() gives the value from before the addition, so one caller alone sees 0 and goes on.
  if (m_shutdownCallCount.fetch_add(1) != 0) {
    LogStream(3) << "TrestanCore::onShutDown() not first call\n";
    return m_shutdownComplete;
  }
  LogStream(3) << "TrestanCore::onShutDown() first call\n";
  // The wait below runs an event loop, in which pages and timers can still call into the core.
  // With the flag set first, such calls are refused instead of adding threads to wait for.
  m_shuttingDown = true;
  // Paired with backgroundTaskFinished at the end, so the window is held for the whole shutdown as
  // it is for a background item.
  emit backgroundTaskStarted();
  stopTimers();
  m_workerThread->terminate();

  // Without a running thread no finished signal would come to end the loop, and the shutdown would
  // last for its whole limit.
  if (m_runningThreadCount.load() > 0) {
    QEventLoop wait;
    // On the core's clock, as its other timers: a test moves it past the limit.
    const std::unique_ptr<CoreTimer> limit = m_clock->makeTimer(true, [&wait] { wait.quit(); });
    limit->start(static_cast<int>(m_shutdownLimit.count()));
    m_shutdownWait = &wait;
    // An event loop rather than a blocking wait: the finished signals come from other threads and
    // are delivered here, so a blocked thread would never see the count fall.
    wait.exec();
    // The loop is a local object. A thread that ends after the limit still calls
    // workerThreadFinished(), which must not find a pointer to it.
    m_shutdownWait = nullptr;
  }
  // Read again after the loop, because both the last thread and the time limit end it in the same
  // way; the count alone tells which it was.
  const int left = m_runningThreadCount.load();
  m_shutdownComplete = left <= 0;
  // The last SMART values of this run, also when some thread is still running: the store
  // takes its lock and needs no thread. The other alert files are written as they change.
  m_alertsStore->saveLastSmartValues();
  if (!m_shutdownComplete)
    LogStream(0) << "TrestanCore::onShutDown() gave up after " << static_cast<long long>(m_shutdownLimit.count())
                 << " ms: " << left << " threads still run\n";
  emit backgroundTaskFinished();
  return m_shutdownComplete;
}

// ---- device model

void TrestanCore::onStorageDeviceAdded(Device device) {
  // The driver list gathers what makeAllUpdatesQuery() passes to the update query, so a drive
  // plugged in later is covered by the next check.
  m_driverList.addDevice(device);
  bool moved = false;
  // The store reports through the flag whether this drive's alerts were moved. Pages are asked to
  // reload only then, not for each drive that appears.
  m_alertsStore->onStorageDeviceAdded(device, &moved);
  if (moved) emit updateAlerts();
  // A drive plugged in after the start may be one whose erase was cut short.
  if (m_eraseCheckDone && !device->isNVMe() && EraseRecords::contains(device->serialNumber()))
    findInterruptedErases({MutableDevice(device)});
  // ... or one that waits for the reset of an update an earlier run gave it.
  if (m_resetCheckDone) findPendingResets({MutableDevice(device)});
}

void TrestanCore::onStorageDeviceRemoved(Device device) {
  bool moved = false;
  m_alertsStore->onStorageDeviceRemoved(device, &moved);
  if (moved) emit updateAlerts();
  // The name is set only while updateDriver() has an item at work, so an ordinary removal ends
  // here.
  if (!m_updatingDriverName.isEmpty()) deviceRemovedDriverWorkItem(device);
}

// Tells the running driver update that a drive using that driver has gone. updateDriver()
// connected both signals to its item. The name is cleared afterwards, so a second drive on the
// same driver does not repeat the message.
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
  // Each drive crosses from the worker to this thread through a relay ThreadSanitizer sees
  // (the drive handle in a queued signal would cross inside Qt, where it does not look).
  auto* relay = new ThreadRelay(this);
  connect(
      item, &WorkItemVolumeCapacityPoll::volumesCapacitiesUpdated, relay,
      [this, relay](const Device& device, bool isClicked) {
        // The direct connection runs the outer function in the worker's thread, where the signal
        // is emitted. post() carries the inner one over to the core's thread, so the core's signal
        // is emitted there, with device and flag held by value.
        relay->post([this, device, isClicked] { emit volumesCapacitiesUpdated(device, isClicked); });
      },
      Qt::DirectConnection);
  // Posted after the item's last drive, so the relay goes once it has passed them all on.
  connect(item, &QObject::destroyed, relay, &QObject::deleteLater);
  // Queued last, with everything connected. Should enqueue() delete the item instead, its
  // destroyed signal takes the relay away as well.
  enqueue(item);
}

void TrestanCore::doSmartPoll() {
  if (m_shuttingDown) {
    LogStream(3) << "Shutting down - SMART poll not queued\n";
    return;
  }
  if (m_services.makeSmartPoll) {
    // A poll made by a service connects its own signals to the core it is given; the connections
    // below belong to the built-in item alone.
    enqueue(m_services.makeSmartPoll(*this));
    return;
  }
  QList<Device> devices;
  for (const MutableDevice& d : snapshot()) devices.append(Device(d));
  auto* item = new WorkItemPollSmartAll(devices);
  // The start of the alert path: the core's smartAttributesUpdated is connected to the alert
  // generator, so polled values that do not pass through this signal raise no alert.
  connect(item, &WorkItemPollSmartAll::attributesUpdated, this, &TrestanCore::smartAttributesUpdated);
  connect(item, &WorkItemPollSmartAll::temperatureUpdated, this, &TrestanCore::temperatureUpdated);
  connect(item, &WorkItemPollSmartAll::lifeLeftUpdated, this, &TrestanCore::lifeLeftUpdated);
  enqueue(item);
}

// The device is not looked at: the request queues the same poll of all drives as the timer does.
void TrestanCore::immediateSmartPoll(Device) { doSmartPoll(); }

void TrestanCore::checkForUpdates() {
  if (m_shuttingDown) {
    LogStream(3) << "Shutting down - update check not queued\n";
    return;
  }
  // Both kinds of item come back unstarted, and enqueue() becomes their owner.
  enqueue(m_services.makeUpdateCheck ? m_services.makeUpdateCheck(*this) : makeAllUpdatesQuery());
}

// ---- updates

WorkItem* TrestanCore::makeAllUpdatesQuery() {
  // Builds the check of all drives and the program without starting it. Its findings arrive
  // through the signals connected here; no progress or taskComplete is connected, so a routine
  // check does not show up as a request of the user.
  QList<Device> devices;
  for (const MutableDevice& device : snapshot()) devices.append(Device(device));
  auto* item = new WorkItemQueryAllUpdates(hostInformation(), devices, m_driverList);
  connect(item, &WorkItemQueryAllUpdates::firmwareUpdateAvailable, this, &TrestanCore::firmwareUpdateAvailable);
  // An answer of the server sets the next check through updateServerStatus(), so a manual request
  // that reaches the server also moves the timer.
  connect(item, &WorkItemQueryAllUpdates::updateServerStatus, this, &TrestanCore::updateServerStatus);
  connect(item, &WorkItemQueryAllUpdates::libnetConnectionRestored, this, &TrestanCore::libnetConnectionRestored);
  connect(item, &WorkItemQueryAllUpdates::checkForToolsUpdate, this, &TrestanCore::checkForToolsUpdate);
  return item;
}

void TrestanCore::requestLatestUpdate(Device device, FirmwareSpecReceiver& receiver) {
  if (m_shuttingDown) return refuse("requestLatestUpdate", &receiver);
  if (device->model().isEmpty()) {
    LogStream(3) << "Request for latest firmware data has no model name\n";
    return;
  }
  auto* item = new WorkItemQueryFirmwareUpdates(MutableDevice(device));
  LogStream(3) << "Started thread to check firmware\n";
  if (!connectProgressListener(item, &receiver, false)) {
    delete item;
    return;
  }
  // The receiver gets the found firmware or the failure through these two signals, besides the
  // progress connected above. The firmwareUpdateAvailable connection below also feeds the
  // notification handler.
  connect(item, &WorkItemQueryUpdates::result, &receiver, &FirmwareSpecReceiver::vantorQueryResult);
  connect(item, &WorkItemQueryUpdates::fail, &receiver, &FirmwareSpecReceiver::fail);
  connect(item, &WorkItemQueryUpdates::updateServerStatus, this, &TrestanCore::updateServerStatus);
  connect(item, &WorkItemQueryUpdates::firmwareUpdateAvailable, this, &TrestanCore::firmwareUpdateAvailable);
  runWorkItem(item);
}

void TrestanCore::requestLatestToolsUpdate(SoftwareSpecReceiver& receiver) {
  if (m_shuttingDown) return refuse("requestLatestToolsUpdate", &receiver);
  // The product is named by the prefix and the property joined without a separator, and the
  // version is that of the running program.
  ToolsQuery query{QStringLiteral("VEDRIX") + appPropertyString(AppProperty::PRODUCT_CONCAT_NAME),
                   QCoreApplication::applicationVersion()};
  auto* item = new WorkItemQueryToolsUpdates(hostInformation(), std::move(query));
  if (!connectProgressListener(item, &receiver, false)) {
    delete item;
    return;
  }
  connect(item, &WorkItemQueryToolsUpdates::result, &receiver, &SoftwareSpecReceiver::vantorQueryResult);
  connect(item, &WorkItemQueryToolsUpdates::fail, &receiver, &SoftwareSpecReceiver::fail);
  connect(item, &WorkItemQueryToolsUpdates::updateServerStatus, this, &TrestanCore::updateServerStatus);
  connect(item, &WorkItemQueryToolsUpdates::toolsUpdateAvailable, this, &TrestanCore::toolsUpdateAvailable);
  runWorkItem(item);
}

void TrestanCore::updateFirmware(Device device, QSharedPointer<BinaryUpdate> update, ProgressListener* progressListener) {
  if (m_shuttingDown) return refuse("updateFirmware", progressListener);
  auto* item = new WorkItemUpdateFirmware(MutableDevice(device), std::move(update));
  if (progressListener) {
    // qobject_cast gives null for any other kind of listener, so those are marked as background.
    // With an all-drives listener the single update does not announce itself as a background task.
    const bool background = qobject_cast<AllDrivesProgressListener*>(progressListener) == nullptr;
    connectProgressListener(item, progressListener, background);
  } else {
    connectToCore(item, true);
  }
  // The drive is announced as updated, so that pages read its new state. The signal goes through
  // the core even when a listener follows the progress.
  connect(item, &WorkItemUpdate::updateComplete, this, &TrestanCore::storageDeviceUpdated);
  runWorkItem(item);
}

void TrestanCore::checkUpdateFile(Device device, QString filePath) {
  if (m_shuttingDown) return refuse("checkUpdateFile");
  auto* item = new WorkItemCheckUpdateFile(MutableDevice(device), std::move(filePath));
  connectToCore(item, true);
  connect(item, &WorkItemCheckUpdateFile::checkFileResponse, this, &TrestanCore::checkFileResponse);
  runWorkItem(item);
}

void TrestanCore::requestUpdateFromLocation(Device device, QString location, LocationUpdateReceiver* receiver) {
  if (m_shuttingDown) return refuse("requestUpdateFromLocation", receiver);
  auto* item = new WorkItemGetUpdateFromLocation(MutableDevice(device), std::move(location));
  // There is no falling back on the core here: for a null receiver the item is deleted unstarted
  // and the log line of connectProgressListener() is all that remains.
  if (!connectProgressListener(item, receiver, true)) {
    delete item;
    return;
  }
  connect(item, &WorkItemGetUpdateFromLocation::updateRetrieved, receiver, &LocationUpdateReceiver::updateRetrieved);
  runWorkItem(item);
}

void TrestanCore::displayReleaseNotes(QString path) {
  if (m_shuttingDown) return refuse("displayReleaseNotes");
  auto* item = new WorkItemDisplayReleaseNotes(std::move(path));
  connectToCore(item, true);
  connect(item, &WorkItemDisplayReleaseNotes::displayHelpIsReleaseNotes, this, &TrestanCore::displayHelpIsReleaseNotes);
  runWorkItem(item);
}

void TrestanCore::displaySoftwareReleaseNotes(QString path) {
  if (m_shuttingDown) return refuse("displaySoftwareReleaseNotes");
  auto* item = new WorkItemDisplaySoftwareReleaseNotes(std::move(path));
  connectToCore(item, true);
  connect(item, &WorkItemDisplaySoftwareReleaseNotes::displayReleaseNotes, this,
          &TrestanCore::displayReleaseNotesHelper);
  runWorkItem(item);
}

// ---- health alerts

void TrestanCore::loadAlerts() {
  if (m_shuttingDown) return;
  QList<Device> devices;
  for (const MutableDevice& d : snapshot()) devices.append(Device(d));
  auto* item = new WorkItemLoadAlerts(devices, *m_alertsStore);
  // Connected before the core's own alertsLoaded, so the SMART timer is already set when the pages
  // hear of the alerts.
  connect(item, &WorkItemLoadAlerts::alertsLoaded, this, &TrestanCore::initialiseSmartTimer);
  connect(item, &WorkItemLoadAlerts::alertsLoaded, this, &TrestanCore::alertsLoaded);
  connectToCore(item, false);
  enqueue(item);
}

void TrestanCore::dismissAlert(Alert alert) {
  if (m_shuttingDown) return refuse("dismissAlert");
  auto* item = new WorkItemDismissAlert(*m_alertsStore, alert);
  connect(item, &WorkItemDismissAlert::alertDismissed, this, &TrestanCore::alertDismissed);
  connectToCore(item, false);
  // Runs on its own thread, so a dismissal does not have to wait behind a scan or a poll in the
  // queue.
  runWorkItem(item);
}

// The alert queries read the store at once and answer with a signal instead of a return value. The
// signal goes out during the call, so it has to be connected beforehand. No item is made, so they
// also answer during shutdown.
void TrestanCore::getActiveAlertsByDevice(Device device) {
  emit deviceActiveAlerts(m_alertsStore->getActiveAlertsByDevice(device));
}

void TrestanCore::getActiveAlertsForAllDevices() {
  QList<Alert> all;
  m_alertsStore->getActiveAlertsForAllDevices(all);
  emit activeAlertsForAllDevices(all);
}

void TrestanCore::getHistoricalAlertsBydevice(Device device) {
  emit historicalAlertsByDevice(m_alertsStore->getHistoricalAlertsByDevice(device));
}

void TrestanCore::getHistoricalAlertsForAllDevices() {
  QList<Alert> all;
  m_alertsStore->getHistoricalAlertsForAllDevices(all);
  emit historicalAlertsForAllDevices(all);
}

void TrestanCore::getNumberOfActiveAlerts() { emit numberOfActiveAlerts(m_alertsStore->getNumberOfActiveAlerts()); }

// ---- settings and logging

void TrestanCore::enableLogFile(bool enable) {
  Logger::enableLogToFile(enable);
  logDebug("Logfile %sabled", enable ? "en" : "dis");
}

// Changes the logger at once and the settings too, from which startup() takes the value.
// enableLogFile() changes the logger alone.
void TrestanCore::logVerbose(bool enable) {
  Logger::setVerbose(enable);
  m_settings.setLogVerbose(enable);
}

void TrestanCore::runAlways(bool set) { m_settings.setRunInBackground(set); }

void TrestanCore::setLocaleName(QString localeName) { m_settings.setLocaleName(localeName); }

// Six flags of one type follow each other, so the compiler would not notice two of them swapped.
// Their order has to match that of set() on the notification settings.
void TrestanCore::setNotifications(bool enableSystemEvents, bool enableAvailableUpdates, bool enableHealth,
                                   bool enableReliability, bool suppressUnsafePowerLoss, bool enableTemperature) {
  m_settings.notificationSettings()->set(enableSystemEvents, enableAvailableUpdates, enableHealth, enableReliability,
                                         suppressUnsafePowerLoss, enableTemperature);
}

bool TrestanCore::isSSDPellMonitoringEnabled() { return m_notificationHandler->isMonitoringEnabled(); }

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
  // The listener gets the answer itself through queryResult, while progress and completion come
  // over the connections made just before.
  connect(item, &WorkItemQueryRunAtStartup::result, &listener, &RunAtStartupListener::queryResult);
  runWorkItem(item);
}

// ---- host report, support package, system details

void TrestanCore::generateReport(ReportReceiver& receiver, ProgressListener* progressListener) {
  if (m_shuttingDown) return refuse("generateReport", progressListener);
  // The item gets shared pointers to the host data and the two stores instead of references, so
  // they stay alive until it has finished, even if the core goes first.
  auto* item =
      new WorkItemReportGenerator(snapshot(), sharedHostInformation(), sharedPersistentStore(), sharedAlertsStore());
  if (progressListener) connectProgressListener(item, progressListener, false);
  else connectToCore(item, false);
  // The finished report goes to the receiver, the progress to the listener or the core; these may
  // be different objects.
  connect(item, &WorkItemReportGenerator::reportReady, &receiver, &ReportReceiver::ready);
  connect(item, &WorkItemReportGenerator::failed, &receiver, &ReportReceiver::fail);
  // The destructor sets this flag before it waits for threads, so that a long report can end early
  // instead of using up the limit.
  item->stopWhen(m_itemsStop);
  runWorkItem(item);
}

void TrestanCore::saveReport(Report report, QString filePath, ProgressListener* progressListener) {
  if (m_shuttingDown) return refuse("saveReport", progressListener);
  auto* item = new WorkItemSaveReport(std::move(report), std::move(filePath));
  if (progressListener) connectProgressListener(item, progressListener, false);
  else connectToCore(item, false);
  runWorkItem(item);
}

void TrestanCore::getSystemDetails(ProgressListener* progressListener) {
  if (m_shuttingDown) return refuse("getSystemDetails", progressListener);
  QList<Device> devices;
  for (const MutableDevice& device : snapshot()) devices.append(Device(device));
  auto* item = new WorkItemSystemDetails(devices, sharedHostInformation());
  if (progressListener) connectProgressListener(item, progressListener, false);
  else connectToCore(item, false);
  // The collected details leave through the core's signal even with a listener, who hears only
  // progress and completion.
  connect(item, &WorkItemSystemDetails::sendSystemDetailsMaps, this, &TrestanCore::sendSystemDetailsMaps);
  runWorkItem(item);
}

// ---- software installs

void TrestanCore::updateTools(Device device, QSharedPointer<BinaryUpdate> update, ProgressListener* progressListener,
                              WorkItemControl& workItemControl) {
  // The same work as saveTools() without a file path. The shutdown test is made there too, so a
  // refusal is logged under that name.
  saveTools(device, update, progressListener, workItemControl, QString());
}

void TrestanCore::saveTools(Device device, QSharedPointer<BinaryUpdate> update, ProgressListener* progressListener,
                            WorkItemControl& workItemControl, QString filePath) {
  if (m_shuttingDown) return refuse("saveTools", progressListener);
  auto* item = new WorkItemUpdateTools(device, update, workItemControl, filePath);
  relay(item, progressListener, true);
  connect(item, &WorkItemUpdate::updateComplete, this, &TrestanCore::storageDeviceUpdated);
  runWorkItem(item);
}

void TrestanCore::updateDriver(Device device, QSharedPointer<BinaryUpdate> update, Driver driver,
                               ProgressListener* progressListener) {
  if (m_shuttingDown) return refuse("updateDriver", progressListener);
  auto* item = new WorkItemUpdateDriver(device, update, driver);
  if (progressListener) connectProgressListener(item, progressListener, false);
  else connectToCore(item, false);
  connect(item, &WorkItemUpdate::updateComplete, this, &TrestanCore::storageDeviceUpdated);
  // These two connections let a removal reach the running item: deviceRemovedDriverWorkItem()
  // emits both when a drive with the matching driver disappears.
  connect(this, &TrestanCore::setDeviceRemovedFlag, item, &WorkItemUpdate::setDeviceRemovedFlag);
  connect(this, &TrestanCore::deviceRemovedAfterUpdate, item, &WorkItemUpdate::deviceRemovedAfterUpdate);
  // Set before the item starts, because a drive may disappear as soon as its driver is being
  // replaced. The core holds one name at a time; it is cleared when the item finishes or at the
  // first matching removal.
  m_updatingDriverName = driver.name();
  connect(item, &WorkItem::finished, this, [this] { m_updatingDriverName.clear(); });
  runWorkItem(item);
}

// ---- security state of the drives

MutableDevice TrestanCore::listed(const Device& device) const {
  // Finds the list's own handle for a device that a page names. The result is null when the drive
  // is not on the list, and callers test for that before they make an item.
  for (const MutableDevice& candidate : m_activeDeviceList->mutableDevices())
    if (Device(candidate) == device) return candidate;
  return MutableDevice();
}

void TrestanCore::requestSecurityData(Device device) {
  // No listener is waiting for this request, and it is also made by connectAnswerToCore() after an
  // item has ended, so during shutdown it just does nothing.
  if (m_shuttingDown) return;
  // Any drive the page names is asked, on the list or not.
  const MutableDevice drive(device);
  TRESTAN_LOG(coreLogger(), spdlog::level::debug, "Request security data for device {0}",
              device->serialNumber().toStdString());
  auto* item = new WorkItemPassword(drive, false, QString(), QString(), false);
  // The number logged is the address of the item, as the thread does not exist yet. It is cast to
  // an integer because the x format takes integers.
  TRESTAN_LOG(coreLogger(), spdlog::level::debug, "Request security data thread ID = {0:x}",
              reinterpret_cast<std::uintptr_t>(item));
  connect(item, &WorkItemPassword::SecurityData, this, &TrestanCore::updateSecurityData);
  connect(item, &WorkItemPassword::SecurityError, this, &TrestanCore::securityError);
  runWorkItem(item);
}

void TrestanCore::requestTCGSecurityData(Device device) {
  TRESTAN_LOG(coreLogger(), spdlog::level::debug, "requestTCGSecurityData called");
  if (m_shuttingDown) return;
  auto* item = new WorkItemQueryTCGPassword(
      TcgDrive::of(device));
  // The item answers with a TcgDrive, but the pages know the Device they asked about, so the
  // captured one is sent in its place.
  connect(item, &WorkItemQueryTCGPassword::queryComplete, this,
          [this, device](ushort state, TcgDrive) { emit updateTCGSecurityData(state, device); });
  runWorkItem(item);
}

void TrestanCore::requestNVMeSecurityData(Device device) {
  LogStream(3) << "TrestanCore:queryNVMePassword() \n";
  if (m_shuttingDown) return;
  auto* item = new WorkItemQueryNVMePassword(MutableDevice(device));
  connect(item, &WorkItemQueryNVMePassword::queryComplete, this, &TrestanCore::updateNVMeSecurityData);
  runWorkItem(item);
}

// ---- erase and format

void TrestanCore::secureErase(Device device, ProgressListener* progressListener) {
  if (m_shuttingDown) return refuse("secureErase", progressListener);
  auto* item = new WorkItemSecureErase(MutableDevice(device));
  // Background in both cases: the window stays disabled while the drive erases, so no
  // second request for it can be made meanwhile.
  if (progressListener) connectProgressListener(item, progressListener, true);
  else connectToCore(item, true);
  runWorkItem(item);
}

void TrestanCore::checkInterruptedErases() {
  // Set before any of the returns below, so that a drive plugged in later is looked up in the
  // records even when there was nothing to do at the start. Until then onStorageDeviceAdded()
  // leaves the drives to this check.
  m_eraseCheckDone = true;
  // Skips the check at the start only; the flag above already stands, so later drives are still
  // looked at.
  if (m_skipStartEraseCheck) return;
  QString error;
  // An unreadable record says nothing of its drives: they are all asked.
  if (m_shuttingDown || (EraseRecords::entries(&error).isEmpty() && error.isEmpty())) return;
  findInterruptedErases(snapshot());
}

void TrestanCore::findInterruptedErases(QList<MutableDevice> drives) {
  if (m_shuttingDown) return;
  auto* item = new WorkItemFindInterruptedErases(std::move(drives));
  connect(item, &WorkItemFindInterruptedErases::interruptedEraseFound, this, &TrestanCore::interruptedEraseFound);
  // The item knows only the reason; the path of the record is added here so that the user can be
  // told which file it is.
  connect(item, &WorkItemFindInterruptedErases::recordUnreadable, this, [this](QString reason) {
    emit interruptedEraseRecordUnreadable(EraseRecords::filePath(), reason);
  });
  connect(item, &WorkItemFindInterruptedErases::passwordCheckOffered, this, &TrestanCore::erasePasswordCheckOffered);
  enqueue(item);
}

void TrestanCore::checkErasePassword(Device device) {
  if (m_shuttingDown) return refuse("checkErasePassword", nullptr);
  // The item is given the drive as the list holds it, not the page's handle, and is made only for
  // a drive that is still there.
  const MutableDevice drive = listed(device);
  if (!drive) return;
  auto* item = new WorkItemCheckErasePassword(drive);
  connect(item, &WorkItemCheckErasePassword::interruptedEraseFound, this, &TrestanCore::interruptedEraseFound);
  // The user asked for the check, so its refusal is told.
  connectAnswerToCore(item, device, false);
  enqueue(item);
}

void TrestanCore::checkPendingResets() {
  // From here on onStorageDeviceAdded() looks up each new drive itself; drives found by the scan
  // are covered by the call below.
  m_resetCheckDone = true;
  if (m_shuttingDown) return;
  findPendingResets(snapshot());
}

// Matches the recorded updates with the given drives by serial number. An entry whose drive is not
// among them stays in the record for a later call, for example when that drive is plugged in.
void TrestanCore::findPendingResets(const QList<MutableDevice>& drives) {
  QString error;
  const QList<PendingResets::Entry> entries = PendingResets::entries(&error);
  if (!error.isEmpty()) LogStream(0) << "The record " << PendingResets::filePath() << " is unreadable: " << error << "\n";
  for (const PendingResets::Entry& entry : entries) {
    for (const MutableDevice& drive : drives) {
      if (!drive || drive->serialNumber() != entry.serial) continue;
      const QString revision = drive->firmwareRevision();
      // Judged from the entry, the firmware the drive runs now and its power cycle count. An entry
      // that no longer waits is removed from the record, so it is not reported at the next start.
      if (!PendingResets::stillWaits(entry, revision, drive->powerCycleCount())) {
        LogStream(2) << "The firmware update of " << entry.serial << " from " << entry.from << " to " << entry.to
                     << " no longer waits for a reset: the drive runs " << revision << "\n";
        // The loop runs over a copy of the record, so removing an entry here does not disturb it.
        PendingResets::remove(entry.serial);
        break;
      }
      LogStream(2) << "The firmware update of " << entry.serial << " to " << entry.to << " waits for reset "
                   << entry.reset << "\n";
      // Filled in only when empty, so a version already noted on the drive is not overwritten by
      // the one from the record.
      if (drive->lastDownloadedFirmwareVersion().isEmpty()) drive->setLastDownloadedFirmwareVersion(entry.to);
      // Still owed in this run: a later update's message names the stronger reset.
      relayQappProperty(QByteArray(AppProperty::UPDATE_RESET_ACTION), QVariant(entry.reset));
      emit pendingResetFound(Device(drive), entry.reset);
      // The first drive with the serial number settles the entry, so a drive that is listed twice
      // is reported once.
      break;
    }
  }
}

void TrestanCore::resolveInterruptedErase(Device device, bool finish) {
  if (m_shuttingDown) return refuse("resolveInterruptedErase", nullptr);
  const MutableDevice drive = listed(device);
  if (!drive) return;
  // The user either lets the erase run again to its end or has the drive unlocked. The casts give
  // both branches one type, which the conditional operator needs for two unrelated item classes.
  WorkItem* item = finish ? static_cast<WorkItem*>(new WorkItemSecureErase(drive))
                          : static_cast<WorkItem*>(new WorkItemUnlockInterruptedErase(drive));
  // Marked as background, so the window is held meanwhile. The security state is asked for again
  // after the answer, which shows the pages whether the drive is still locked.
  connectAnswerToCore(item, device, true);
  runWorkItem(item);
}

void TrestanCore::overwriteMedia(Device device, ProgressListener* progressListener, WorkItemControl& workItemControl) {
  if (m_shuttingDown) return refuse("overwriteMedia", progressListener);
  auto* item = new WorkItemOverwrite(MutableDevice(device), &workItemControl);
  // A page that follows the overwrite keeps the window usable for its Cancel; without one
  // the window is held until the drive is written.
  relay(item, progressListener, progressListener == nullptr);
  runWorkItem(item);
}

void TrestanCore::suspendResumeErase(Device device, ProgressListener* progressListener) {
  if (m_shuttingDown) return refuse("suspendResumeErase", progressListener);
  auto* item = new WorkItemSuspendResumeErase(MutableDevice(device));
  relay(item, progressListener, true);
  runWorkItem(item);
}

void TrestanCore::formatNVM(Device device, uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses, bool simpleUser,
                            ProgressListener* progressListener) {
  if (m_shuttingDown) return refuse("formatNVM", progressListener);
  auto* item = new WorkItemFormatNVM(MutableDevice(device), nsid, lbaf, ms, pi, pil, ses, simpleUser);
  relay(item, progressListener, true);
  // A format can change what the drive reports about itself, so its update is announced like that
  // of any changed drive. Connected before the start, or a quick item could finish unheard.
  connect(item, &WorkItemFormatNVM::deviceUpdated, this, &TrestanCore::storageDeviceUpdated);
  runWorkItem(item);
}

// ---- NVMe namespaces

void TrestanCore::createNamespace(Device device, uint64_t blocks, int lbaf, int pi, bool shared, bool doAttach,
                                  ProgressListener* progressListener) {
  if (m_shuttingDown) return refuse("createNamespace", progressListener);
  auto* item = new WorkItemCreateNamespace(MutableDevice(device), blocks, lbaf, pi, shared, doAttach);
  relay(item, progressListener, true);
  // The signal belongs to WorkItemNamespaceManagement, through which the create, delete, attach
  // and detach items are all connected in the same way: the pages learn of the changed drive apart
  // from the item's result.
  connect(item, &WorkItemNamespaceManagement::deviceUpdated, this, &TrestanCore::storageDeviceUpdated);
  runWorkItem(item);
}

void TrestanCore::deleteNamespace(Device device, uint32_t nsid, bool doDetach, ProgressListener* progressListener) {
  if (m_shuttingDown) return refuse("deleteNamespace", progressListener);
  auto* item = new WorkItemDeleteNamespace(MutableDevice(device), nsid, doDetach);
  relay(item, progressListener, true);
  connect(item, &WorkItemNamespaceManagement::deviceUpdated, this, &TrestanCore::storageDeviceUpdated);
  runWorkItem(item);
}

void TrestanCore::attachNamespace(Device device, uint32_t nsid, uint32_t controllerId,
                                  ProgressListener* progressListener) {
  if (m_shuttingDown) return refuse("attachNamespace", progressListener);
  auto* item = new WorkItemAttachNamespace(MutableDevice(device), nsid, controllerId);
  relay(item, progressListener, true);
  connect(item, &WorkItemNamespaceManagement::deviceUpdated, this, &TrestanCore::storageDeviceUpdated);
  runWorkItem(item);
}

void TrestanCore::detachNamespace(Device device, uint32_t nsid, uint32_t controllerId,
                                  ProgressListener* progressListener) {
  if (m_shuttingDown) return refuse("detachNamespace", progressListener);
  auto* item = new WorkItemDetachNamespace(MutableDevice(device), nsid, controllerId);
  relay(item, progressListener, true);
  connect(item, &WorkItemNamespaceManagement::deviceUpdated, this, &TrestanCore::storageDeviceUpdated);
  runWorkItem(item);
}

// ---- diagnostics

void TrestanCore::testHackery(ProgressListener* pl) {
  if (m_shuttingDown) return refuse("testHackery", pl);
  auto* first = new WorkItemTestHackery(QStringLiteral("task1"));
  relay(first, pl, true);
  // Starts at once on its own thread, so the two test items may overlap.
  runWorkItem(first);
  // The second is heard by no one: only the core's count of running items sees it.
  runWorkItem(new WorkItemTestHackery(QStringLiteral("task2")));
}

void TrestanCore::revertTCGPassword(Device device, QString masterPassword) {
  TRESTAN_LOG(coreLogger(), spdlog::level::debug, "revertTCGPassword called");
  if (m_shuttingDown) return;
  auto* item = new WorkItemRevertTCGPassword(
      TcgDrive::of(device), masterPassword);
  relayTcg(item, device);
  // The outcome leaves through one of two core signals, one for success and one for failure, which
  // the pages have to tell apart themselves.
  connect(item, &WorkItemRevertTCGPassword::revertComplete, this, &TrestanCore::revertTCGPasswordComplete);
  connect(item, &WorkItemRevertTCGPassword::revertFail, this, &TrestanCore::revertTCGPasswordError);
  runWorkItem(item);
}

namespace {
// Every listed drive with the device's serial number: a drive listed more than once (a
// namespace, a second path to it) shares one security state. A device without a serial
// number matches itself only.
QList<MutableDevice> sameSerial(const QList<MutableDevice>& listedDrives, const Device& device) {
  QList<MutableDevice> out;
  const QString serial = device->serialNumber();
  // Gives handles to the drives on the list. With "A1", "A1" and "B2" listed, a device "A1" yields
  // the first two. The result is empty when the drive has gone, and the callers then change
  // nothing.
  for (const MutableDevice& candidate : listedDrives)
    if (serial.isEmpty() ? Device(candidate) == device : candidate->serialNumber() == serial) out << candidate;
  return out;
}
}  // namespace

// Stores a newly read ATA security word in each listed drive with the same serial number, so that
// all entries of one drive show the same state. The TCG and NVMe versions below do the same for
// their own values, which are kept apart from this one.
void TrestanCore::updateSecurityStatus(const Device& device, ushort word) {
  for (const MutableDevice& drive : sameSerial(m_activeDeviceList->mutableDevices(), device))
    drive->setAtaSecurityStatus(word);
}

void TrestanCore::updateTCGSecurityStatus(const Device& device, ushort state) {
  for (const MutableDevice& drive : sameSerial(m_activeDeviceList->mutableDevices(), device))
    drive->setTcgSecurityState(state);
}

void TrestanCore::updateNVMeSecurityStatus(const Device& device, ushort state) {
  for (const MutableDevice& drive : sameSerial(m_activeDeviceList->mutableDevices(), device))
    drive->setNvmeSecurityState(state);
}

}  // namespace qel::trestan
