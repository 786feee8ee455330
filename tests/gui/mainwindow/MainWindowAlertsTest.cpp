// The alert pages and balloons in the main window: the connections of the alerts header,
// the active alerts and the history in their order, and an alert raised on an emulated
// drive reaching the notification area and the drive's Alerts page.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

#include "ChildProcess.h"
#include "TrestanCore.h"
#include "alerts/ActiveAlertsPane.h"
#include "app/SettingsKeys.h"
#include "device/DeviceImpl.h"
#include "mainwindow/MainWindowFixture.h"
#include "tray/NotificationArea.h"
#include "tray/SSDSystemTrayIcon.h"
#include "widgets/HeaderWithHelp.h"

namespace qel::trestan {
namespace {

using testing_support::MainWindowTest;
using MainWindowAlerts = MainWindowTest;

TEST_F(MainWindowAlerts, AlertPagesAreWiredInOrderAndAnAlertReachesTheBalloonAndThePage) {
  MainWindow& w = startWindow();
  EXPECT_TRUE(w.brokenWiring().isEmpty()) << w.brokenWiring().join(", ").toStdString();
  // Every alerts connection once; all of the active pane's before the history's.
  int lastActive = -1, firstHistory = -1, activeCount = 0, historyCount = 0;
  for (int i = 0; i < static_cast<int>(w.wiring().size()); ++i) {
    const MainWindow::Wire& c = w.wiring().at(i);
    const bool active = c.sender == "widgetAlertsActive" || c.receiver == "widgetAlertsActive";
    const bool history = c.sender == "widgetAlertHistory" || c.receiver == "widgetAlertHistory";
    if (active) lastActive = i, ++activeCount;
    if (history && firstHistory < 0) firstHistory = i;
    if (history) ++historyCount;
  }
  EXPECT_EQ(activeCount, 8);
  EXPECT_EQ(historyCount, 10);
  EXPECT_LT(lastActive, firstHistory);
  auto* header = form().scrollAreaDriveDetailsWidget->findChild<HeaderWithHelp*>("widgetHWHActiveAlerts");
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->title(), QStringLiteral("Alerts"));
  EXPECT_FALSE(header->helpText().isEmpty());

  TrestanCore& core = w.core();
  ASSERT_TRUE(testing_support::waitUntil([&] { return core.smartPollPeriod() > 0; })) << "the stored alerts were never loaded";
  setSetting(SettingsKeys::kTemperature, true);
  RecordingNotificationArea* area = w.trayIcon() ? w.trayIcon()->recording() : nullptr;
  ASSERT_NE(area, nullptr);
  area->clearBalloons();

  testing_support::ChildProcess simctl(testing_support::BuiltProgram("sim/tools/simctl"),
                                       {"smart-set", "sata-maker", "194", "67"});
  ASSERT_EQ(simctl.Wait(), 0) << simctl.ErrorOutput();
  // Balloons about the GH655 (other drives of the machine may run warm too).
  const QString expected = QStringLiteral("Drive temperature is high for BRENMOR-GH655");
  auto gh655Balloons = [&] {
    int n = 0;
    for (const auto& b : area->balloons())
      if (b.text == expected) {
        EXPECT_EQ(b.title, QStringLiteral("Alert!"));
        ++n;
      }
    return n;
  };
  core.doSmartPoll();
  ASSERT_TRUE(testing_support::waitUntil([&] { return gh655Balloons() == 1; }));
  // A poll that changes nothing raises nothing again.
  QSignalSpy polled(&core, &TrestanCore::smartAttributesUpdated);
  core.doSmartPoll();
  ASSERT_TRUE(testing_support::waitUntil([&] { return polled.count() >= 1; }));
  testing_support::waitUntil([] { return false; }, std::chrono::milliseconds(300));
  EXPECT_EQ(gh655Balloons(), 1);

  // The drive's Alerts page lists it once it is the drive shown.
  QComboBox* selector = form().comboBoxDriveSelect;
  const int gh655 = selector->findText(QStringLiteral("Disk 12: BRENMOR-GH655"));
  ASSERT_GE(gh655, 0);
  selector->setCurrentIndex(gh655);
  auto* alerts = form().scrollAreaDriveDetailsWidget->findChild<QPushButton*>("pushButtonAlerts");
  ASSERT_NE(alerts, nullptr);
  alerts->click();
  auto* table = form().scrollAreaDriveDetailsWidget->findChild<QTableWidget*>("tableWidgetActiveAlerts");
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(testing_support::waitUntil([&] { return table->rowCount() == 1 && table->item(0, 2); }));
  EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("Drive temperature is high"));
}

}  // namespace
}  // namespace qel::trestan
