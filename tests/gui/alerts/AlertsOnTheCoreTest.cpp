// The alert pages on the real core: SMART values changed on an emulated drive with simctl,
// polled, raised into the store, announced to the notification area by the user's switches,
// listed on the drive's Alerts page, dismissed into the history, and counted on the
// view-alerts button.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QPointer>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <tuple>
#include <utility>

#include "HangGuard.h"
#include "ChildProcess.h"
#include "TestMachine.h"
#include "TrestanCore.h"
#include "alerts/ActiveAlertsPane.h"
#include "alerts/AlertsStore.h"
#include "alerts/AlertsHistoryPane.h"
#include "alerts/ViewAlertsPane.h"
#include "app/SettingsKeys.h"
#include "device/DeviceImpl.h"
#include "tray/NotificationArea.h"
#include "tray/SSDSystemTrayIcon.h"
#include "Machine.h"

namespace qel::trestan {
namespace {

constexpr const char* kDrive = "sata-maker";
constexpr int kTemperature = 194;  // raw, degrees: high from 65
constexpr int kLifeLeft = 173;     // normalised value 100 + percent left

// The default machine with only the maker's SATA drive, which also reports its life left,
// and the system disk, which holds the alert folder.
std::string machineText() {
  sim::Json machine = sim::Json::parse(sim::Machine::DefaultDescription());
  for (sim::Json& node : machine["devices"])
    if (node.contains("drive") && node["drive"] != kDrive && node["drive"] != "sata0") node["present"] = false;
  machine["drives"][kDrive]["smart"]["attributes"].push_back(
      {{"id", kLifeLeft}, {"flags", 50}, {"value", 190}, {"worst", 190}, {"raw", 0}, {"threshold", 0}});
  return machine.dump();
}

void smartSet(int attribute, int raw, int value = -1) {
  std::vector<std::string> args{"smart-set", kDrive, std::to_string(attribute), std::to_string(raw)};
  if (value >= 0) args.push_back(std::to_string(value));
  testing_support::ChildProcess simctl(testing_support::BuiltProgram("sim/tools/simctl"), args);
  ASSERT_EQ(simctl.Wait(), 0) << simctl.ErrorOutput();
}

QString cell(QTableWidget* table, int row, int column) {
  QTableWidgetItem* item = table->item(row, column);
  return item ? item->text() : QString();
}

class AlertsOnTheCore : public testing::Test {
 protected:
  void TearDown() override {
    if (core) core->onShutDown();
  }

  testing_support::TestMachine machine{machineText()};
  std::unique_ptr<TrestanCore> core;
};

TEST_F(AlertsOnTheCore, ARaisedAlertIsAnnouncedOnceListedAndDismissedIntoTheHistory) {
  core = std::make_unique<TrestanCore>();
  QSignalSpy loaded(core.get(), &TrestanCore::alertsLoaded);
  QSignalSpy generated(core.get(), &TrestanCore::alertGenerated);
  QSignalSpy dismissed(core.get(), &TrestanCore::alertDismissed);
  QSignalSpy notified(core.get(), &TrestanCore::notify);

  // The pages, connected as the main window connects them: the active pane first.
  QWidget host;
  host.resize(800, 600);
  auto* active = new ActiveAlertsPane(&host);
  auto* history = new AlertsHistoryPane(&host);
  auto* button = new ViewAlertsPane(&host);
  TrestanCore* c = core.get();
  QObject::connect(c, &TrestanCore::alertGenerated, active, &ActiveAlertsPane::updateAlerts);
  QObject::connect(c, &TrestanCore::alertsLoaded, active, &ActiveAlertsPane::alertsLoaded);
  QObject::connect(c, &TrestanCore::alertDismissed, active, &ActiveAlertsPane::updateAlerts);
  QObject::connect(active, &ActiveAlertsPane::getActiveAlertsByDevice, c, &TrestanCore::getActiveAlertsByDevice);
  QObject::connect(c, &TrestanCore::deviceActiveAlerts, active, &ActiveAlertsPane::deviceActiveAlerts);
  QObject::connect(active, &ActiveAlertsPane::dismissAlert, c, &TrestanCore::dismissAlert);
  QObject::connect(c, &TrestanCore::updateAlerts, active, &ActiveAlertsPane::updateAlerts);
  QObject::connect(c, &TrestanCore::deviceActiveAlerts, history, &AlertsHistoryPane::deviceActiveAlerts);
  QObject::connect(c, &TrestanCore::alertGenerated, history, &AlertsHistoryPane::updateAlerts);
  QObject::connect(c, &TrestanCore::alertsLoaded, history, &AlertsHistoryPane::alertsLoaded);
  QObject::connect(c, &TrestanCore::alertDismissed, history, &AlertsHistoryPane::updateAlerts);
  QObject::connect(c, &TrestanCore::updateAlerts, history, &AlertsHistoryPane::updateAlerts);
  QObject::connect(history, &AlertsHistoryPane::getHistoricalAlertsBydevice, c,
                   &TrestanCore::getHistoricalAlertsBydevice);
  QObject::connect(c, &TrestanCore::historicalAlertsByDevice, history, &AlertsHistoryPane::historicalAlertsByDevice);
  QObject::connect(button, &ViewAlertsPane::getNumberOfActiveAlerts, c, &TrestanCore::getNumberOfActiveAlerts);
  QObject::connect(c, &TrestanCore::numberOfActiveAlerts, button, &ViewAlertsPane::numberOfActiveAlerts);
  QObject::connect(c, &TrestanCore::alertsLoaded, button, &ViewAlertsPane::alertsLoaded);
  QObject::connect(c, &TrestanCore::alertGenerated, button, &ViewAlertsPane::updateAlerts);
  QObject::connect(c, &TrestanCore::alertDismissed, button, &ViewAlertsPane::updateAlerts);
  // The notification-area icon, fed by the core as the main window feeds it.
  SSDSystemTrayIcon icon;
  ASSERT_NE(icon.recording(), nullptr);
  QObject::connect(c, &TrestanCore::notify, &icon, &SSDSystemTrayIcon::notify);
  host.show();

  core->startup();
  ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.count() == 1; }, testing_support::hangGuardMs()));
  ASSERT_TRUE(core->alertsStore().folderError().succeeded());
  Device drive;
  for (const MutableDevice& d : core->snapshot())
    if (d->serialNumber() == QLatin1String("SIMF0101")) drive = Device(d);
  ASSERT_EQ(drive->serialNumber(), QStringLiteral("SIMF0101"));
  active->deviceSelected(drive, QString());
  history->deviceSelected(drive, QString());
  EXPECT_GT(core->smartPollPeriod(), 0);

  // Temperature alerts reach the notification area, health alerts do not.
  QSettings().setValue(QLatin1String(SettingsKeys::kTemperature), true);
  QSettings().setValue(QLatin1String(SettingsKeys::kHealth), false);
  auto poll = [&](int expectedGenerated) {
    const int before = generated.count();
    core->doSmartPoll();
    // The poll's last signal reaches the GUI thread after the generator has run.
    QSignalSpy done(core.get(), &TrestanCore::smartAttributesUpdated);
    ASSERT_TRUE(QTest::qWaitFor([&] { return done.count() == 1; }, testing_support::hangGuardMs()));
    QCoreApplication::processEvents();
    EXPECT_EQ(generated.count() - before, expectedGenerated);
  };
  poll(0);  // the drive's first values are recorded

  smartSet(kTemperature, 66);
  poll(1);
  poll(0);  // nothing changed: nothing raised again
  ASSERT_EQ(notified.count(), 1);
  EXPECT_EQ(notified.front().at(0).value<Alert>().alertId(), Alert::TemperatureHigh);
  ASSERT_EQ(icon.recording()->balloons().size(), 1);
  EXPECT_EQ(icon.recording()->balloons().front().title, QStringLiteral("Alert!"));
  EXPECT_EQ(icon.recording()->balloons().front().text, "Drive temperature is high for " + drive->model());

  QTest::qWait(20);  // the next alert is raised later
  smartSet(kLifeLeft, 0, 115);
  poll(1);
  EXPECT_EQ(notified.count(), 1);  // health balloons are switched off
  EXPECT_EQ(icon.recording()->balloons().size(), 1);

  auto* activeTable = active->findChild<QTableWidget*>("tableWidgetActiveAlerts");
  ASSERT_EQ(activeTable->rowCount(), 2);
  EXPECT_EQ(cell(activeTable, 0, 2), QStringLiteral("Drive approaching end of life"));
  EXPECT_EQ(cell(activeTable, 1, 2), QStringLiteral("Drive temperature is high"));
  EXPECT_EQ(button->buttonText(), QStringLiteral("View Alerts ( 2 )"));

  // Dismiss, pressed twice before the table is rebuilt: the alert moves to the history once,
  // with its raise and clear times.
  const Alert life = active->alerts().front();
  QWidget* actionCell = activeTable->cellWidget(0, 3);
  ASSERT_NE(actionCell, nullptr);
  QPointer<QPushButton> dismiss = actionCell->findChild<QPushButton*>();
  QTest::mouseClick(dismiss, Qt::LeftButton);
  ASSERT_TRUE(dismiss && dismiss->isEnabled()) << "the button stays until the refresh";
  QTest::mouseClick(dismiss, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return dismissed.count() == 2; }, testing_support::hangGuardMs()));
  QCoreApplication::processEvents();
  ASSERT_EQ(activeTable->rowCount(), 1);
  EXPECT_EQ(cell(activeTable, 0, 2), QStringLiteral("Drive temperature is high"));
  auto* historyTable = history->findChild<QTableWidget*>("tableWidgetAlertsHistory");
  ASSERT_EQ(historyTable->rowCount(), 1);
  EXPECT_EQ(cell(historyTable, 0, 2), QStringLiteral("Drive approaching end of life"));
  EXPECT_EQ(cell(historyTable, 0, 3), QStringLiteral("Dismissed"));
  const QList<Alert> ended = core->alertsStore().getHistoricalAlertsByDevice(drive);
  ASSERT_EQ(ended.size(), 1);
  EXPECT_GE(ended.front().endDateTime(), life.dateTime());
  // The machine's regional settings (en-US) give the format, not the test process's locale.
  const auto time = [](const QDateTime& t) { return QLocale(QStringLiteral("en_US")).toString(t, QLocale::ShortFormat); };
  EXPECT_EQ(cell(historyTable, 0, 0), time(life.dateTime()) + "-\n" + time(ended.front().endDateTime()));
  EXPECT_EQ(button->buttonText(), QStringLiteral("View Alerts ( 1 )"));

  // A drive that leaves takes its alerts aside; the pages hear of it.
  QSignalSpy refetch(core.get(), &TrestanCore::updateAlerts);
  core->onStorageDeviceRemoved(drive);
  EXPECT_EQ(refetch.count(), 1);
  core->onStorageDeviceRemoved(drive);  // nothing left to move: the pages are not asked again
  EXPECT_EQ(refetch.count(), 1);
  EXPECT_EQ(activeTable->rowCount(), 1);
  EXPECT_EQ(cell(activeTable, 0, 2), QStringLiteral("No active alerts"));
  EXPECT_EQ(button->buttonText(), QStringLiteral("View Alerts ( 1 )"));  // still counted, as an absent drive's

  // Shutdown writes the last SMART values.
  const QString lastValues = core->alertsStore().alertsFolder().filePath(QStringLiteral("lastSmartValues.csv"));
  ASSERT_TRUE(QFile::exists(lastValues)) << lastValues.toStdString();  // written by the dismissal
  QFile::remove(lastValues);
  ASSERT_TRUE(core->onShutDown());
  EXPECT_TRUE(QFile::exists(lastValues)) << lastValues.toStdString();
}

// On the default machine, whose portable QJ355 drive is plugged in: what an earlier run kept
// for that drive is dropped at load, what it kept for the other drives comes back.
TEST(AlertsOnTheDefaultMachine, TheQJ355DrivesStoredAlertsAreNotRestored) {
  testing_support::TestMachine machine{sim::Machine::DefaultDescription()};
  // The drives as the program names them: an earlier run on this machine.
  QString portableModel, portableSerial, makerModel, makerSerial;
  {
    TrestanCore earlierRun;
    QSignalSpy loaded(&earlierRun, &TrestanCore::alertsLoaded);
    earlierRun.startup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.count() == 1; }, testing_support::hangGuardMs()));
    for (const MutableDevice& d : earlierRun.snapshot()) {
      if (d->model().contains(QLatin1String("QJ355"))) std::tie(portableModel, portableSerial) = std::pair(d->model(), d->serialNumber());
      if (d->serialNumber() == QLatin1String("SIMF0101")) std::tie(makerModel, makerSerial) = std::pair(d->model(), d->serialNumber());
    }
    ASSERT_FALSE(portableModel.isEmpty());
    ASSERT_FALSE(makerModel.isEmpty());
    const QDateTime raised = QDateTime::currentDateTime().addDays(-2);
    const Alert portable(Alert::OutOfWarranty, 1, raised, portableModel, portableSerial, raised, true, 0);
    earlierRun.alertsStore().addAlert(portable);
    earlierRun.alertsStore().addAlert(Alert(Alert::OutOfWarranty, 1, raised, makerModel, makerSerial, raised, true, 0));
    ASSERT_TRUE(earlierRun.alertsStore().saveActiveAlerts().succeeded());
    Alert ended = portable;
    ended.setEndDateTime(raised.addSecs(60));
    ASSERT_TRUE(earlierRun.alertsStore().writeHistoricalAlert(ended).succeeded());
    EXPECT_TRUE(earlierRun.onShutDown());
  }

  TrestanCore core;
  QSignalSpy loaded(&core, &TrestanCore::alertsLoaded);
  core.startup();
  ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.count() == 1; }, testing_support::hangGuardMs()));
  Device qj355, sata;
  for (const MutableDevice& d : core.snapshot()) {
    if (d->model() == portableModel) qj355 = Device(d);
    if (d->serialNumber() == makerSerial) sata = Device(d);
  }
  ASSERT_EQ(qj355->model(), portableModel);
  ASSERT_EQ(sata->serialNumber(), makerSerial);
  EXPECT_TRUE(core.alertsStore().getActiveAlertsByDevice(qj355).isEmpty());
  EXPECT_TRUE(core.alertsStore().getHistoricalAlertsByDevice(qj355).isEmpty());
  ASSERT_EQ(core.alertsStore().getActiveAlertsByDevice(sata).size(), 1);
  EXPECT_EQ(core.alertsStore().getNumberOfActiveAlerts(), 1);

  // A drive that returns with stored alerts makes the pages ask again; one without does not.
  QSignalSpy refetch(&core, &TrestanCore::updateAlerts);
  core.onStorageDeviceRemoved(qj355);
  core.onStorageDeviceAdded(qj355);
  EXPECT_EQ(refetch.count(), 0);
  core.onStorageDeviceRemoved(sata);
  core.onStorageDeviceAdded(sata);
  EXPECT_EQ(refetch.count(), 2);
  EXPECT_TRUE(core.onShutDown());
}

}  // namespace
}  // namespace qel::trestan
