// A secure erase that a crash or kill cuts short: the erase keeps a record of itself while
// the drive may hold its password, the next start of the core tells about the drive, and
// the user's answer (finish the erase, or unlock the drive) leaves the drive without the
// password and the record gone.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStringList>
#include <csignal>
#include <memory>

#include "ChildProcess.h"
#include "EraseFixture.h"
#include "TestWorkItem.h"
#include "TrestanCore.h"
#include "app/ErrorCategories.h"
#include "device/DeviceImpl.h"
#include "erase/EraseRecords.h"
#include "erase/WorkItemInterruptedErase.h"
#include "erase/WorkItemSecureErase.h"

using namespace qel::trestan;
using namespace std::chrono_literals;

namespace {

constexpr uint64_t kLowSector = 512;
constexpr uint64_t kHighOffset = 12 * 1048576;
const std::vector<uint8_t> kZeros(4096, 0);

QJsonObject recordFile() {
  QFile file(EraseRecords::filePath());
  if (!file.open(QIODevice::ReadOnly)) return {};
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  return document.object();
}

QStringList recordedSerials() {
  QStringList serials;
  for (const EraseRecords::Entry& e : EraseRecords::entries()) serials.append(e.serial);
  return serials;
}

class InterruptedErase : public ErasedDriveAtStart {
 protected:
  static void powerCycle(const char* serial) {
    testing_support::ChildProcess simctl(testing_support::BuiltProgram("sim/tools/simctl"),
                                         {"power-cycle", driveId(serial)});
    ASSERT_EQ(simctl.Wait(), 0) << simctl.ErrorOutput();
  }
};

// The record while an erase runs and after each way it ends: none after a finished erase or
// one that failed before the drive held a password; the drive's entry, without any password,
// after one cut short with the password on.
TEST_F(InterruptedErase, TheRecordOutlivesOnlyAnEraseThatLeftItsPasswordOnTheDrive) {
  struct Case {
    const char* name;
    sim::Json fault;  // null: none
    bool kept;
  };
  const Case cases[] = {
      {"finished", nullptr, false},
      {"password refused", {{"on", "ata:0xF1"}, {"action", "ata-error"}}, false},
      {"power lost during the erase", {{"on", "ata:0xF4"}, {"action", "power-loss"}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EraseRecords::remove(kData);
    if (!c.fault.is_null()) arm(kData, c.fault);
    const MutableDevice drive = open(kData);
    ASSERT_TRUE(drive);
    run(new WorkItemSecureErase(drive));
    EXPECT_EQ(driveState(kData)["security"].value("enabled", false), c.kept);
    EXPECT_EQ(recordedSerials(), c.kept ? QStringList{kData} : QStringList{});
    EXPECT_EQ(QFile::exists(EraseRecords::filePath()), c.kept);
    if (c.kept) {
      const QJsonObject entry = recordFile().value("erases").toArray().first().toObject();
      EXPECT_EQ(entry.keys(), (QStringList{"model", "serial", "started"}));
      EXPECT_EQ(entry.value("serial").toString(), kData);
      // Finish it, so the next case starts from an unlocked drive.
      EXPECT_EQ(run(new WorkItemSecureErase(drive)).error, noError());
      EXPECT_TRUE(recordedSerials().isEmpty());
    }
  }
}

// A record file that does not parse costs the notice, never the erase: the next erase
// replaces it with a good one.
TEST_F(InterruptedErase, AnUnreadableRecordIsReplacedByTheNextErase) {
  QDir().mkpath(QFileInfo(EraseRecords::filePath()).absolutePath());
  QFile file(EraseRecords::filePath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("{\"erases\": [{\"serial\": ");
  file.close();
  QString error;
  EXPECT_TRUE(EraseRecords::entries(&error).isEmpty());
  EXPECT_FALSE(error.isEmpty());

  arm(kData, {{"on", "ata:0xF4"}, {"action", "power-loss"}});
  run(new WorkItemSecureErase(open(kData)));
  error.clear();
  EXPECT_EQ(recordedSerials(), QStringList{kData});
  EraseRecords::entries(&error);
  EXPECT_TRUE(error.isEmpty()) << error.toStdString();
}

// With the record unreadable nothing tells which locked drive holds the erase's password,
// and only an unlock can: the start sends none, so a drive locked with its user's own
// password keeps every attempt. It offers each locked drive, and only the user's check
// tries the erase's password: the erase's drive takes it and is found (and recorded
// again); the user's drive refuses it, with one attempt less, and the user is told.
TEST_F(InterruptedErase, AnUnreadableRecordTriesNoPasswordWithoutTheUsersWord) {
  const struct {
    const char* name;
    bool erasesPassword;  // else the user's own
  } cases[] = {{"the erase's password", true}, {"the user's own password", false}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    if (test.erasesPassword) {
      arm(kData, {{"on", "ata:0xF4"}, {"action", "power-loss"}});
      run(new WorkItemSecureErase(open(kData)));
    } else {
      testing_support::ChildProcess simctl(testing_support::BuiltProgram("sim/tools/simctl"),
                                           {"set-password", driveId(kData)});
      ASSERT_TRUE(simctl.WriteLine("steward"));
      simctl.CloseInput();
      ASSERT_EQ(simctl.Wait(), 0) << simctl.ErrorOutput();
    }
    powerCycle(kData);
    ASSERT_TRUE(driveState(kData)["security"].value("locked", false));
    {
      QDir().mkpath(QFileInfo(EraseRecords::filePath()).absolutePath());
      QFile file(EraseRecords::filePath());
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write("{\"erases\": [{\"serial\": ");
    }

    TrestanCore& c = startCore();
    ASSERT_TRUE(processEventsUntil([&] { return offered->count() == 1; })) << "the locked drive was not offered";
    const Device device = offered->at(0).at(0).value<Device>();
    EXPECT_EQ(device->serialNumber(), kData);
    EXPECT_EQ(found->count(), 0);
    EXPECT_EQ(driveState(kData)["security"].value("attemptsLeft", 5), 5) << "an unlock was sent unasked";
    EXPECT_TRUE(driveState(kData)["security"].value("locked", false));
    EXPECT_FALSE(QFile::exists(EraseRecords::filePath())) << "the damaged record stays";

    c.checkErasePassword(device);
    if (test.erasesPassword) {
      ASSERT_TRUE(processEventsUntil([&] { return found->count() == 1; }));
      EXPECT_EQ(found->at(0).at(0).value<Device>()->serialNumber(), kData);
      EXPECT_FALSE(found->at(0).at(1).toBool()) << "the check unlocked the drive";
      EXPECT_EQ(recordedSerials(), QStringList{kData});
      EXPECT_EQ(completed->count(), 0);
      // End it, so the next case starts from a drive without a password.
      EXPECT_EQ(run(new WorkItemSecureErase(open(kData))).error, noError());
    } else {
      ASSERT_TRUE(processEventsUntil([&] { return completed->count() == 1; }));
      EXPECT_EQ(completed->at(0).at(2).toString(),
                "The drive did not accept the password a secure erase sets: no erase of it was interrupted, and it "
                "keeps its own password.");
      EXPECT_EQ(found->count(), 0);
      EXPECT_EQ(driveState(kData)["security"].value("attemptsLeft", 5), 4);
      EXPECT_TRUE(driveState(kData)["security"].value("locked", false));
      EXPECT_TRUE(recordedSerials().isEmpty());
    }
    core.reset();
  }
}

// The erase runs in a process of its own, which is killed while the drive works on the
// erase command; the drive is switched off and on, so it is locked with the erase's
// password. The next start of the core names the drive as locked; the user's answer
// finishes the erase (the data is gone) or unlocks the drive (the data is still there), and
// either way the drive holds no password and the record is gone, so a third start says
// nothing.
TEST_F(InterruptedErase, AnEraseKilledPartWayIsToldAtTheNextStartAndTheUsersAnswerEndsIt) {
  for (const bool finish : {true, false}) {
    SCOPED_TRACE(finish ? "finish" : "unlock");
    {
      const MutableDevice drive = open(kData);
      ASSERT_TRUE(writeBytes(drive, kLowSector, pattern(1)));
      ASSERT_TRUE(writeBytes(drive, kHighOffset, pattern(2)));
    }
    // The drive takes the erase command and works on it until the process is gone.
    arm(kData, {{"on", "ata:0xF4"}, {"action", "delay"}, {"ms", 60000}});
    testing_support::ChildProcess probe(testing_support::BuiltProgram("tests/core/operation_probe"),
                                        {"secure-erase", kData});
    ASSERT_EQ(probe.ReadLine(), "running") << probe.ErrorOutput();
    ASSERT_TRUE(processEventsUntil([] { return driveState(kData)["faults"].empty(); }))
        << "the erase command never reached the drive";
    probe.Kill();
    ASSERT_EQ(probe.Wait(), 128 + SIGKILL);
    EXPECT_EQ(recordedSerials(), QStringList{kData});
    EXPECT_TRUE(driveState(kData)["security"].value("enabled", false));
    powerCycle(kData);
    ASSERT_TRUE(driveState(kData)["security"].value("locked", false));

    TrestanCore& c = startCore();
    ASSERT_TRUE(processEventsUntil([&] { return found->count() == 1; })) << "the start said nothing";
    const Device device = found->at(0).at(0).value<Device>();
    EXPECT_EQ(device->serialNumber(), kData);
    EXPECT_TRUE(found->at(0).at(1).toBool()) << "the drive is locked";

    c.resolveInterruptedErase(device, finish);
    ASSERT_TRUE(processEventsUntil([&] { return completed->count() == 1; }));
    const QString message = completed->at(0).at(0).toString();
    const ErrorCondition error = completed->at(0).at(1).value<ErrorCondition>();
    const QString told = completed->at(0).at(2).toString();
    EXPECT_EQ(error, noError()) << message.toStdString();
    EXPECT_FALSE(told.isEmpty()) << "the user hears the outcome";
    const MutableDevice drive = open(kData);
    if (finish) {
      EXPECT_EQ(message, "Erase SSD completed successfully");
      EXPECT_EQ(readBytes(drive, kLowSector, 4096), kZeros);
      EXPECT_EQ(readBytes(drive, kHighOffset, 4096), kZeros);
    } else {
      EXPECT_EQ(message, "Drive unlocked");
      EXPECT_EQ(readBytes(drive, kHighOffset, 4096), pattern(2));
    }
    EXPECT_FALSE(driveState(kData)["security"].value("enabled", true));
    EXPECT_TRUE(recordedSerials().isEmpty());
    EXPECT_FALSE(QFile::exists(EraseRecords::filePath()));

    startCore();
    EXPECT_EQ(found->count(), 0);
    core.reset();
  }
}

// A record whose drive holds no password (the erase ended, but the process died before it
// could drop the record) is dropped at the start without a word; one of a drive not plugged
// in stays for when it comes.
TEST_F(InterruptedErase, AStartDropsTheRecordOfADriveWithoutPasswordAndKeepsThatOfAnAbsentOne) {
  ASSERT_TRUE(EraseRecords::add(kData, QStringLiteral("QEL DATA")));
  ASSERT_TRUE(EraseRecords::add(QStringLiteral("NOTPLUGGED01"), QStringLiteral("QEL OTHER")));
  startCore();
  ASSERT_TRUE(processEventsUntil([] { return !recordedSerials().contains(kData); }));
  EXPECT_EQ(recordedSerials(), QStringList{"NOTPLUGGED01"});
  EXPECT_EQ(found->count(), 0);
}

}  // namespace
