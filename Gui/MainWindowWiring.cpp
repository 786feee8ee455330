// Every connection between the main window's pages and the application core, made once by
// the constructor in a fixed order. Each page (or group of connections that needs no page)
// is one block below; a page that later joins the window adds its own block and its one
// line in connectPages, without touching the others. A block whose page the form does not
// hold makes no connection, but still writes its "Startup:" record. Every connection is recorded, so a broken one is logged and found by
// the tests (MainWindow::brokenWiring).
#include <QCoreApplication>
#include <QMetaMethod>
#include <cstring>

#include "MainWindow.h"
#include "TrestanCore.h"
#include "alerts/ActiveAlertsPane.h"
#include "alerts/AlertsHistoryPane.h"
#include "app/LogRecord.h"
#include "drive/DriveDetailsPane.h"
#include "drive/InterfaceDetails.h"
#include "drive/SSDDetails.h"
#include "erase/SecureEraseOrFormatPane.h"
#include "help/HelpPane.h"
#include "os/RunAtStartupListener.h"
#include "report/HostProperties.h"
#include "settings/SettingsPane.h"
#include "security/NVMePasswordProtectionPane.h"
#include "security/PasswordProtectionPane.h"
#include "security/TCGPasswordProtectionPane.h"
#include "smart/SmartPane.h"
#include "update/UpdatePane.h"
#include "update/WorkItemFirmwareFiles.h"
#include "update/FirmwareSpecReceiver.h"
#include "system/SystemDetails.h"
#include "tray/SSDSystemTrayIcon.h"
#include "widgets/HeaderWithHelp.h"
#include "ui_MainWindow.h"
#include "update/SoftwareSpecReceiver.h"
#include "update/UpdatePellPane.h"

namespace qel::trestan {

namespace {
// Writes a block's start-up record when the block ends, also when it ends early because the
// form does not hold its page: the log shows every block the start went through.
class StartupRecord {
 public:
  StartupRecord(std::shared_ptr<spdlog::logger> log, const char* text, spdlog::source_loc where)
      : log(std::move(log)), text(text), where(where) {}
  ~StartupRecord() { writeRecord(log, where, spdlog::level::debug, QString::fromLatin1(text)); }
  StartupRecord(const StartupRecord&) = delete;
  StartupRecord& operator=(const StartupRecord&) = delete;

 private:
  std::shared_ptr<spdlog::logger> log;
  const char* text;
  spdlog::source_loc where;
};
}  // namespace

#define STARTUP_RECORD(text) \
  const StartupRecord startupRecord(m_guiLog, text, spdlog::source_loc{__FILE__, __LINE__, SPDLOG_FUNCTION})

template <typename Sender, typename Signal, typename Receiver, typename Slot>
bool MainWindow::wire(Sender* sender, Signal signal, const char* signalName, Receiver* receiver, Slot slot,
                      const char* slotName) {
  const bool made = sender && receiver && static_cast<bool>(QObject::connect(sender, signal, receiver, slot));
  return record(sender, signalName, receiver, slotName, made, QMetaMethod::fromSignal(signal).methodSignature());
}

bool MainWindow::wireByName(QObject* sender, const char* signal, QObject* receiver, const char* slot) {
  const bool made = sender && receiver && signal && slot && static_cast<bool>(QObject::connect(sender, signal, receiver, slot));
  // SIGNAL() texts start with their kind's digit.
  const QByteArray signature = signal ? QMetaObject::normalizedSignature(signal + 1) : QByteArray();
  return record(sender, signal ? signal + 1 : "", receiver, slot ? slot + 1 : "", made, signature);
}

// The section headers of the drive details page: their titles (in the window's context),
// their help texts (in the help texts' context) and their help buttons.
namespace {
struct HeaderHelp {
  const char* header;
  const char* title;
  const char* text;
  const char* extra;
};
constexpr HeaderHelp kHeaderHelp[] = {
    {"widgetHWHInterface", QT_TRANSLATE_NOOP("qel::trestan::MainWindow", "Interface"),
     QT_TRANSLATE_NOOP("qel::trestan::HelpContent",
                       "<b>Interface</b><p>How the drive is connected and how fast the link runs.</p>"
                       "<p><img src=\":/ssdpell_images/help/GreenBullet.gif\"> The link runs at the drive's best speed.</p>"
                       "<p><img src=\":/ssdpell_images/help/AmberBullet.gif\"> The link runs below it: for SATA, check that the "
                       "controller is in AHCI mode (in the BIOS, and for the storahci driver in the registry) and that the "
                       "port supports 6 Gb/s; for USB, use a USB 3 port; for PCIe, use a slot with enough lanes of the "
                       "drive's generation.</p>"),
     nullptr},
    {"widgetHWHCapacity", QT_TRANSLATE_NOOP("qel::trestan::MainWindow", "Capacity"),
     QT_TRANSLATE_NOOP("qel::trestan::HelpContent",
                       "<b>Capacity</b><p>The summary shows the space of every volume on the drive, the space that no "
                       "volume uses (unallocated), system partitions without a drive letter, and partitions that "
                       "cannot be read.</p>"),
     QT_TRANSLATE_NOOP("qel::trestan::HelpContent",
                       "<p>Capacities are counted in powers of ten (1 MB = 1,000,000 bytes, 1 GB = 1000 MB, "
                       "1 TB = 1000 GB); Windows counts in powers of two (KiB, MiB, GiB: 1 GiB = 1024 MiB), so it "
                       "shows the same space as a smaller number.</p>")},
    {"widgetHWHHealth", QT_TRANSLATE_NOOP("qel::trestan::MainWindow", "Health"),
     QT_TRANSLATE_NOOP("qel::trestan::HelpContent",
                       "<b>Drive Health</b><p>The percentage of the drive's rated life that is left.</p>"
                       "<p><img src=\":/ssdpell_images/help/GreenBlock.gif\"> Good. "
                       "<img src=\":/ssdpell_images/help/AmberBlock.gif\"> Plan to replace the drive. "
                       "<img src=\":/ssdpell_images/help/RedBlock.gif\"> Back up your data and replace the drive.</p>"),
     nullptr},
    {"widgetHWHTemperature", QT_TRANSLATE_NOOP("qel::trestan::MainWindow", "SSD's Sensor Temperature"),
     QT_TRANSLATE_NOOP("qel::trestan::HelpContent",
                       "<b>SSD's Sensor Temperature</b><p>The temperature the drive's own sensor reports.</p>"
                       "<p><img src=\":/ssdpell_images/help/GreenBlock.gif\"> Safe. "
                       "<img src=\":/ssdpell_images/help/AmberBlock.gif\"> Near the drive's maximum: improve the "
                       "air flow. <img src=\":/ssdpell_images/help/RedBlock.gif\"> Too hot: act now, the drive may "
                       "slow down to protect itself.</p>"),
     nullptr},
    {"widgetHWHHmb", QT_TRANSLATE_NOOP("qel::trestan::MainWindow", "Host Memory Buffer"),
     QT_TRANSLATE_NOOP("qel::trestan::HelpContent",
                       "<b>Host Memory Buffer</b><p>Some NVMe drives use part of the computer's memory as a cache. "
                       "HMPRE is the size the drive prefers, HMMIN the least it can use.</p>"
                       "<p><img src=\":/ssdpell_images/help/GreenBullet.gif\"> Enabled at the preferred size. "
                       "<img src=\":/ssdpell_images/help/AmberBullet.gif\"> Enabled below it. "
                       "<img src=\":/ssdpell_images/help/RedBullet.gif\"> Disabled.</p>"),
     nullptr},
};
}  // namespace

QString MainWindow::headerHelpText(const char* header) {
  for (const HeaderHelp& help : kHeaderHelp) {
    if (std::strcmp(help.header, header) != 0) continue;
    QString text = QCoreApplication::translate("qel::trestan::HelpContent", help.text);
    if (help.extra) text += QCoreApplication::translate("qel::trestan::HelpContent", help.extra);
    return text;
  }
  return QString();
}

// The connections, in this order. A page that joins the window adds its block here, at its
// place in the order: the SATA, NVMe and TCG password pages before and after the ATA
// security data, the erase page after the interface details, the tools page after the NVMe
// and TCG security data, the alert pages after the health values, the help page, the drive
// details list, the system details and the settings page before the locked drives, the
// firmware page after them.
void MainWindow::connectPages() {
  connectSataPasswordPage();
  connectNvmePasswordPage();
  connectAtaSecurityData();
  connectTcgPasswordPage();
  connectDriveDetailsHeaders();
  connectInterfaceDetails();
  connectErasePage();
  connectNvmeAndTcgSecurityData();
  connectToolsUpdatePane();
  onNoDrives();
  TRESTAN_LOG(m_guiLog, spdlog::level::debug, "Startup: No drives page created");
  connectCoreToWindow();
  connectSmartPage();
  connectHealthToDriveDetails();
  connectAlertsHeader();
  connectActiveAlerts();
  connectAlertHistory();
  connectHelpPage();
  connectDriveDetailsList();
  connectSystemDetailsPage();
  connectSettingsPage();
  connectLockedDrivesToDriveDetails();
  connectFirmwarePage();
  connectPropertiesAndShutdown();
}

#define WIRE(sender, Sender, signal, receiver, Receiver, slot) \
  wire(sender, &Sender::signal, #signal, receiver, &Receiver::slot, #slot)

// The ATA password page of the drive details. Its answers come through the window, which
// keeps them in the drive and hands on only those about the drive shown.
void MainWindow::connectSataPasswordPage() {
  STARTUP_RECORD("Startup: SATA pane created");
  auto* ata = ui->scrollAreaDriveDetailsWidget->findChild<PasswordProtectionPane*>(QStringLiteral("widgetSataPassword"));
  if (!ata) return;
  TrestanCore* core = m_core;
  DriveDetailsPane* details = ui->scrollAreaDriveDetailsWidget;
  WIRE(ata, PasswordProtectionPane, displayHelp, this, MainWindow, displayHelp);
  WIRE(ata, PasswordProtectionPane, driveUnlocked, this, MainWindow, driveUnlocked);
  WIRE(ata, PasswordProtectionPane, unlockDrive, this, MainWindow, unlockDrive);
  WIRE(ata, PasswordProtectionPane, setNewPassword, core, TrestanCore, setPassword);
  WIRE(ata, PasswordProtectionPane, removeUserPassword, core, TrestanCore, removeUserPassword);
  WIRE(this, MainWindow, deviceSelected, ata, PasswordProtectionPane, deviceSelected);
  wire(ata, &PasswordProtectionPane::rescanDrives, "rescanDrives", this, qOverload<int>(&MainWindow::rescanDrives),
       "rescanDrives");
  WIRE(this, MainWindow, sendSecurityDataToPane, ata, PasswordProtectionPane, receiveSecurityData);
  WIRE(this, MainWindow, closePopUps, ata, PasswordProtectionPane, closePopUps);
  WIRE(ata, PasswordProtectionPane, hideSecureErase, details, DriveDetailsPane, hideSecureErase);
  // Arrivals and removals reset the page's count of wrong passwords.
  WIRE(core, TrestanCore, storageDeviceRemoved, ata, PasswordProtectionPane, storageDeviceRemoved);
  WIRE(core, TrestanCore, storageDeviceAdded, ata, PasswordProtectionPane, storageDeviceAdded);
}

// The NVMe password page of the drive details.
void MainWindow::connectNvmePasswordPage() {
  STARTUP_RECORD("Startup: NVMe pane created");
  auto* nvme =
      ui->scrollAreaDriveDetailsWidget->findChild<NVMePasswordProtectionPane*>(QStringLiteral("widgetNvmePassword"));
  if (!nvme) return;
  TrestanCore* core = m_core;
  WIRE(nvme, NVMePasswordProtectionPane, displayHelp, this, MainWindow, displayHelp);
  WIRE(nvme, NVMePasswordProtectionPane, driveUnlocked, this, MainWindow, driveUnlocked);
  WIRE(nvme, NVMePasswordProtectionPane, setNVMeNewPassword, core, TrestanCore, setNVMePassword);
  WIRE(nvme, NVMePasswordProtectionPane, removeNVMeUserPassword, core, TrestanCore, removeNVMeUserPassword);
  WIRE(nvme, NVMePasswordProtectionPane, unlockNVMePassword, core, TrestanCore, unlockNVMeUserPassword);
  wire(nvme, &NVMePasswordProtectionPane::rescanDrives, "rescanDrives", this,
       qOverload<int>(&MainWindow::rescanDrives), "rescanDrives");
  WIRE(nvme, NVMePasswordProtectionPane, hideSecureEraseButton, ui->scrollAreaDriveDetailsWidget, DriveDetailsPane,
       hideSecureEraseButton);
  WIRE(nvme, NVMePasswordProtectionPane, requestNVMeSecurityData, core, TrestanCore, requestNVMeSecurityData);
  WIRE(this, MainWindow, sendNVMeSecurityDataToPane, nvme, NVMePasswordProtectionPane, receiveNVMeSecurityData);
  WIRE(this, MainWindow, deviceSelected, nvme, NVMePasswordProtectionPane, deviceSelected);
  WIRE(core, TrestanCore, updateNVMePasswordText, nvme, NVMePasswordProtectionPane, textUpdateFromPassword);
  WIRE(core, TrestanCore, updateNVMePasswordErrorText, nvme, NVMePasswordProtectionPane, textUpdateErrorFromPassword);
  WIRE(core, TrestanCore, setNVMePasswordComplete, nvme, NVMePasswordProtectionPane, setPasswordComplete);
  WIRE(core, TrestanCore, removeNVMePasswordComplete, nvme, NVMePasswordProtectionPane, removePasswordComplete);
  WIRE(core, TrestanCore, unlockNVMePasswordComplete, nvme, NVMePasswordProtectionPane, unlockPasswordComplete);
  WIRE(core, TrestanCore, setNVMePasswordError, nvme, NVMePasswordProtectionPane, setPasswordError);
  WIRE(core, TrestanCore, setNVMePasswordRecover, nvme, NVMePasswordProtectionPane, setPasswordRecover);
  WIRE(core, TrestanCore, removeNVMePasswordError, nvme, NVMePasswordProtectionPane, removePasswordError);
  WIRE(core, TrestanCore, unlockNVMePasswordError, nvme, NVMePasswordProtectionPane, unlockPasswordError);
  WIRE(core, TrestanCore, storageDeviceRemoved, nvme, NVMePasswordProtectionPane, storageDeviceRemoved);
  WIRE(core, TrestanCore, storageDeviceAdded, nvme, NVMePasswordProtectionPane, storageDeviceAdded);
  // A removal with the master password that would erase the drive asks the user first; the
  // agreed removal is its own request.
  WIRE(core, TrestanCore, removeNVMePasswordNeedsErase, nvme, NVMePasswordProtectionPane, removePasswordNeedsErase);
  WIRE(nvme, NVMePasswordProtectionPane, removeNVMeUserPasswordErasing, core, TrestanCore,
       removeNVMeUserPasswordErasing);
}

// The ATA security state between the window and the core.
void MainWindow::connectAtaSecurityData() {
  WIRE(this, MainWindow, requestSecurityData, m_core, TrestanCore, requestSecurityData);
  WIRE(m_core, TrestanCore, updateSecurityData, this, MainWindow, updateSecurityData);
}

// The TCG Opal password page of the drive details.
void MainWindow::connectTcgPasswordPage() {
  STARTUP_RECORD("Startup: Scbdrj pane created");
  auto* tcg =
      ui->scrollAreaDriveDetailsWidget->findChild<TCGPasswordProtectionPane*>(QStringLiteral("widgetTCGPassword"));
  if (!tcg) return;
  TrestanCore* core = m_core;
  WIRE(tcg, TCGPasswordProtectionPane, displayHelp, this, MainWindow, displayHelp);
  WIRE(tcg, TCGPasswordProtectionPane, driveUnlocked, this, MainWindow, driveUnlocked);
  WIRE(tcg, TCGPasswordProtectionPane, setTCGNewPassword, core, TrestanCore, setTCGPassword);
  WIRE(tcg, TCGPasswordProtectionPane, removeTCGUserPassword, core, TrestanCore, removeTCGUserPassword);
  WIRE(tcg, TCGPasswordProtectionPane, unlockTCGPassword, core, TrestanCore, unlockTCGUserPassword);
  wire(tcg, &TCGPasswordProtectionPane::rescanDrives, "rescanDrives", this, qOverload<int>(&MainWindow::rescanDrives),
       "rescanDrives");
  WIRE(tcg, TCGPasswordProtectionPane, requestTCGSecurityData, core, TrestanCore, requestTCGSecurityData);
  WIRE(tcg, TCGPasswordProtectionPane, changePassword, core, TrestanCore, changeTCGPassword);
  WIRE(this, MainWindow, sendTCGSecurityDataToPane, tcg, TCGPasswordProtectionPane, receiveTCGSecurityData);
  WIRE(this, MainWindow, deviceSelected, tcg, TCGPasswordProtectionPane, deviceSelected);
  WIRE(core, TrestanCore, updateTCGPasswordText, tcg, TCGPasswordProtectionPane, textUpdateFromPassword);
  WIRE(core, TrestanCore, updateTCGPasswordErrorText, tcg, TCGPasswordProtectionPane, textUpdateErrorFromPassword);
  WIRE(core, TrestanCore, setTCGPasswordComplete, tcg, TCGPasswordProtectionPane, setPasswordComplete);
  WIRE(core, TrestanCore, removeTCGPasswordComplete, tcg, TCGPasswordProtectionPane, removePasswordComplete);
  WIRE(core, TrestanCore, unlockTCGPasswordComplete, tcg, TCGPasswordProtectionPane, unlockPasswordComplete);
  WIRE(core, TrestanCore, changeTCGPasswordComplete, tcg, TCGPasswordProtectionPane, changePasswordComplete);
  WIRE(core, TrestanCore, setTCGPasswordError, tcg, TCGPasswordProtectionPane, setPasswordError);
  WIRE(core, TrestanCore, setTCGPasswordRecover, tcg, TCGPasswordProtectionPane, setPasswordRecover);
  WIRE(core, TrestanCore, removeTCGPassword1Error, tcg, TCGPasswordProtectionPane, removePassword1Error);
  WIRE(core, TrestanCore, removeTCGPassword2Error, tcg, TCGPasswordProtectionPane, removePassword2Error);
  WIRE(core, TrestanCore, unlockTCGPasswordError, tcg, TCGPasswordProtectionPane, unlockPasswordError);
  WIRE(core, TrestanCore, changeTCGPassword1Error, tcg, TCGPasswordProtectionPane, changePassword1Error);
  WIRE(core, TrestanCore, changeTCGPassword2Error, tcg, TCGPasswordProtectionPane, changePassword2Error);
  WIRE(core, TrestanCore, storageDeviceRemoved, tcg, TCGPasswordProtectionPane, storageDeviceRemoved);
  WIRE(core, TrestanCore, storageDeviceAdded, tcg, TCGPasswordProtectionPane, storageDeviceAdded);
}

void MainWindow::connectDriveDetailsHeaders() {
  for (const HeaderHelp& help : kHeaderHelp) {
    auto* header = ui->scrollAreaDriveDetailsWidget->findChild<HeaderWithHelp*>(QLatin1String(help.header));
    if (!header) continue;
    header->setTitle(tr(help.title));
    header->setTranslatedHelpText(help.text, help.extra);
    WIRE(header, HeaderWithHelp, clicked, this, MainWindow, displayHelp);
  }
}

void MainWindow::connectInterfaceDetails() {
  auto* details = ui->scrollAreaDriveDetailsWidget->findChild<InterfaceDetails*>(QStringLiteral("widgetInterface"));
  if (!details) return;
  WIRE(this, MainWindow, deviceSelected, details, InterfaceDetails, deviceSelected);
}

// The erase and format page of the drive details. Its NVMe security request is connected
// once: each request is one query.
void MainWindow::connectErasePage() {
  STARTUP_RECORD("Startup: Secure Erase pane created");
  auto* erase =
      ui->scrollAreaDriveDetailsWidget->findChild<SecureEraseOrFormatPane*>(QStringLiteral("widgetEraseFormat"));
  if (!erase) return;
  TrestanCore* core = m_core;
  WIRE(erase, SecureEraseOrFormatPane, requestSecurityData, core, TrestanCore, requestSecurityData);
  WIRE(this, MainWindow, disableFormatButtonOnPortable, erase, SecureEraseOrFormatPane, disableFormatButtonOnPortable);
  WIRE(erase, SecureEraseOrFormatPane, requestNVMeSecurityData, core, TrestanCore, requestNVMeSecurityData);
  WIRE(erase, SecureEraseOrFormatPane, requestTCGSecurityData, core, TrestanCore, requestTCGSecurityData);
  wire(erase, &SecureEraseOrFormatPane::requestSecureErase, "requestSecureErase", core, &TrestanCore::secureErase,
       "secureErase");
  wire(erase, &SecureEraseOrFormatPane::requestOverwriteMedia, "requestOverwriteMedia", core,
       &TrestanCore::overwriteMedia, "overwriteMedia");
  WIRE(erase, SecureEraseOrFormatPane, suspendResumeErase, core, TrestanCore, suspendResumeErase);
  wire(erase, &SecureEraseOrFormatPane::PSIDRevert, "PSIDRevert", core, &TrestanCore::revertTCGPassword,
       "revertTCGPassword");
  wireByName(erase,
             SIGNAL(requestFormatNVM(qel::trestan::Device, uint32_t, int, bool, int, bool, int, bool,
                                     qel::trestan::ProgressListener*)),
             core,
             SLOT(formatNVM(qel::trestan::Device, uint32_t, int, bool, int, bool, int, bool,
                            qel::trestan::ProgressListener*)));
  WIRE(this, MainWindow, deviceSelected, erase, SecureEraseOrFormatPane, deviceSelected);
  WIRE(erase, SecureEraseOrFormatPane, displayHelp, this, MainWindow, displayHelp);
  wire(erase, &SecureEraseOrFormatPane::rescanDrives, "rescanDrives", this, qOverload<int>(&MainWindow::rescanDrives),
       "rescanDrives");
  WIRE(erase, SecureEraseOrFormatPane, createMediaFormatNVMe, core, TrestanCore, createMediaFormatNVMe);
  WIRE(erase, SecureEraseOrFormatPane, createMediaSecureErase, core, TrestanCore, createMediaSecureErase);
  WIRE(this, MainWindow, triggerSecureEraseClicked, erase, SecureEraseOrFormatPane, triggerSecureEraseClicked);
  wire(this, &MainWindow::sendNVMeSecurityDataToPane, "sendNVMeSecurityDataToPane", erase,
       &SecureEraseOrFormatPane::receiveNVMeSecurityData, "receiveNVMeSecurityData");
  WIRE(core, TrestanCore, storageDeviceUpdated, erase, SecureEraseOrFormatPane, storageDeviceUpdated);
  WIRE(core, TrestanCore, revertTCGPasswordComplete, erase, SecureEraseOrFormatPane, revertTCGPasswordComplete);
  WIRE(core, TrestanCore, revertTCGPasswordError, erase, SecureEraseOrFormatPane, revertTCGPasswordError);
  WIRE(core, TrestanCore, storageDeviceRemoved, erase, SecureEraseOrFormatPane, storageDeviceRemoved);
}

// The NVMe and TCG security state between the window and the core; help texts and release
// notes from the core.
void MainWindow::connectNvmeAndTcgSecurityData() {
  WIRE(this, MainWindow, requestNVMeSecurityData, m_core, TrestanCore, requestNVMeSecurityData);
  WIRE(m_core, TrestanCore, updateNVMeSecurityData, this, MainWindow, updateNVMeSecurityData);
  WIRE(this, MainWindow, requestTCGSecurityData, m_core, TrestanCore, requestTCGSecurityData);
  WIRE(m_core, TrestanCore, updateTCGSecurityData, this, MainWindow, updateTCGSecurityData);
  WIRE(m_core, TrestanCore, displayHelp, this, MainWindow, displayHelp);
  WIRE(m_core, TrestanCore, displayHelpIsReleaseNotes, this, MainWindow, displayHelpIsReleaseNotes);
}

// Drives, scan, progress and results from the core.
void MainWindow::connectCoreToWindow() {
  TrestanCore* core = m_core;
  DriveDetailsPane* details = ui->scrollAreaDriveDetailsWidget;
  WIRE(core, TrestanCore, initialScanFinished, this, MainWindow, initialScanFinished);
  WIRE(core, TrestanCore, storageDeviceAdded, this, MainWindow, storageDeviceAdded);
  WIRE(core, TrestanCore, storageDeviceRemoved, this, MainWindow, storageDeviceRemoved);
  WIRE(core, TrestanCore, storageDeviceUpdated, details, DriveDetailsPane, storageDeviceUpdated);
  WIRE(core, TrestanCore, storageDeviceRemoved, details, DriveDetailsPane, storageDeviceRemoved);
  WIRE(core, TrestanCore, backgroundTaskStarted, this, MainWindow, backgroundTaskStarted);
  WIRE(core, TrestanCore, backgroundTaskFinished, this, MainWindow, backgroundTaskFinished);
  WIRE(core, TrestanCore, startProgress, this, MainWindow, startProgress);
  WIRE(core, TrestanCore, updateProgress, this, MainWindow, updateProgress);
  WIRE(core, TrestanCore, stopProgress, this, MainWindow, stopProgress);
  WIRE(core, TrestanCore, taskComplete, this, MainWindow, taskComplete);
  WIRE(core, TrestanCore, notify, this, MainWindow, notify);
  WIRE(core, TrestanCore, interruptedEraseFound, this, MainWindow, interruptedEraseFound);
  WIRE(core, TrestanCore, interruptedEraseRecordUnreadable, this, MainWindow, interruptedEraseRecordUnreadable);
  WIRE(this, MainWindow, resolveInterruptedErase, core, TrestanCore, resolveInterruptedErase);
  WIRE(core, TrestanCore, erasePasswordCheckOffered, this, MainWindow, erasePasswordCheckOffered);
  WIRE(this, MainWindow, checkErasePassword, core, TrestanCore, checkErasePassword);
}

// The SMART page of the drive details.
void MainWindow::connectSmartPage() {
  STARTUP_RECORD("Startup: SMART pane created");
  auto* smart = ui->scrollAreaDriveDetailsWidget->findChild<SmartPane*>(QStringLiteral("widgetSMART"));
  if (!smart) return;
  WIRE(this, MainWindow, deviceSelected, smart, SmartPane, deviceSelected);
  WIRE(smart, SmartPane, displayHelp, this, MainWindow, displayHelp);
  // A table hidden while life left was unknown shows once a poll reads it.
  WIRE(m_core, TrestanCore, lifeLeftUpdated, smart, SmartPane, lifeLeftChanged);
  WIRE(smart, SmartPane, displaySMARTDescription, this, MainWindow, displaySMARTDescription);
  WIRE(smart, SmartPane, hideSMARTDescription, this, MainWindow, hideSMARTDescription);
}

// The tools update bar of the help page's "About" section: hand it the core, and let the
// core's periodic check ask the server for the program's newest version through it.
void MainWindow::connectToolsUpdatePane() {
  QWidget* help = ui->scrollAreaHelpWidget;
  if (!help) return;
  auto* tools = help->findChild<UpdatePellPane*>(QStringLiteral("widgetUpdateTools"));
  if (!tools) return;
  tools->attachCore(m_core);
  wire(m_core, &TrestanCore::checkForToolsUpdate, "checkForToolsUpdate", tools, &UpdatePellPane::checkForToolsUpdate,
       "checkForToolsUpdate");
  WIRE(tools, UpdatePellPane, requestLatestToolsUpdate, m_core, TrestanCore, requestLatestToolsUpdate);
}

// Health values and capacities to the drive details page: each poll's new temperature and
// life left reach the summary of the drive shown.
void MainWindow::connectHealthToDriveDetails() {
  DriveDetailsPane* details = ui->scrollAreaDriveDetailsWidget;
  WIRE(m_core, TrestanCore, temperatureUpdated, details, DriveDetailsPane, temperatureChanged);
  WIRE(m_core, TrestanCore, lifeLeftUpdated, details, DriveDetailsPane, lifeLeftChanged);
  WIRE(m_core, TrestanCore, volumesCapacitiesUpdated, details, DriveDetailsPane, volumesCapacitiesUpdated);
}

// The system details page: its request to the core and the core's answer.
void MainWindow::connectSystemDetailsPage() {
  SystemDetails* page = ui->scrollAreaSystemDetailsWidget;
  WIRE(m_core, TrestanCore, sendSystemDetailsMaps, page, SystemDetails, receivePropertiesMap);
  WIRE(page, SystemDetails, getSystemDetails, m_core, TrestanCore, getSystemDetails);
}

// The help page hands on its headers' help texts and its report section's requests.
void MainWindow::connectHelpPage() {
  HelpPane* help = ui->scrollAreaHelpWidget;
  WIRE(help, HelpPane, displayHelp, this, MainWindow, displayHelp);
  WIRE(help, HelpPane, generateReport, m_core, TrestanCore, generateReport);
  WIRE(help, HelpPane, saveReport, m_core, TrestanCore, saveReport);
}

// The drive details list follows the selected drive (a member function, not a slot) and hands
// on its help text.
void MainWindow::connectDriveDetailsList() {
  auto* list = ui->scrollAreaDriveDetailsWidget->findChild<SSDDetails*>(QStringLiteral("widgetSSDDetails"));
  if (!list) return;
  WIRE(this, MainWindow, deviceSelected, list, SSDDetails, deviceSelected);
  WIRE(list, SSDDetails, displayHelp, this, MainWindow, displayHelp);
}

// The settings page reads the core's settings and asks the core for every change.
void MainWindow::connectSettingsPage() {
  SettingsPane* settings = ui->scrollAreaSettingsWidget;
  settings->setCore(m_core);
  WIRE(settings, SettingsPane, logVerbose, m_core, TrestanCore, logVerbose);
  WIRE(settings, SettingsPane, runAlways, m_core, TrestanCore, runAlways);
  WIRE(settings, SettingsPane, queryRunAtStartup, m_core, TrestanCore, queryRunAtStartup);
  WIRE(settings, SettingsPane, runAtStartup, m_core, TrestanCore, runAtStartup);
  WIRE(settings, SettingsPane, displayHelp, this, MainWindow, displayHelp);
  WIRE(settings, SettingsPane, setLocaleName, m_core, TrestanCore, setLocaleName);
  WIRE(settings, SettingsPane, setNotifications, m_core, TrestanCore, setNotifications);
  WIRE(settings, SettingsPane, exitReboot, this, MainWindow, exitReboot);
  WIRE(this, MainWindow, isHostWindows, settings, SettingsPane, isHostWindows);
}

// The alerts header of the drive details' Alerts page.
void MainWindow::connectAlertsHeader() {
  auto* header = ui->scrollAreaDriveDetailsWidget->findChild<HeaderWithHelp*>(QStringLiteral("widgetHWHActiveAlerts"));
  if (!header) return;
  header->setTitle(tr("Alerts"));
  header->setTranslatedHelpText(ActiveAlertsPane::kHelpText);
  WIRE(header, HeaderWithHelp, clicked, this, MainWindow, displayHelp);
}

// The active alerts of the selected drive; connected before the history, which relies on
// the active pane's answer coming first.
void MainWindow::connectActiveAlerts() {
  auto* active = ui->scrollAreaDriveDetailsWidget->findChild<ActiveAlertsPane*>(QStringLiteral("widgetAlertsActive"));
  if (!active) return;
  TrestanCore* core = m_core;
  WIRE(this, MainWindow, deviceSelected, active, ActiveAlertsPane, deviceSelected);
  WIRE(core, TrestanCore, alertGenerated, active, ActiveAlertsPane, updateAlerts);
  WIRE(core, TrestanCore, alertsLoaded, active, ActiveAlertsPane, alertsLoaded);
  WIRE(core, TrestanCore, alertDismissed, active, ActiveAlertsPane, updateAlerts);
  WIRE(active, ActiveAlertsPane, getActiveAlertsByDevice, core, TrestanCore, getActiveAlertsByDevice);
  WIRE(core, TrestanCore, deviceActiveAlerts, active, ActiveAlertsPane, deviceActiveAlerts);
  WIRE(active, ActiveAlertsPane, dismissAlert, core, TrestanCore, dismissAlert);
  WIRE(core, TrestanCore, updateAlerts, active, ActiveAlertsPane, updateAlerts);
}

// The ended alerts of the selected drive.
void MainWindow::connectAlertHistory() {
  auto* history = ui->scrollAreaDriveDetailsWidget->findChild<AlertsHistoryPane*>(QStringLiteral("widgetAlertHistory"));
  if (!history) return;
  TrestanCore* core = m_core;
  WIRE(core, TrestanCore, deviceActiveAlerts, history, AlertsHistoryPane, deviceActiveAlerts);
  WIRE(this, MainWindow, deviceSelected, history, AlertsHistoryPane, deviceSelected);
  WIRE(core, TrestanCore, alertGenerated, history, AlertsHistoryPane, updateAlerts);
  WIRE(core, TrestanCore, alertsLoaded, history, AlertsHistoryPane, alertsLoaded);
  WIRE(core, TrestanCore, alertDismissed, history, AlertsHistoryPane, updateAlerts);
  WIRE(core, TrestanCore, updateAlerts, history, AlertsHistoryPane, updateAlerts);
  WIRE(history, AlertsHistoryPane, getHistoricalAlertsBydevice, core, TrestanCore, getHistoricalAlertsBydevice);
  WIRE(history, AlertsHistoryPane, getHistoricalAlertsForAllDevices, core, TrestanCore,
       getHistoricalAlertsForAllDevices);
  WIRE(core, TrestanCore, historicalAlertsByDevice, history, AlertsHistoryPane, historicalAlertsByDevice);
  WIRE(core, TrestanCore, historicalAlertsForAllDevices, history, AlertsHistoryPane, historicalAlertsForAllDevices);
}

// Alert and update balloons, as the notification handler lets them through; made when the
// icon is built.
void MainWindow::connectBalloons() {
  TrestanCore* core = m_core;
  SSDSystemTrayIcon* icon = m_trayIcon;
  WIRE(core, TrestanCore, notifyFirmwareUpdateAvailable, icon, SSDSystemTrayIcon, firmwareUpdateAvailable);
  WIRE(core, TrestanCore, notifyToolsUpdateAvailable, icon, SSDSystemTrayIcon, toolsUpdateAvailable);
  WIRE(core, TrestanCore, notify, icon, SSDSystemTrayIcon, notify);
}

// File logging on; the host's kind for the settings page; locked drives to the drive
// details page.
void MainWindow::connectLockedDrivesToDriveDetails() {
  m_core->enableLogFile(true);
  emit isHostWindows(m_core->hostInformation().operatingSystem().contains(QLatin1String("Windows")));
  DriveDetailsPane* details = ui->scrollAreaDriveDetailsWidget;
  wire(this, &MainWindow::lockedDeviceAdded, "lockedDeviceAdded", details,
       qOverload<Device, bool, bool>(&DriveDetailsPane::lockedDeviceAdded), "lockedDeviceAdded");
}

// The firmware update page of the drive details, and its pending resets to the drive
// details page.
void MainWindow::connectFirmwarePage() {
  STARTUP_RECORD("Startup: Update pane created");
  auto* page = ui->scrollAreaDriveDetailsWidget->findChild<UpdatePane*>(QStringLiteral("widgetFirmware"));
  if (!page) return;
  TrestanCore* core = m_core;
  DriveDetailsPane* details = ui->scrollAreaDriveDetailsWidget;
  WIRE(page, UpdatePane, displayHelp, this, MainWindow, displayHelp);
  WIRE(page, UpdatePane, requestLatestUpdate, core, TrestanCore, requestLatestUpdate);
  WIRE(page, UpdatePane, requestUpdateFromLocation, core, TrestanCore, requestUpdateFromLocation);
  WIRE(page, UpdatePane, updateFirmware, core, TrestanCore, updateFirmware);
  WIRE(page, UpdatePane, modalPopup, this, MainWindow, modalPopup);
  WIRE(page, UpdatePane, displayReleaseNotes, core, TrestanCore, displayReleaseNotes);
  WIRE(page, UpdatePane, checkUpdateFile, core, TrestanCore, checkUpdateFile);
  WIRE(core, TrestanCore, checkFileResponse, page, UpdatePane, proceedUpdate);
  WIRE(this, MainWindow, clearProgressBarAndTexts, page, UpdatePane, clearProgressBarAndTexts);
  WIRE(this, MainWindow, deviceSelected, page, UpdatePane, deviceSelected);
  // A system drive's update goes onto a USB stick: the core says which sticks may be used.
  page->setCore(core);
  WIRE(page, UpdatePane, requestCreateMedia, core, TrestanCore, createMedia);
  WIRE(this, MainWindow, enableUpdateLocationOptionSignal, page, UpdatePane, enableLocationOption);
  WIRE(this, MainWindow, toggleEnableUpdateButtonWhenVersionsEqual, page, UpdatePane,
       toggleEnableUpdateButtonWhenVersionsEqual);
  WIRE(core, TrestanCore, firmwareUpdateAvailable, page, UpdatePane, firmwareUpdateAvailable);
  WIRE(core, TrestanCore, libnetConnectionRestored, page, UpdatePane, libnetConnectionRestored);
  WIRE(core, TrestanCore, storageDeviceUpdated, page, UpdatePane, deviceUpdated);
  WIRE(core, TrestanCore, storageDeviceRemoved, page, UpdatePane, storageDeviceRemoved);
  WIRE(core, TrestanCore, pendingResetFound, page, UpdatePane, pendingResetFound);
  WIRE(details, DriveDetailsPane, requestLatestUpdate, core, TrestanCore, requestLatestUpdate);
  WIRE(page, UpdatePane, devicePendingUpdate, details, DriveDetailsPane, devicePendingUpdate);
  WIRE(page, UpdatePane, completeUpdateNow, this, MainWindow, completeUpdateNow);
}

// Application properties from the work items, and the core's shutdown when the program quits.
void MainWindow::connectPropertiesAndShutdown() {
  WIRE(m_core, TrestanCore, setQappProperty, this, MainWindow, setQappProperty);
  wire(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, "aboutToQuit", m_core, &TrestanCore::onShutDown,
       "onShutDown");
}

#undef WIRE

}  // namespace qel::trestan
