// Which raised alerts and update notices the notification handler lets through to the
// notification area, by the user's switches as the settings store holds them at that moment.
#include <gtest/gtest.h>

#include <QSettings>
#include <vector>

#include "../ProfileSandbox.h"
#include "alerts/NotificationHandler.h"
#include "app/GlobalSettings.h"
#include "app/SettingsKeys.h"

using namespace qel::trestan;

namespace {

// The handler's outgoing signals are recorded here: alerts by type in order of arrival, both kinds
// of update notice in one shared counter. The tests call its slots directly and compare what came
// through.
class NotificationHandlerTest : public ProfileSandbox {
 protected:
  // The settings and handler members are constructed before SetUp runs, so the switches a test
  // sets come later than the handler itself.
  void SetUp() override {
    ProfileSandbox::SetUp();
    connect();
  }
  void connect() {
    QObject::connect(&handler, &NotificationHandler::notify, &handler,
                     [this](Alert a, Device) { notified.push_back(a.alertId()); });
    QObject::connect(&handler, &NotificationHandler::notifyFirmwareUpdateAvailable, &handler,
                     [this](Device, FirmwareSpecifier) { ++updates; });
    QObject::connect(&handler, &NotificationHandler::notifyToolsUpdateAvailable, &handler,
                     [this](SoftwareSpecifier) { ++updates; });
  }
  // Writes past the GlobalSettings object, so a change is noticed only if the handler looks the
  // value up again.
  static void setSwitch(const char* key, bool on) { QSettings().setValue(QLatin1String(key), on); }
  static Alert alert(int type) {
    const QDateTime now = QDateTime::currentDateTime();
    return Alert(type, 1, now, "BRENMOR-GH655", "S1", now, true, 0);
  }
  // Runs from -1 through kTypeCount itself to include a value beyond each end of the types. Types
  // go up in order, so the expected lists must be ascending.
  void raiseEveryType() {
    for (int type = -1; type <= Alert::kTypeCount; ++type) handler.alertGenerated(alert(type), Device());
  }

  // Declared before the handler, which holds its address and must be destroyed first.
  GlobalSettings settings;
  NotificationHandler handler{&settings};
  std::vector<int> notified;
  int updates = 0;
};

}  // namespace

TEST_F(NotificationHandlerTest, EachGroupFollowsItsOwnSwitch) {
  struct Case {
    const char* on;  // the one switch turned on
    std::vector<int> types;
  };
  // Types 0 to 10 each appear under exactly one switch; the last two switches let no alert
  // through.
  const Case cases[] = {
      {SettingsKeys::kTemperature, {0, 1}},
      {SettingsKeys::kReliability, {2, 3, 4, 9}},
      {SettingsKeys::kHealth, {5, 6, 7, 8, 10}},
      {SettingsKeys::kSystemEvents, {}},
      {SettingsKeys::kAvailableUpdates, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.on);
    // The comparison with c.on is between pointers, not text, and works because both come from the
    // same SettingsKeys constants.
    for (const char* key : {SettingsKeys::kTemperature, SettingsKeys::kReliability, SettingsKeys::kHealth,
                            SettingsKeys::kSystemEvents, SettingsKeys::kAvailableUpdates})
      setSwitch(key, key == c.on);
    notified.clear();
    raiseEveryType();
    EXPECT_EQ(notified, c.types);
  }
}

TEST_F(NotificationHandlerTest, AbsentSwitchesAreOffAndAChangeCountsAtTheNextAlert) {
  QSettings().clear();
  raiseEveryType();
  EXPECT_TRUE(notified.empty());
  EXPECT_FALSE(handler.isMonitoringEnabled());

  setSwitch(SettingsKeys::kReliability, true);
  handler.alertGenerated(alert(Alert::UnsafePowerLoss), Device());
  setSwitch(SettingsKeys::kReliability, false);
  handler.alertGenerated(alert(Alert::UnsafePowerLoss), Device());
  // One entry proves both halves: the alert sent while the switch was on passed, the one after it
  // did not.
  EXPECT_EQ(notified, std::vector<int>{Alert::UnsafePowerLoss});

  // System events alone count as monitoring, though that switch passes no alert type.
  setSwitch(SettingsKeys::kSystemEvents, true);
  EXPECT_TRUE(handler.isMonitoringEnabled());
}

TEST_F(NotificationHandlerTest, UpdateNoticesFollowTheAvailableUpdatesSwitch) {
  const SoftwareSpecifier tools("Drive Steward", "9.9.9", "Windows", "10", "x86");
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    setSwitch(SettingsKeys::kAvailableUpdates, on);
    updates = 0;
    handler.firmwareUpdateAvailable(Device(), FirmwareSpecifier());
    handler.toolsUpdateAvailable(tools);
    // Two means one notice of each kind, firmware and tools.
    EXPECT_EQ(updates, on ? 2 : 0);
  }
}
