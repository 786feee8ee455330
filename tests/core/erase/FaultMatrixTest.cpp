// The fault matrix: a real operation runs in a process of its own on the test's machine and
// is killed at one of several points; then the core (or the store the operation wrote)
// starts again on the same machine. Each point checks that the drive's state is read as the
// drive holds it, that every file the program keeps still parses, and that what the user
// is told matches the drive.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <csignal>
#include <memory>

#include "ChildProcess.h"
#include "EraseFixture.h"
#include "TestWorkItem.h"
#include "TrestanCore.h"
#include "alerts/AlertsStore.h"
#include "device/DeviceImpl.h"
#include "device/DriveKey.h"
#include "erase/EraseRecords.h"
#include "security/SecurityInfo.h"

using namespace qel::trestan;
using namespace std::chrono_literals;

namespace {

testing_support::ChildProcess* startProbe(std::unique_ptr<testing_support::ChildProcess>& holder,
                                          const std::vector<std::string>& args) {
  holder = std::make_unique<testing_support::ChildProcess>(testing_support::BuiltProgram("tests/core/operation_probe"),
                                                           args);
  return holder.get();
}

class FaultMatrix : public ErasedDriveAtStart {
 protected:
};

// The secure erase killed while the drive works on each of its commands (the command never
// completes), the drive then switched off and on as after the crash. The next start names
// the drive exactly when it holds the erase's password, as locked as the drive is, and the
// drive object of the list holds the drive's own security word.
TEST_F(FaultMatrix, ASecureEraseKilledAtEachCommand) {
  const struct {
    const char* command;
    bool passwordLeft;
  } points[] = {
      {"ata:0xF1", false},  // SECURITY SET PASSWORD: nothing set yet
      {"ata:0xF3", true},   // SECURITY ERASE PREPARE: the password is on
      {"ata:0xF4", true},   // SECURITY ERASE UNIT
  };
  for (const auto& point : points) {
    SCOPED_TRACE(point.command);
    arm(kData, {{"on", point.command}, {"action", "delay"}, {"ms", 60000}});
    std::unique_ptr<testing_support::ChildProcess> holder;
    testing_support::ChildProcess* probe = startProbe(holder, {"secure-erase", kData});
    ASSERT_EQ(probe->ReadLine(), "running") << probe->ErrorOutput();
    ASSERT_TRUE(processEventsUntil([] { return driveState(kData)["faults"].empty(); }));
    probe->Kill();
    ASSERT_EQ(probe->Wait(), 128 + SIGKILL);
    testing_support::ChildProcess simctl(testing_support::BuiltProgram("sim/tools/simctl"),
                                         {"power-cycle", driveId(kData)});
    ASSERT_EQ(simctl.Wait(), 0) << simctl.ErrorOutput();
    const sim::Json security = driveState(kData)["security"];
    ASSERT_EQ(security.value("enabled", false), point.passwordLeft);

    QString error;
    EXPECT_EQ(EraseRecords::entries(&error).size(), 1) << "the record is written before the drive is touched";
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();

    startCore();
    ASSERT_EQ(scanned->count(), 1);
    // The start's check is done when it told of the drive or dropped its record.
    ASSERT_TRUE(processEventsUntil([&] { return found->count() == 1 || EraseRecords::entries().isEmpty(); }));
    EXPECT_EQ(found->count(), point.passwordLeft ? 1 : 0);
    EXPECT_EQ(EraseRecords::contains(kData), point.passwordLeft);
    if (point.passwordLeft) {
      EXPECT_EQ(found->at(0).at(1).toBool(), security.value("locked", false));
      const Device told = found->at(0).at(0).value<Device>();
      SecurityInfo read;
      read.setFromWord(told->ataSecurityStatus());
      EXPECT_TRUE(read.isEnabled());
      EXPECT_EQ(read.isLocked(), security.value("locked", false));
      // Finish it, so the next point starts from a drive without password.
      QSignalSpy completed(core.get(), &TrestanCore::taskComplete);
      core->resolveInterruptedErase(told, true);
      ASSERT_TRUE(processEventsUntil([&] { return completed.count() == 1; }));
      EXPECT_EQ(completed.at(0).at(0).toString(), "Erase SSD completed successfully");
    }
    core.reset();
    EXPECT_FALSE(driveState(kData)["security"].value("enabled", false));
  }
}

// The alert store's write killed after the new file is written and before it replaces the
// old one: the next start reads the old alerts, the file the kill left behind does not
// count as alerts, and the store writes again.
TEST_F(FaultMatrix, AnAlertWriteKilledBeforeTheNewFileReplacesTheOld) {
  QTemporaryDir folder;
  const QString model = QStringLiteral("BRENMOR SATA SSD 512GB");
  const QString serial = QStringLiteral("SIMF0101");
  const QString key = DriveKey::of(model, serial);
  {
    AlertsStore store(nullptr, folder.path());
    ASSERT_TRUE(store.loadAlerts({key}));
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1700000000000);
    store.addAlert(Alert(Alert::OutOfWarranty, 3, when, model, serial, when, true, 0));
    ASSERT_TRUE(store.saveActiveAlerts().succeeded());
  }
  std::unique_ptr<testing_support::ChildProcess> holder;
  testing_support::ChildProcess* probe =
      startProbe(holder, {"alert-write", folder.path().toStdString(), model.toStdString(), serial.toStdString()});
  ASSERT_EQ(probe->ReadLine(), "running") << probe->ErrorOutput();
  const std::string replacing = probe->ReadLineStartingWith("replacing ");
  ASSERT_FALSE(replacing.empty()) << probe->ErrorOutput();
  probe->Kill();
  ASSERT_EQ(probe->Wait(), 128 + SIGKILL);

  AlertsStore restarted(nullptr, folder.path());
  ASSERT_TRUE(restarted.loadAlerts({key}));
  const QList<Alert> active = restarted.getActiveAlertsByKey(key);
  ASSERT_EQ(active.size(), 1) << "the old file was read whole";
  EXPECT_EQ(active[0].alertId(), Alert::OutOfWarranty);
  const QDateTime when = QDateTime::currentDateTimeUtc();
  restarted.addAlert(Alert(Alert::ReadOnly, 3, when, model, serial, when, true, 0));
  ASSERT_TRUE(restarted.saveActiveAlerts().succeeded());
  AlertsStore again(nullptr, folder.path());
  ASSERT_TRUE(again.loadAlerts({key}));
  EXPECT_EQ(again.getActiveAlertsByKey(key).size(), 2);
}

}  // namespace
