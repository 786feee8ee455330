// Every connection between the main window's pages and the application core, made once by
// the constructor in a fixed order. Each page (or group of connections that needs no page)
// is one block below; a page that later joins the window adds its own block and its one
// line in connectPages, without touching the others. A block whose page the form does not
// hold makes nothing. Every connection is recorded, so a broken one is logged and found by
// the tests (MainWindow::brokenWiring).
#include <QCoreApplication>

#include "MainWindow.h"
#include "TrestanCore.h"
#include "alerts/ActiveAlertsPane.h"
#include "alerts/AlertsHistoryPane.h"
#include "app/LogRecord.h"
#include "drive/DriveDetailsPane.h"
#include "smart/SmartPane.h"
#include "widgets/HeaderWithHelp.h"
#include "ui_MainWindow.h"

namespace qel::trestan {

template <typename Sender, typename Signal, typename Receiver, typename Slot>
bool MainWindow::wire(Sender* sender, Signal signal, const char* signalName, Receiver* receiver, Slot slot,
                      const char* slotName) {
  const bool made = sender && receiver && static_cast<bool>(QObject::connect(sender, signal, receiver, slot));
  return record(sender, signalName, receiver, slotName, made);
}

// The connections, in this order.
void MainWindow::connectPages() {
  connectCoreToWindow();
  connectSmartPage();
  connectHealthToDriveDetails();
  connectAlertsHeader();
  connectActiveAlerts();
  connectAlertHistory();
  connectLockedDrivesToDriveDetails();
  connectPropertiesAndShutdown();
}

#define WIRE(sender, Sender, signal, receiver, Receiver, slot) \
  wire(sender, &Sender::signal, #signal, receiver, &Receiver::slot, #slot)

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
}

// The SMART page of the drive details.
void MainWindow::connectSmartPage() {
  auto* smart = ui->scrollAreaDriveDetailsWidget->findChild<SmartPane*>(QStringLiteral("widgetSMART"));
  if (!smart) return;
  WIRE(this, MainWindow, deviceSelected, smart, SmartPane, deviceSelected);
  WIRE(smart, SmartPane, displayHelp, this, MainWindow, displayHelp);
  WIRE(smart, SmartPane, displaySMARTDescription, this, MainWindow, displaySMARTDescription);
  WIRE(smart, SmartPane, hideSMARTDescription, this, MainWindow, hideSMARTDescription);
  TRESTAN_LOG(m_guiLog, spdlog::level::debug, "Startup: SMART pane created");
}

// Health values and capacities to the drive details page.
void MainWindow::connectHealthToDriveDetails() {
  DriveDetailsPane* details = ui->scrollAreaDriveDetailsWidget;
  WIRE(m_core, TrestanCore, volumesCapacitiesUpdated, details, DriveDetailsPane, volumesCapacitiesUpdated);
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

// Locked drives to the drive details page.
void MainWindow::connectLockedDrivesToDriveDetails() {
  DriveDetailsPane* details = ui->scrollAreaDriveDetailsWidget;
  wire(this, &MainWindow::lockedDeviceAdded, "lockedDeviceAdded", details,
       qOverload<Device, bool, bool>(&DriveDetailsPane::lockedDeviceAdded), "lockedDeviceAdded");
}

// Application properties from the work items, and the core's shutdown when the program quits.
void MainWindow::connectPropertiesAndShutdown() {
  WIRE(m_core, TrestanCore, setQappProperty, this, MainWindow, setQappProperty);
  wire(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, "aboutToQuit", m_core, &TrestanCore::onShutDown,
       "onShutDown");
}

#undef WIRE

}  // namespace qel::trestan
