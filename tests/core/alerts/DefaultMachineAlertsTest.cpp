// The worn drives of the default machine, on a fresh copy of it (no stored alerts or last
// values): the first SMART poll of the real core raises the alerts their values call for,
// the HS755's critical warning among them.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <map>
#include <set>

#include "DefaultMachineWith.h"
#include "ProfileSandbox.h"
#include "TestMachine.h"
#include "TestWorkItem.h"
#include "TrestanCore.h"
#include "alerts/Alert.h"
#include "alerts/AlertsStore.h"

using namespace qel::trestan;

namespace {

constexpr const char* kHs755 = "HS755000000000000009";  // 14% life left, spare 7 below its threshold 10
constexpr const char* kZq755 = "SIMF0104";              // 17% life left, a bad-block count at its threshold

class DefaultMachineAlerts : public ProfileSandbox {};

TEST_F(DefaultMachineAlerts, TheFirstPollRaisesWhatTheWornDrivesReport) {
  testing_support::TestMachine machine(testing_support::defaultMachineWith({"nvme-blank", "sata-zq755"}, {}));
  TrestanCore core;
  QSignalSpy loaded(&core, &TrestanCore::alertsLoaded);
  QSignalSpy polled(&core, &TrestanCore::smartAttributesUpdated);
  std::map<QString, std::set<int>> raised;
  QObject::connect(&core, &TrestanCore::alertGenerated, &core,
                   [&](Alert alert, Device) { raised[alert.serial()].insert(alert.alertId()); });
  core.startup();
  // Only guards against a hang: the scan and the loading end when they end.
  ASSERT_TRUE(processEventsUntil([&] { return loaded.count() == 1; }, std::chrono::minutes(2)));
  ASSERT_TRUE(raised.empty()) << "an alert before any poll";

  core.doSmartPoll();
  ASSERT_TRUE(processEventsUntil([&] { return polled.count() >= 2; }, std::chrono::minutes(2)));
  EXPECT_EQ(raised[kHs755], (std::set<int>{Alert::LifeLow, Alert::SpareLow}));
  // No alert of the program is derived from an attribute at its threshold: the ZQ755 is
  // told about by its life left alone.
  EXPECT_EQ(raised[kZq755], (std::set<int>{Alert::LifeLow}));
  EXPECT_EQ(core.alertsStore().getNumberOfActiveAlerts(), 3);
  core.onShutDown();
}

}  // namespace
