#pragma once
// The program's only top-level window. It builds the application core, its logging, the
// form with its pages and the notification-area icon; it connects the pages to the core
// (MainWindowWiring.cpp), follows drives as they arrive, leave and lock, shows progress and
// results, the help and release-notes tool windows, and asks Windows to rescan its disks.
#include <QByteArray>
#include <QMainWindow>
#include <QMetaObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/ErrorCondition.h"
#include "app/LoggerSet.h"
#include "alerts/Alert.h"
#include "device/Device.h"

class QAction;
class QMenu;
class QTextBrowser;

namespace spdlog {
class logger;
}

namespace qel::trestan {

class DriveOverviewPane;
class MyPowerEventFilter;
class PopUpHelpWindow;
class SSDSystemTrayIcon;
class TrestanCore;
class Ui_MainWindow;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Pages of the stack, by index.
  enum Page { NoDrivesPage = 0, AllDrivesPage, SettingsPage, SystemDetailsPage, HelpPage, DriveDetailsPage };

  // The core, the form, the tool windows and the connections; the core is not started.
  explicit MainWindow(QWidget* parent = nullptr);
  // The same in two steps, so that the event loop can run between them (a language change
  // builds the window while the program goes on): the core and the form, then, once,
  // finishConstruction() for the rest.
  struct FormOnly {};
  MainWindow(FormOnly, QWidget* parent = nullptr);
  void finishConstruction();
  ~MainWindow() override;

  // Once, right after construction: checks administrator rights (without them: the warning
  // and the end of the process with exit code 1), starts the core, then shows the window,
  // keeps it in the notification area, or shows it minimised.
  void init(bool startHidden);

  TrestanCore& core() const { return *m_core; }
  Ui_MainWindow& form() const { return *ui; }
  // Null where the constructor found no notification area to use.
  SSDSystemTrayIcon* trayIcon() const { return m_trayIcon; }
  PopUpHelpWindow* helpWindow() const { return m_helpWindow; }
  // Room smaller than the window's fixed size (a small screen at a large scale) gets the
  // window at the room's size with its content scrolling inside, so no control is out of
  // reach; the window's screen decides at construction.
  void fitInto(const QSize& room);
  QTextBrowser* releaseNotesWindow() const { return m_releaseNotes; }
  int progressCount() const { return m_progressCount; }
  int backgroundTaskCount() const { return m_backgroundTasks; }
  bool initialScanDone() const { return m_initialScanDone; }
  int currentDiskNumber() const { return m_currentDiskNumber; }
  // The drive cards by disk key, ascending.
  const std::map<int, DriveOverviewPane*>& drivePanes() const { return m_drivePanes; }
  // The text of the drive's selector entry and of the drive name above the details.
  static QString caption(const Device& device);
  // The footer line of the help window: a link to the online help when the address is an
  // https address, else the text alone; both escaped.
  static QString helpFooter(const QString& videosUrl, const QString& helpMessage);
  // The translated help text of a section header of the drive details page, by its object
  // name; empty for another name.
  static QString headerHelpText(const char* header);

  // One connection the constructor made or failed to make, for the log and for tests.
  struct Wire {
    QString sender;
    QString signal;
    QString receiver;
    QString slot;
    bool made = false;
    const QObject* senderObject = nullptr;
    // The signal's normalised signature, as the meta-object names it.
    QByteArray signature;
  };
  const std::vector<Wire>& wiring() const { return m_wiring; }
  // Connections that could not be made (a broken name or signature); empty when all held.
  QStringList brokenWiring() const;
  // A connection by signature texts (SIGNAL and SLOT), recorded like the others; false
  // when Qt refused it.
  bool wireByName(QObject* sender, const char* signal, QObject* receiver, const char* slot);

  // Where the administrator check and the process end of init go; tests replace them.
  struct StartupHooks {
    bool (*isAdministrator)() = nullptr;
    void (*exitProcess)(int code) = nullptr;
  };
  static void setStartupHooks(StartupHooks hooks);
  // Where no one can answer a box (no screen), its title and text go to standard error.
  void setUnattended(bool unattended) { m_unattended = unattended; }
  // Who builds the window again for a language change; without one, the change ends the
  // event loop with the language-change exit code.
  void setLanguageChangeHandler(std::function<void()> handler) { m_languageChange = std::move(handler); }

 signals:
  void deviceSelected(qel::trestan::Device device, QString description);
  void requestSecurityData(qel::trestan::Device device);
  void requestTCGSecurityData(qel::trestan::Device device);
  void requestNVMeSecurityData(qel::trestan::Device device);
  void closePopUps();
  void hideAlertsPaneUntilSecurityPoll();
  void lockedDeviceAdded(qel::trestan::Device lockedDevice, bool isLocked, bool isSecurityFrozen);
  void sendSecurityDataToPane(ushort data, QString hint);
  void sendTCGSecurityDataToPane(ushort data);
  void sendNVMeSecurityDataToPane(ushort data);
  void disableFormatButtonOnPortable(bool disable);
  void clearProgressBarAndTexts();
  void isHostWindows(bool isWindows);
  void triggerSecureEraseClicked();
  void enableUpdateLocationOptionSignal(bool enable);
  void toggleEnableUpdateButtonWhenVersionsEqual(bool enable);
  // The user's answer about a drive whose erase a crash cut short: finish it (true), or
  // unlock the drive and take the erase's password off (false).
  void resolveInterruptedErase(qel::trestan::Device device, bool finish);
  void checkErasePassword(qel::trestan::Device device);

 public slots:
  // Drives (arrival, removal, selection).
  void storageDeviceAdded(qel::trestan::Device device);
  void storageDeviceRemoved(qel::trestan::Device device);
  void initialScanFinished();
  void showDriveDetails(qel::trestan::Device device);
  void on_comboBoxDriveSelect_activated(int index);
  void on_comboBoxDriveSelect_currentIndexChanged(int index);

  // Locked drives.
  void updateSecurityData(ushort data, QString hint, qel::trestan::Device lockedDevice);
  void updateTCGSecurityData(ushort data, qel::trestan::Device lockedDevice);
  void updateNVMeSecurityData(ushort data, qel::trestan::Device lockedDevice);
  void unlockDrive(qel::trestan::Device device);
  void driveUnlocked();
  // A drive still holds the password of a secure erase that a crash cut short: the user
  // chooses to finish the erase, unlock the drive, or decide at a later start.
  void interruptedEraseFound(qel::trestan::Device device, bool locked);
  // The record of the erases under way could not be read: told once, before the drives
  // (every question about a drive waits until the notice is closed).
  void interruptedEraseRecordUnreadable(QString path, QString reason);
  // With the record unreadable, a locked drive may hold the erase's password: the user
  // decides whether it is tried, as a wrong one costs the drive an unlock attempt.
  void erasePasswordCheckOffered(qel::trestan::Device device);
  void offerLeftoverRecoveryFile(qel::trestan::Device device);

  // The disk rescan: retries runs of diskpart's RESCAN.
  void rescanDrives(int retries);
  void rescanDrives() { rescanDrives(1); }

  // Progress, results, properties.
  void startProgress(QString operation);
  void updateProgress(int progress);
  void stopProgress();
  void taskComplete(QString msg, qel::trestan::ErrorCondition error, QString userAction);
  void modalPopup(QString title, QString message);
  void backgroundTaskStarted();
  void backgroundTaskFinished();
  void setQappProperty(QByteArray name, QVariant value);
  void exitReboot(int exitCode);
  // After a firmware update that takes effect at the next restart (or full shut down): ask
  // whether to do it now.
  void completeUpdateNow(bool isShutdown);
  void onResumeFromSleep();
  void baloonMessageClicked();
  // A raised alert that passed its switch; its balloon comes from the tray icon's own slot.
  void notify(qel::trestan::Alert alert, qel::trestan::Device device);
  void restoreAndBringToFront();

  // Help and release notes.
  void displayHelp(QString text);
  void displayHelpIsReleaseNotes(QString text);
  void displayHelpWorker(QString text, bool isReleaseNotes);
  void displaySMARTDescription(QString text, QString title);
  void hideSMARTDescription();

  // Page buttons.
  void on_pushButtonDetails_clicked();
  void on_pushButtonSysDetails_clicked();
  void on_pushButtonSettings_2_clicked();
  void on_pushButtonHelp_2_clicked();

 public:
  void showDetailsPage();
  void onNoDrives();
  void onQJ355onBootTools();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Notes the application's quit (the notification area's Exit, a terminate request).
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // MainWindowWiring.cpp: every connection between the pages and the core, one block per
  // page or group in a fixed order.
  void connectPages();
  void connectSataPasswordPage();
  void connectNvmePasswordPage();
  void connectAtaSecurityData();
  void connectTcgPasswordPage();
  void connectDriveDetailsHeaders();
  void connectInterfaceDetails();
  void connectErasePage();
  void connectNvmeAndTcgSecurityData();
  void connectCoreToWindow();
  void connectHealthToDriveDetails();
  void connectSmartPage();
  void connectSystemDetailsPage();
  void connectToolsUpdatePane();
  void connectHelpPage();
  void connectDriveDetailsList();
  void connectSettingsPage();
  void connectAlertsHeader();
  void connectActiveAlerts();
  void connectAlertHistory();
  // The core's alert and update notices to the notification-area icon.
  void connectBalloons();
  void connectLockedDrivesToDriveDetails();
  void connectFirmwarePage();
  void connectPropertiesAndShutdown();
  // One connection by member pointer, recorded; false when Qt refused it.
  template <typename Sender, typename Signal, typename Receiver, typename Slot>
  bool wire(Sender* sender, Signal signal, const char* signalName, Receiver* receiver, Slot slot, const char* slotName);
  bool record(const QObject* sender, const char* signalName, const QObject* receiver, const char* slotName, bool made,
              const QByteArray& signature);

  void createActions();
  void createTrayIcon();
  void applyBackground();
  QPixmap withHeader(const QPixmap& fade, const QSize& size) const;
  void fitToScreen();
  void applyFormStyleSheet();
  // Selector position of a disk key; -1 when it has no entry.
  int selectorIndexOf(int key) const;
  // Number of selector positions that stand for disk numbers.
  int numberedSlots() const;
  // Puts a drive's entry at its key's position, or takes it away leaving a separator.
  void putSelectorEntry(int key, const QString& text);
  void clearSelectorEntry(int key);
  // Of the separators, the open list draws one between two drives' entries.
  void showSelectorSeparators();
  void selectKey(int key);
  // Puts the card filed under key into the list at its place.
  void placeCard(int key);
  void issueSecurityQuery(const Device& device, bool onArrival);
  void applySecurityAnswer(const Device& device, bool locked, bool countExpired, bool nvmeKind);
  void showMonitoringBalloon();

  Ui_MainWindow* ui;
  QAction* m_showAction = nullptr;
  QAction* m_exitAction = nullptr;
  SSDSystemTrayIcon* m_trayIcon = nullptr;
  QMenu* m_trayMenu = nullptr;
  QTextBrowser* m_releaseNotes;
  PopUpHelpWindow* m_helpWindow;
  // The window's content when it scrolls inside a window smaller than itself, else null.
  QWidget* m_scrolledContent = nullptr;
  TrestanCore* m_core;
  std::unique_ptr<MyPowerEventFilter> m_powerFilter;
  bool m_initialScanDone = false;
  // While the unreadable-record notice is open, the questions about drives that come wait
  // here, in their order, for it to close.
  bool m_eraseNoticeOpen = false;
  QList<std::function<void()>> m_afterEraseNotice;
  QString m_administratorText;
  LoggerSet m_loggers;
  std::shared_ptr<spdlog::logger> m_guiLog;
  std::map<int, DriveOverviewPane*> m_drivePanes;
  int m_currentDiskNumber = -1;
  int m_progressCount = 0;
  int m_backgroundTasks = 0;
  // Disk keys whose arrival asked for a security answer since the last balloon; the first
  // locked answer among them shows the one balloon and clears them all.
  std::map<int, bool> m_securityCheckPending;
  std::vector<Wire> m_wiring;
  bool m_unattended = false;
  // The application is quitting: the window's close that follows ends the program rather
  // than keep it in the notification area.
  bool m_quitRequested = false;
  std::function<void()> m_languageChange;
};

}  // namespace qel::trestan
