#pragma once
// The application's central object on the GUI thread: it owns the settings, the worker
// queue, the live device model and the polling timers; the pages ask it for work through
// its slots and hear the results through its signals. Every request builds one work item,
// connects its results before it starts, and runs it on the worker queue or on a thread of
// its own.
//
// Once shutdown has begun the core takes no new work: every request is refused with
// taskComplete (the "program is closing" message and "Operation cancelled"), to its
// listener when it names one, else to the core's own signal; the timers are stopped and
// stay stopped. At its end the core keeps its device list for the rest of the process when
// its queue's item or a hotplug call stuck in a drive still runs through the list.
//
// The timers run on a CoreClock, so a test drives the polling with a clock of its own. The
// core owns the alert store, the SMART alert generator and the notification handler, and
// answers the alert pages from the store. The password requests are routed in
// TrestanCoreSecurity.cpp, those of the over-provisioning and benchmark pages (which the
// main window does not hold) in TrestanCoreCapacity.cpp.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "alerts/Alert.h"
#include "app/CoreClock.h"
#include "app/ErrorCondition.h"
#include "app/GlobalSettings.h"
#include "device/Device.h"
#include "benchmark/WorkItemBenchmark.h"
#include "device/MutableDevice.h"
#include "devices/DriverList.h"
#include "erase/ProvCommand.h"
#include "report/Report.h"
#include "update/AbstractUpdate.h"
#include "update/FirmwareSpecifier.h"
#include "update/SoftwareSpecifier.h"

class QEventLoop;
class QThread;

namespace qel::trestan {

class ActiveDeviceList;
class AlertsStore;
class BenchmarkProgressListener;
class FirmwareSpecReceiver;
class LocationUpdateReceiver;
class SoftwareSpecReceiver;
class NotificationHandler;
class SmartAlertGenerator;
class HostProperties;
class PersistentStore;
class ReportReceiver;
class ProgressListener;
class RunAtStartupListener;
class WorkerThread;
class WorkItem;
class WorkItemControl;
class BinaryUpdate;
class WorkItemNVMePasswordHelper;
class WorkItemTCGPasswordHelper;

class TrestanCore : public QObject {
  Q_OBJECT

 public:
  // What the core is given of the features that plug into it. An empty function means the
  // feature is not there: its timer still runs, and each time it fires the core logs that
  // there is nothing to run.
  struct Services {
    // Hands the user-interface language to the update-server client (NetQt when empty).
    std::function<void(const QString& localeName)> setUpdateLanguage;
    // Builds the query of every drive's updates; the function connects the item's results
    // to the core (its updateServerStatus slot among them). The core queues it.
    std::function<WorkItem*(TrestanCore& core)> makeUpdateCheck;
    // Builds the SMART poll of every drive, connected likewise; the core queues it.
    std::function<WorkItem*(TrestanCore& core)> makeSmartPoll;
  };

  // Timer periods in milliseconds.
  static constexpr int kVolumePollShownMs = 30000;
  static constexpr int kSmartPollShownMs = 60000;
  static constexpr int kSmartPollHiddenMs = 300000;
  static constexpr int kUpdateCheckShownMs = 3600000;
  static constexpr int kUpdateCheckHiddenMs = 86400000;
  static constexpr int kFirstUpdateCheckMs = 60000;
  // How long shutdown waits for running work before it gives up.
  static constexpr std::chrono::milliseconds kDefaultShutdownLimit{30000};

  // Builds the members and their connections; starts no thread, timer or scan. Without a
  // clock the core uses Qt's timers.
  explicit TrestanCore(QObject* parent = nullptr, std::unique_ptr<CoreClock> clock = {});
  // Shuts down first when onShutDown has not run (without waiting for own-thread items).
  ~TrestanCore() override;

  void setServices(Services services);
  void setShutdownTimeLimit(std::chrono::milliseconds limit) { m_shutdownLimit = limit; }
  // How much each benchmark phase moves (the program's defaults unless a test sets less).
  void setBenchmarkSizes(const BenchmarkSizes& sizes) { m_benchmarkSizes = sizes; }

  // Once: loads the settings, applies the logging switches, starts the worker queue,
  // registers the logon task on a first run in Program Files, queues the initial scan and
  // arms the first update check.
  void startup();

  GlobalSettings& settings() { return m_settings; }
  // The host-information collector, made on the first call; it takes its own lock, so the
  // items of any thread may share it.
  HostProperties& hostInformation();
  // The stored benchmark results and the alert store, both made with the core.
  PersistentStore& persistentStore();
  AlertsStore& alertsStore();
  DriverList& driverList() { return m_driverList; }
  ActiveDeviceList* activeDeviceList() const { return m_activeDeviceList; }
  NotificationHandler& notificationHandler() { return *m_notificationHandler; }
  // The drives now on the list, as writable handles (a copy).
  QList<MutableDevice> snapshot() const;

  bool isShuttingDown() const { return m_shuttingDown; }
  // True once onShutDown has seen every thread finish; false while it has not run or when
  // it gave up waiting.
  bool shutdownComplete() const { return m_shutdownComplete; }
  int runningThreadCount() const { return m_runningThreadCount.load(); }

  // Runs the item on a thread of its own and counts it until it has finished. Refused
  // (item deleted, false) once shutdown has begun.
  bool runWorkItem(WorkItem* item);
  // Appends the item to the worker queue. Refused likewise.
  bool enqueue(WorkItem* item);
  // Relays the item's progress and result to the listener. A null listener is refused
  // (false, nothing connected): the result would reach no one.
  bool connectProgressListener(WorkItem* item, ProgressListener* listener, bool background);
  // Relays the item's progress and result to the core's own signals.
  void connectToCore(WorkItem* item, bool background);
  // Relays the progress of an item the user asked for from a box of its own to the core's
  // signals, tells its outcome either way (not only a failure), then reads the drive's
  // security state again.
  void connectAnswerToCore(WorkItem* item, Device device, bool background);

  // The state of the timers, for the window and for tests: the period when running, else 0.
  int volumePollPeriod() const;
  int smartPollPeriod() const;
  int updateCheckPeriod() const;
  bool firstUpdateCheckArmed() const;

  // The result a refused request hears.
  static QString shuttingDownMessage();
  static ErrorCondition shuttingDownError();

 public slots:
  void onMainWindowShow();
  void onMainWindowHide();
  // After an update query has heard from the server: the periodic check starts over with
  // an hour to go, whatever the window's state (also before its first show or hide).
  void updateServerStatus(bool isServerAvailable);
  // Once the stored alerts are loaded the SMART poll may run.
  void initialiseSmartTimer();
  void workerThreadFinished();
  // Stops the timers, ends the worker queue (queued items are deleted unrun) and waits, up
  // to the shutdown time limit (on the core's clock), for every running item. True when all
  // have finished.
  bool onShutDown();

  void onStorageDeviceAdded(qel::trestan::Device device);
  void onStorageDeviceRemoved(qel::trestan::Device device);
  void deviceRemovedDriverWorkItem(qel::trestan::Device device);

  void enableLogFile(bool enable);
  bool isLoggingEnabled() { return true; }
  void logVerbose(bool enable);
  void runAlways(bool set);
  void setLocaleName(QString localeName);
  void setNotifications(bool enableSystemEvents, bool enableAvailableUpdates, bool enableHealth,
                        bool enableReliability, bool suppressUnsafePowerLoss, bool enableTemperature);
  bool isSSDPellMonitoringEnabled();

  // Timer and device-model requests, on the worker queue.
  void volumeCapacityPoll();
  void doSmartPoll();
  void immediateSmartPoll(qel::trestan::Device device);
  void checkForUpdates();

  // Firmware and software updates, each on a thread of its own. A drive without a model is
  // not asked about.
  void requestLatestUpdate(qel::trestan::Device device, qel::trestan::FirmwareSpecReceiver& receiver);
  void requestLatestToolsUpdate(qel::trestan::SoftwareSpecReceiver& receiver);
  // Programs the update into the drive; progress and outcome to the listener (to the
  // core's own signals without one); storageDeviceUpdated after a success. Background work
  // unless the listener follows every drive's update (AllDrivesProgressListener).
  void updateFirmware(qel::trestan::Device device, QSharedPointer<qel::trestan::BinaryUpdate> update,
                      qel::trestan::ProgressListener* progressListener);
  // The first look at a firmware file the user picked; the answer is checkFileResponse.
  void checkUpdateFile(qel::trestan::Device device, QString filePath);
  // The firmware of a server folder for the drive; the update comes back through the
  // receiver's updateRetrieved, then its taskComplete.
  void requestUpdateFromLocation(qel::trestan::Device device, QString location,
                                 qel::trestan::LocationUpdateReceiver* receiver);
  void displayReleaseNotes(QString path);
  void displaySoftwareReleaseNotes(QString path);

  // Health alerts. The stored alerts are loaded once the initial scan has found the drives;
  // the lists are answered by the signals below before the request returns.
  void loadAlerts();
  void dismissAlert(qel::trestan::Alert alert);
  void getActiveAlertsByDevice(qel::trestan::Device device);
  void getActiveAlertsForAllDevices();
  void getHistoricalAlertsBydevice(qel::trestan::Device device);
  void getHistoricalAlertsForAllDevices();
  void getNumberOfActiveAlerts();

  // Run at logon, each on a thread of its own.
  void runAtStartup(bool enable, qel::trestan::ProgressListener& listener);
  void queryRunAtStartup(qel::trestan::RunAtStartupListener& listener);

  // The host report, the support package and the system details, each on a thread of
  // its own.
  void generateReport(qel::trestan::ReportReceiver& receiver, qel::trestan::ProgressListener* progressListener);
  void saveReport(qel::trestan::Report report, QString filePath, qel::trestan::ProgressListener* progressListener);
  void getSystemDetails(qel::trestan::ProgressListener* progressListener);
  // Boot media, each on a thread of its own. The erase and format media stop at the next
  // safe point when the page's control asks; the window stays usable meanwhile, so that
  // the page's Cancel can be pressed.
  void createMedia(QList<QSharedPointer<qel::trestan::BinaryUpdate>> updateList, QString destination,
                   qel::trestan::ProgressListener* progressListener);
  void createMediaSecureErase(QString serial, QString destination, qel::trestan::ProgressListener* progressListener,
                              qel::trestan::WorkItemControl& workItemControl);
  void createMediaFormatNVMe(QString serial, uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses,
                             bool simpleUser, QString destination, qel::trestan::ProgressListener* progressListener,
                             qel::trestan::WorkItemControl& workItemControl);
  void createBootableSSDPell(QString imageFilePath, QString destinationUSB, bool saveFile,
                             qel::trestan::ProgressListener* progressListener,
                             qel::trestan::WorkItemControl& workItemControl);

  // Software installs from the update server, each on a thread of its own: the program's
  // own package (installed, or saved to filePath when one is given) and a storage driver
  // package. The listener hears progress and result (the core itself when there is none);
  // updateComplete becomes storageDeviceUpdated. The program's package is background work.
  void updateTools(qel::trestan::Device device, QSharedPointer<qel::trestan::BinaryUpdate> update,
                   qel::trestan::ProgressListener* progressListener, qel::trestan::WorkItemControl& workItemControl);
  void saveTools(qel::trestan::Device device, QSharedPointer<qel::trestan::BinaryUpdate> update,
                 qel::trestan::ProgressListener* progressListener, qel::trestan::WorkItemControl& workItemControl,
                 QString filePath);
  // The driver's drive leaving while the install runs tells that no restart is needed
  // (deviceRemovedDriverWorkItem).
  void updateDriver(qel::trestan::Device device, QSharedPointer<qel::trestan::BinaryUpdate> update,
                    qel::trestan::Driver driver, qel::trestan::ProgressListener* progressListener);
  // The security state of the drive the page names, each query on a thread of its own;
  // the answer comes back as updateSecurityData, updateTCGSecurityData or
  // updateNVMeSecurityData.
  void requestSecurityData(qel::trestan::Device device);
  void requestTCGSecurityData(qel::trestan::Device device);
  void requestNVMeSecurityData(qel::trestan::Device device);

  // The erase page's requests; each result goes to the page's listener, or to the core's
  // own signals when there is none. The erase, Format NVM and the suspend-and-resume erase
  // run as background work (the window is disabled meanwhile); so does an overwrite that
  // has no listener; Format NVM announces the drive by storageDeviceUpdated.
  void secureErase(qel::trestan::Device device, qel::trestan::ProgressListener* progressListener);
  void overwriteMedia(qel::trestan::Device device, qel::trestan::ProgressListener* progressListener,
                      qel::trestan::WorkItemControl& workItemControl);
  // After the initial scan: the drives whose secure erase a crash cut short and that still
  // hold its password, each told by interruptedEraseFound (a record that cannot be read is
  // told by interruptedEraseRecordUnreadable, then each locked ATA drive by
  // erasePasswordCheckOffered). Once per run: a core built again for a new language leaves
  // it out (skipStartEraseCheck), as its user has answered already.
  void checkInterruptedErases();
  void skipStartEraseCheck() { m_skipStartEraseCheck = true; }
  // The user's answer to erasePasswordCheckOffered: try the erase's password on the drive.
  // A drive that takes it is told by interruptedEraseFound, one that does not by taskComplete.
  void checkErasePassword(qel::trestan::Device device);
  // The user's answer to interruptedEraseFound: finish the erase, or unlock the drive and
  // take the erase's password off. The outcome is told by taskComplete.
  void resolveInterruptedErase(qel::trestan::Device device, bool finish);
  // After the initial scan (and for a drive that arrives later): the drives that took a
  // firmware update in an earlier run and still wait for its reset, each told by
  // pendingResetFound; the record of a drive that runs another revision by now goes.
  void checkPendingResets();
  void suspendResumeErase(qel::trestan::Device device, qel::trestan::ProgressListener* progressListener);
  void formatNVM(qel::trestan::Device device, uint32_t nsid, int lbaf, bool ms, int pi, bool pil, int ses,
                 bool simpleUser, qel::trestan::ProgressListener* progressListener);
  // The NVMe namespace requests, each on a thread of its own as background work; the drive
  // is announced by storageDeviceUpdated once its namespace list has been read again.
  void createNamespace(qel::trestan::Device device, uint64_t blocks, int lbaf, int pi, bool shared, bool doAttach,
                       qel::trestan::ProgressListener* progressListener);
  void deleteNamespace(qel::trestan::Device device, uint32_t nsid, bool doDetach,
                       qel::trestan::ProgressListener* progressListener);
  void attachNamespace(qel::trestan::Device device, uint32_t nsid, uint32_t controllerId,
                       qel::trestan::ProgressListener* progressListener);
  void detachNamespace(qel::trestan::Device device, uint32_t nsid, uint32_t controllerId,
                       qel::trestan::ProgressListener* progressListener);
  // The over-provisioning page's request: shrink or extend a volume of the drive, or ask how
  // far it can shrink (answered by queryMaxResponse). Background work when disableGUI is set
  // (TrestanCoreCapacity.cpp).
  void VolumeDesize(qel::trestan::Device device, QString VolumePath, QString ReducedBy,
                    qel::trestan::ProvCommand command, bool disableGUI,
                    qel::trestan::ProgressListener* progressListener);
  // The benchmark page's requests: a run of the four phases, queued behind the polls, and
  // the drive's last stored result; both report to the page's listener.
  void runBenchmark(qel::trestan::Device device, qel::trestan::BenchmarkProgressListener* progressListener,
                    qel::trestan::WorkItemControl& workItemControl);
  void fetchBenchmarkResults(qel::trestan::Device device, qel::trestan::BenchmarkProgressListener* progressListener);

  // The PSID revert of a TCG Opal drive: its progress texts come as updateTCGPasswordText,
  // its outcome as revertTCGPasswordComplete or revertTCGPasswordError.
  void revertTCGPassword(qel::trestan::Device device, QString masterPassword);

  // A check of the work-item plumbing that no page asks for: two items on threads of their
  // own, "task1" relayed to the listener (the core without one), "task2" to no one; each
  // ends with "Job done".
  void testHackery(qel::trestan::ProgressListener* pl = nullptr);

  // The password pages' requests, each on a thread of its own; the results come back as
  // the signals below (TrestanCoreSecurity.cpp).
  void setPassword(qel::trestan::Device device, QString password, QString hint, bool isCheck);
  void removeUserPassword(qel::trestan::Device device, QString password, bool isCheck);
  void setTCGPassword(qel::trestan::Device device, QString passText);
  void changeTCGPassword(qel::trestan::Device device, QString oldPwd, QString newPwd);
  void removeTCGUserPassword(qel::trestan::Device device, QString password);
  void unlockTCGUserPassword(qel::trestan::Device device, QString userPassword);
  void setNVMePassword(qel::trestan::Device device, QString userPassword, QString masterPassword);
  void removeNVMeUserPassword(qel::trestan::Device device, QString masterPassword);
  // The removal with the master password after the user agreed that it erases the drive.
  void removeNVMeUserPasswordErasing(qel::trestan::Device device, QString masterPassword);
  void unlockNVMeUserPassword(qel::trestan::Device device, QString userPassword);

 public:
  // Keep an answer in the list's drive object of the same drive.
  void updateSecurityStatus(const qel::trestan::Device& device, ushort word);
  void updateTCGSecurityStatus(const qel::trestan::Device& device, ushort state);
  void updateNVMeSecurityStatus(const qel::trestan::Device& device, ushort state);
  // The removable drives (drive name to label) without those on a disk of one of the
  // maker's drives in the active device list.
  QMap<QString, QString> bootMediaDevices(QMap<QString, QString> usbDrives) const;
  // The disks of the maker's drives in the active device list: never a boot-media target.
  std::set<int> makerDriveDisks() const;

 signals:
  void initialScanFinished();
  void storageDeviceAdded(qel::trestan::Device device);
  void storageDeviceRemoved(qel::trestan::Device device);
  void storageDeviceUpdated(qel::trestan::Device device);
  void volumesCapacitiesUpdated(qel::trestan::Device device, bool isClicked);

  void backgroundTaskStarted();
  void backgroundTaskFinished();
  void startProgress(QString operation);
  void updateProgress(int percent);
  void stopProgress();
  void taskComplete(QString msg, qel::trestan::ErrorCondition error, QString userAction);
  void setQappProperty(QByteArray name, QVariant value);

  void sendSystemDetailsMaps(QVariantMap propertiesMap, QVariantMap content);
  // A help text for the help window, from work that has one to show.
  void displayHelp(QString text);
  // How far a volume of a drive can shrink, as the over-provisioning query answered it.
  void queryMaxResponse(qel::trestan::Device device, QString volume, QString response);

  void setDeviceRemovedFlag();
  void deviceRemovedAfterUpdate();
  // The bootable image's download phase has ended.
  void downloadFinished();

  // Updates.
  void firmwareUpdateAvailable(qel::trestan::Device device, qel::trestan::FirmwareSpecifier specifier);
  void libnetConnectionRestored(qel::trestan::Device device, qel::trestan::FirmwareSpecifier specifier);
  void checkForToolsUpdate();
  void toolsUpdateAvailable(qel::trestan::SoftwareSpecifier specifier);
  void checkFileResponse(qel::trestan::Device device, QString filePath, bool isValid);
  void displayHelpIsReleaseNotes(QString text);
  void displayReleaseNotesHelper(QString text);

  // SMART polling and health alerts.
  void smartAttributesUpdated(qel::trestan::Device device);
  void temperatureUpdated(qel::trestan::Device device, int temperatureDegC);
  void lifeLeftUpdated(qel::trestan::Device device, int lifeLeftPercent);
  void alertsLoaded();
  void alertGenerated(qel::trestan::Alert alert, qel::trestan::Device device);
  void alertDismissed();
  void updateAlerts();
  void deviceActiveAlerts(QList<qel::trestan::Alert> alerts);
  void activeAlertsForAllDevices(QList<qel::trestan::Alert> alerts);
  void historicalAlertsByDevice(QList<qel::trestan::Alert> alerts);
  void historicalAlertsForAllDevices(QList<qel::trestan::Alert> alerts);
  void numberOfActiveAlerts(int numberOfAlerts);

  // Update notices, from the update queries to the notification handler, and what the
  // handler lets through to the notification area.
  void notify(qel::trestan::Alert alert, qel::trestan::Device device);
  void notifyFirmwareUpdateAvailable(qel::trestan::Device device, qel::trestan::FirmwareSpecifier specifier);
  void notifyToolsUpdateAvailable(qel::trestan::SoftwareSpecifier specifier);

  // A drive whose secure erase was cut short (by a crash) still holds the erase's password.
  void interruptedEraseFound(qel::trestan::Device device, bool locked);
  // The record of the erases under way could not be read (`reason`); the drives that hold
  // the locked drives that may hold the password an erase sets follow it.
  void interruptedEraseRecordUnreadable(QString path, QString reason);
  // With the record unreadable: a locked ATA drive whose password may be the one an erase
  // sets. Only an unlock can tell, and a wrong one costs the drive an unlock attempt, so the
  // user is asked first (checkErasePassword).
  void erasePasswordCheckOffered(qel::trestan::Device device);
  // A drive took a firmware update in an earlier run and still waits for the reset (a
  // ResetKind) that makes it run the new image.
  void pendingResetFound(qel::trestan::Device device, int resetAction);

  void revertTCGPasswordComplete();
  void revertTCGPasswordError(QString error);

  void updateSecurityData(ushort data, QString hint, qel::trestan::Device lockedDevice);
  void updateTCGSecurityData(ushort data, qel::trestan::Device lockedDevice);
  void updateNVMeSecurityData(ushort data, qel::trestan::Device lockedDevice);

  // Password results, relayed from the password work items.
  void securityError(QString message, int status, qel::trestan::Device device);
  void updateTCGPasswordText(QString text);
  void updateTCGPasswordErrorText(QString text);
  void setTCGPasswordComplete();
  void setTCGPasswordError();
  void setTCGPasswordRecover();
  void changeTCGPasswordComplete();
  void changeTCGPassword1Error();
  void changeTCGPassword2Error();
  void removeTCGPasswordComplete();
  void removeTCGPassword1Error();
  void removeTCGPassword2Error();
  void unlockTCGPasswordComplete();
  void unlockTCGPasswordError();
  void updateNVMePasswordText(QString text);
  void updateNVMePasswordErrorText(QString text);
  void setNVMePasswordComplete();
  void setNVMePasswordError();
  void setNVMePasswordRecover();
  void removeNVMePasswordComplete();
  void removeNVMePasswordError();
  void removeNVMePasswordNeedsErase(QString warning);
  void unlockNVMePasswordComplete();
  void unlockNVMePasswordError();

 private slots:
  // The first-run logon task's result: only a registration that succeeded clears FirstRun.
  void firstRunRegistered(QString message, qel::trestan::ErrorCondition error, QString userAction);
  // A work item's property request. A reset still owed (UPDATE_RESET_ACTION) is never
  // weakened by a later update: the stronger of the two is kept.
  void relayQappProperty(QByteArray name, QVariant value);

 private:
  // Counts a background item among the core's running ones while it runs.
  void connectBackground(WorkItem* item, bool background);
  // Relays the item's progress to the core's own signals (and counts it, in the background).
  void connectProgressToCore(WorkItem* item, bool background);
  // Refuses a request during shutdown: taskComplete to the listener, or to the core.
  void refuse(const char* request, ProgressListener* listener = nullptr);
  // Relays the item to the listener when there is one, else to the core's own signals.
  void relay(WorkItem* item, ProgressListener* listener, bool background);
  void findInterruptedErases(QList<MutableDevice> drives);
  void findPendingResets(const QList<MutableDevice>& drives);
  // The relays every TCG and NVMe password item shares.
  void relayTcg(WorkItemTCGPasswordHelper* item, const Device& device);
  void relayNvme(WorkItemNVMePasswordHelper* item);
  void stopTimers();
  // Waits up to the limit for every item started on a thread of its own; how many still run.
  int waitForItemThreads(std::chrono::milliseconds limit);
  std::shared_ptr<HostProperties> sharedHostInformation();
  std::shared_ptr<PersistentStore> sharedPersistentStore();
  std::shared_ptr<AlertsStore> sharedAlertsStore();
  // The background check of every drive's updates, connected to the core.
  WorkItem* makeAllUpdatesQuery();
  // The list's writable handle of the drive; an empty one when it has left.
  MutableDevice listed(const Device& device) const;

  GlobalSettings m_settings;
  mutable QMutex m_hostInfoMutex;
  // Shared with the work items that use them, which may outlive the core.
  std::shared_ptr<HostProperties> m_hostInfo;
  std::shared_ptr<PersistentStore> m_persistentStore;  // made with the core, never replaced
  std::shared_ptr<AlertsStore> m_alertsStore;          // made with the core, never replaced
  Services m_services;
  WorkerThread* m_workerThread;          // child of the core
  ActiveDeviceList* m_activeDeviceList;  // child of the core
  SmartAlertGenerator* m_alertGenerator;         // child of the core
  NotificationHandler* m_notificationHandler;    // child of the core
  DriverList m_driverList;

  bool m_started = false;
  bool m_smartTimerInitialised = false;
  bool m_shuttingDown = false;
  bool m_shutdownComplete = false;
  bool m_eraseCheckDone = false;  // the start's look at the interrupted erases has been made
  bool m_skipStartEraseCheck = false;  // that look was made by this run's first core
  bool m_resetCheckDone = false;  // the start's look at the pending resets has been made
  std::atomic<int> m_runningThreadCount{0};
  std::atomic<int> m_shutdownCallCount{0};
  std::chrono::milliseconds m_shutdownLimit = kDefaultShutdownLimit;
  BenchmarkSizes m_benchmarkSizes;
  QEventLoop* m_shutdownWait = nullptr;
  // The threads of the items started with runWorkItem; an entry turns null when its thread
  // has been deleted. GUI thread only.
  std::vector<QPointer<QThread>> m_itemThreads;
  // Raised when the program ends, for the items on threads of their own that can stop early.
  std::shared_ptr<std::atomic<bool>> m_itemsStop = std::make_shared<std::atomic<bool>>(false);

  std::unique_ptr<CoreClock> m_clock;
  std::unique_ptr<CoreTimer> m_volumePollTimer;
  std::unique_ptr<CoreTimer> m_smartPollTimer;
  std::unique_ptr<CoreTimer> m_updateCheckTimer;
  std::unique_ptr<CoreTimer> m_firstUpdateCheck;

  QString m_updatingDriverName;
};

}  // namespace qel::trestan
