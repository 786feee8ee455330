// The balloons of alerts and update notices: titles, texts, and which notices reach the
// notification area by the user's switches, from the core's handler to the icon.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>

#include "Machine.h"
#include "TestMachine.h"
#include "alerts/NotificationHandler.h"
#include "app/ApplicationProperties.h"
#include "app/GlobalSettings.h"
#include "app/SettingsKeys.h"
#include "device/DeviceImpl.h"
#include "support/GuiDrives.h"
#include "tray/NotificationArea.h"
#include "tray/SSDSystemTrayIcon.h"

namespace qel::trestan {
namespace {

// Runs a real handler into a real tray icon and reads the balloons back from the icon's recorder,
// so a test covers the switch check, the signal and the wording in one pass. SetUp opens the
// drive, fetches the recorder and joins the handler's three signals to the icon; a notice raised
// before that would reach no balloon. Members are destroyed in reverse order: the icon and handler
// go before the settings the handler points to, and the simulated machine goes last.
class AlertBalloons : public testing::Test {
 protected:
  void SetUp() override {
    drive = testing_support::OpenDrive("SIMF0101");
    ASSERT_TRUE(drive.data() != nullptr);
    area = icon.recording();
    // A fatal failure here keeps the test body from running, so the tests use the drive and the
    // recorder without checking them again.
    ASSERT_NE(area, nullptr);
    // As the main window wires them through the core.
    QObject::connect(&handler, &NotificationHandler::notify, &icon, &SSDSystemTrayIcon::notify);
    QObject::connect(&handler, &NotificationHandler::notifyFirmwareUpdateAvailable, &icon,
                     &SSDSystemTrayIcon::firmwareUpdateAvailable);
    QObject::connect(&handler, &NotificationHandler::notifyToolsUpdateAvailable, &icon,
                     &SSDSystemTrayIcon::toolsUpdateAvailable);
  }
  // Writes to the application's default settings store, not to the fixture's settings object. The
  // tests flip a switch between two calls on the same handler and expect the second call to follow
  // the new value.
  static void setSwitch(const char* key, bool on) { QSettings().setValue(QLatin1String(key), on); }
  Alert alert(int type) const {
    const QDateTime now = QDateTime::currentDateTime();
    return Alert(type, 1, now, drive->model(), drive->serialNumber(), now, true, 0);
  }

  testing_support::TestMachine machine_{sim::Machine::DefaultDescription()};
  MutableDevice drive;
  GlobalSettings settings;
  NotificationHandler handler{&settings};
  SSDSystemTrayIcon icon;
  RecordingNotificationArea* area = nullptr;
};

TEST_F(AlertBalloons, AnAlertThatPassesItsSwitchShowsOneBalloonWithTheDrivesModel) {
  setSwitch(SettingsKeys::kReliability, false);
  handler.alertGenerated(alert(Alert::UnsafePowerLoss), Device(drive));
  EXPECT_TRUE(area->balloons().isEmpty());

  // The same alert is raised again with only the switch changed. A count of exactly 1 also shows
  // that the earlier alert was dropped, not held back until the switch came on.
  setSwitch(SettingsKeys::kReliability, true);
  handler.alertGenerated(alert(Alert::UnsafePowerLoss), Device(drive));
  ASSERT_EQ(area->balloons().size(), 1);
  const auto& b = area->balloons().front();
  EXPECT_EQ(b.title, QStringLiteral("Alert!"));
  EXPECT_EQ(b.text, QStringLiteral("High unsafe power loss rate for ") + drive->model());
  EXPECT_EQ(b.icon, QSystemTrayIcon::Information);
  EXPECT_EQ(b.displayMs, 10000);
}

TEST_F(AlertBalloons, UpdateNoticesNameTheOfferedVersionAndFollowTheUpdatesSwitch) {
  const QString product = appPropertyString(AppProperty::FULL_PRODUCT_NAME);
  // An empty name would let the tools text below match even if the balloon lacked its product.
  ASSERT_FALSE(product.isEmpty());
  const FirmwareSpecifier firmware("fw.bin", "RWAE1002", "BRENMOR-GH655", "SIMF0101");
  const SoftwareSpecifier software("Drive Steward", "4.2.0", "Windows", "10", "x86");
  setSwitch(SettingsKeys::kAvailableUpdates, false);
  handler.firmwareUpdateAvailable(Device(drive), firmware);
  handler.toolsUpdateAvailable(software);
  EXPECT_TRUE(area->balloons().isEmpty());

  setSwitch(SettingsKeys::kAvailableUpdates, true);
  handler.firmwareUpdateAvailable(Device(drive), firmware);
  handler.toolsUpdateAvailable(software);
  // Four calls leave two balloons, in the order of the calls: firmware at 0, tools at 1.
  ASSERT_EQ(area->balloons().size(), 2);
  for (const auto& b : area->balloons()) EXPECT_EQ(b.title, QStringLiteral("Update available"));
  EXPECT_EQ(area->balloons().at(0).text, "New firmware revision RWAE1002 available for " + drive->model());
  EXPECT_EQ(area->balloons().at(1).text, "Version 4.2.0 of " + product + " available");
  // The icon's driver balloon, which nothing raises today.
  icon.driverUpdateAvailable(Device(drive), software);
  // Called on the icon directly, this notice passes no switch, and the recorder keeps the earlier
  // balloons, so 2 + 1 = 3.
  ASSERT_EQ(area->balloons().size(), 3);
  EXPECT_EQ(area->balloons().at(2).text, "New driver 4.2.0 available for " + drive->model());
}

}  // namespace
}  // namespace qel::trestan
