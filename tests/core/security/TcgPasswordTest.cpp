// The TCG work items against the sedutil-cli stand-in beside the test program, over the
// emulated Opal state of the test machine's drive.
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DriveImage.h"
#include "DrivePower.h"
#include "Journal.h"
#include "OpalState.h"
#include "TestMachine.h"
#include "app/LoggerNames.h"
#include "security/WorkItemChangeTCGPassword.h"
#include "security/WorkItemQueryTCGPassword.h"
#include "security/WorkItemRemoveTCGPassword.h"
#include "security/WorkItemRevertTCGPassword.h"
#include "security/WorkItemSetTCGPassword.h"
#include "security/WorkItemUnlockTCGPassword.h"

using namespace qel::trestan;

namespace {

// The two must differ: the tests use each as the wrong password while the other is set. The last
// test searches for their exact text, so they must not be words that turn up in logs or files by
// chance.
const QString kPassword = QStringLiteral("Secret0pal1");
const QString kNewPassword = QStringLiteral("Other2pal22");
// Must not be all zero bytes, since zeros are how the tests recognise an erased drive.
const std::string kData = "the user's own data";
// How long a hung sedutil run would take to end by itself: far past every time limit below,
// so a run that was not ended at its limit takes this long, however fast the machine.
constexpr int kHangMs = 60000;

// Google Test builds a new fixture for each test, so the machine, its journal and the log text
// start afresh and no test sees another's password or faults.
class TcgPassword : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both loggers the items write to, into one text the test reads.
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(logText);
    for (const char* name : {LoggerNames::kCore, LoggerNames::kGui}) {
      // May be null when no such logger exists. The null is kept so that the index in saved still
      // matches the order of the names.
      saved.push_back(spdlog::get(name));
      // spdlog refuses to register a second logger under a name in use, so the old one has to go
      // first.
      spdlog::drop(name);
      auto logger = std::make_shared<spdlog::logger>(name, sink);
      logger->set_level(spdlog::level::trace);
      spdlog::register_logger(logger);
    }
    image().Write(4096, kData.data(), kData.size());
  }
  // The sink refers to logText, which dies with the fixture, so the loggers that write to it must
  // leave the registry here. The names stand in the same order as in SetUp, because saved is
  // matched by index.
  void TearDown() override {
    const char* names[] = {LoggerNames::kCore, LoggerNames::kGui};
    for (int i = 0; i < 2; ++i) {
      spdlog::drop(names[i]);
      if (saved[i]) spdlog::register_logger(saved[i]);
    }
  }

  sim::DriveImage image() { return sim::DriveImage(machine.machine().ImagePath("ssd")); }
  std::string dataNow() {
    std::string back(kData.size(), '\0');
    image().Read(4096, back.data(), back.size());
    return back;
  }
  // The literal is split after the first \x19 because a hex escape takes in every hex digit that
  // follows; unsplit, the 0 would become part of it.
  static TcgDrive drive() { return {QStringLiteral("\\\\.\\PhysicalDrive0"), QStringLiteral("SIM0000TEST"), QStringLiteral("ATA\x19" "0\x19")}; }
  // Gives the state number, or -1 unless exactly one result came. Each call runs sedutil and so
  // adds a --query to what commands() returns.
  int query() {
    WorkItemQueryTCGPassword item(drive());
    QSignalSpy done(&item, &WorkItemQueryTCGPassword::queryComplete);
    item.run();
    return done.size() == 1 ? done[0][0].value<ushort>() : -1;
  }
  // Runs an item on this thread; true when `signal` was its only result.
  template <class Item, class Signal>
  static bool runs(Item& item, Signal signal) {
    // The spy has to exist before run(), or the signal is missed. It counts this one signal; a
    // test that must rule out another one sets its own spy on it.
    QSignalSpy spy(&item, signal);
    item.run();
    return spy.size() == 1;
  }
  // Replaces the drive's whole fault list, so a fault armed earlier is gone.
  void armFault(const std::string& command, int ms) {
    machine.machine().Modify([&](sim::Json& m) {
      m["drives"]["ssd"]["faults"] = sim::Json::array({{{"on", "sedutil:" + command}, {"action", "hang"}, {"ms", ms}}});
    });
  }
  // Returns the sedutil commands of the whole test so far, in journal order, including those of
  // query() and setPassword().
  std::vector<std::string> commands() {
    std::vector<std::string> out;
    for (const auto& e : sim::Journal::Read(machine.machine(), "ssd"))
      if (e.value("kind", "") == "sedutil") out.push_back(e["command"].get<std::string>());
    return out;
  }
  // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
  void setPassword() {
    WorkItemSetTCGPassword set(drive(), kPassword);
    ASSERT_TRUE(runs(set, &WorkItemSetTCGPassword::setComplete));
  }
  // A drive with a password comes back locked, in state 1 instead of 2, and a lockout after wrong
  // passwords is lifted.
  void powerCycle() { ASSERT_TRUE(sim::PowerCycleDrive(machine.machine(), "ssd")); }

  testing_support::TestMachine machine{"opal"};
  std::ostringstream logText;
  std::vector<std::shared_ptr<spdlog::logger>> saved;
};

TEST_F(TcgPassword, SetLocksAtPowerOnAndUnlockOpensTheDrive) {
  EXPECT_EQ(query(), 7);
  WorkItemSetTCGPassword set(drive(), kPassword);
  QSignalSpy texts(&set, &WorkItemTCGPasswordHelper::textUpdate);
  QSignalSpy refresh(&set, &WorkItemTCGPasswordHelper::requestTCGSecurityData);
  ASSERT_TRUE(runs(set, &WorkItemSetTCGPassword::setComplete));
  EXPECT_EQ(refresh.size(), 1);
  EXPECT_EQ(texts.first()[0].toString(), "Initial Setup commencing.\n");
  EXPECT_EQ(texts.last()[0].toString(), "Activate locking.\n\nPassword Protection setup complete.");
  // The first --query comes from the query() at the top of the test; the setup itself runs the
  // other four. Their order counts: ownership is taken before locking is activated, and the range
  // is set up last.
  EXPECT_EQ(commands(), (std::vector<std::string>{"--query", "--takeOwnership", "--activateLockingSP",
                                                   "--enableLockingRange", "--setLockingRange"}));
  // Setup leaves the drive open (2). It is the loss of power that locks it (1), and the unlock
  // brings it back to 2.
  EXPECT_EQ(query(), 2);

  powerCycle();
  EXPECT_EQ(query(), 1);
  WorkItemUnlockTCGPassword unlock(drive(), kPassword);
  QSignalSpy unlockTexts(&unlock, &WorkItemTCGPasswordHelper::textUpdate);
  ASSERT_TRUE(runs(unlock, &WorkItemUnlockTCGPassword::unlockComplete));
  EXPECT_EQ(unlockTexts.last()[0].toString(), "Device successfully unlocked.\n");
  EXPECT_EQ(query(), 2);
  EXPECT_EQ(dataNow(), kData);
  EXPECT_TRUE(logText.str().find("User password set for device SIM0000TEST") != std::string::npos);
}

TEST_F(TcgPassword, ChangeReplacesBothPasswordsAndRemoveKeepsTheData) {
  setPassword();
  WorkItemChangeTCGPassword change(drive(), kPassword, kNewPassword);
  ASSERT_TRUE(runs(change, &WorkItemChangeTCGPassword::changeComplete));
  // Locks the drive, so that the unlocks below truly test which password it takes.
  powerCycle();
  WorkItemUnlockTCGPassword old(drive(), kPassword);
  EXPECT_TRUE(runs(old, &WorkItemUnlockTCGPassword::unlockFail));
  WorkItemUnlockTCGPassword fresh(drive(), kNewPassword);
  EXPECT_TRUE(runs(fresh, &WorkItemUnlockTCGPassword::unlockComplete));

  // A wrong password changes nothing.
  WorkItemRemoveTCGPassword wrong(drive(), kPassword);
  EXPECT_TRUE(runs(wrong, &WorkItemRemoveTCGPassword::removeFail_1));
  EXPECT_EQ(query(), 2);

  WorkItemRemoveTCGPassword remove(drive(), kNewPassword);
  ASSERT_TRUE(runs(remove, &WorkItemRemoveTCGPassword::removeComplete));
  EXPECT_EQ(query(), 7);
  EXPECT_EQ(dataNow(), kData);
  // The drive is the factory's again: a new owner can take it.
  setPassword();
}

TEST_F(TcgPassword, ChangeWithAWrongPasswordNeverTouchesTheOwner) {
  setPassword();
  // The current password comes first and the new one second, so this passes the wrong one as
  // current.
  WorkItemChangeTCGPassword change(drive(), kNewPassword, kPassword);
  EXPECT_TRUE(runs(change, &WorkItemChangeTCGPassword::changeFail_1));
  // The refused --setPassword is the last command in the journal: the item stops there and sends
  // nothing for the other password.
  EXPECT_EQ(commands().back(), "--setPassword");
}

TEST_F(TcgPassword, PsidRevertErasesTheDataAndOnlyWithThePrintedPsid) {
  setPassword();
  WorkItemRevertTCGPassword wrong(drive(), QStringLiteral("NOTTHEPSID0000"));
  QSignalSpy failed(&wrong, &WorkItemRevertTCGPassword::revertFail);
  wrong.run();
  ASSERT_EQ(failed.size(), 1);
  // The line break at the end matters: without it, status 12 or 18 would match as well.
  EXPECT_TRUE(failed[0][0].toString().contains("Session start failed rc = 1\n"));
  EXPECT_EQ(dataNow(), kData);

  WorkItemRevertTCGPassword revert(drive(), QString::fromStdString(sim::OpalState::DefaultPsid("SIM0000TEST")));
  ASSERT_TRUE(runs(revert, &WorkItemRevertTCGPassword::revertComplete));
  // The erased range reads back as zero bytes of the same length.
  EXPECT_EQ(dataNow(), std::string(kData.size(), '\0'));
  EXPECT_EQ(query(), 7);
}

TEST_F(TcgPassword, WrongPasswordsLockTheAuthorityOutUntilPowerCycle) {
  setPassword();
  powerCycle();
  for (int i = 0; i < sim::OpalState::kTryLimit; ++i) {
    WorkItemUnlockTCGPassword unlock(drive(), kNewPassword);
    ASSERT_TRUE(runs(unlock, &WorkItemUnlockTCGPassword::unlockFail));
  }
  // With the tries used up, even the right password is refused, with status 18 instead of 1. The
  // drive stays locked until the power cycle below.
  WorkItemUnlockTCGPassword right(drive(), kPassword);
  QSignalSpy errors(&right, &WorkItemTCGPasswordHelper::textUpdateError);
  EXPECT_TRUE(runs(right, &WorkItemUnlockTCGPassword::unlockFail));
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0][0].toString().contains("Session start failed rc = 18"));
  EXPECT_EQ(query(), 1);

  powerCycle();
  WorkItemUnlockTCGPassword again(drive(), kPassword);
  EXPECT_TRUE(runs(again, &WorkItemUnlockTCGPassword::unlockComplete));
}

TEST_F(TcgPassword, AFailedActivationIsUndoneWithoutTouchingTheData) {
  armFault("--activateLockingSP", kHangMs);
  WorkItemSetTCGPassword set(drive(), kPassword);
  // Ends the hung run; every run has it, and a run that is not hung takes a small part of it
  // also on a loaded machine.
  set.setTimeLimit(10000);
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(runs(set, &WorkItemSetTCGPassword::setRecover));
  // The time covers the undoing as well: 10 seconds for the hung run plus the commands after it
  // must stay below the 60 seconds of the hang.
  EXPECT_LT(clock.elapsed(), kHangMs) << "the hung run was not ended at its limit";
  // The owner password is gone again, the drive never locked, the data is there.
  EXPECT_EQ(query(), 7);
  EXPECT_EQ(dataNow(), kData);
  // The hung activation is absent from the journal. The item's own undoing is --revertNoErase,
  // --query and --revertTPer; the last --query is the test's check above.
  EXPECT_EQ(commands(), (std::vector<std::string>{"--takeOwnership", "--revertNoErase", "--query", "--revertTPer", "--query"}));
}

// Taking ownership failed: the drive is asked what it holds. One still without an owner
// needs nothing undone; one that has an owner (it may have taken the password) is reverted
// with the password of this setup, which here is not the owner's and changes nothing.
TEST_F(TcgPassword, AFailedOwnershipIsRevertedOnlyWhenTheDriveHasAnOwner) {
  machine.machine().Modify([&](sim::Json& m) {
    m["drives"]["ssd"]["faults"] =
        sim::Json::array({{{"on", "sedutil:--takeOwnership"}, {"action", "fail"}, {"status", 63}}});
  });
  {
    WorkItemSetTCGPassword set(drive(), kPassword);
    EXPECT_TRUE(runs(set, &WorkItemSetTCGPassword::setRecover));
    // Read before query() below, which would add a second --query to the list.
    EXPECT_EQ(commands(), (std::vector<std::string>{"--takeOwnership", "--query"}));
    EXPECT_EQ(query(), 7);
  }

  // The fault is not disarmed, yet this setup must succeed: it hits only the one run above.
  setPassword();
  // Seven by now: two from the failed setup, one from query() and four from setPassword().
  // Skipping them leaves only what the next attempt does.
  const size_t before = commands().size();
  WorkItemSetTCGPassword set(drive(), kNewPassword);
  QSignalSpy recover(&set, &WorkItemSetTCGPassword::setRecover);
  // The revert is refused because kNewPassword is not the owner's, so the item reports setFail.
  // setRecover stands for a setup that was undone or needed no undoing.
  EXPECT_TRUE(runs(set, &WorkItemSetTCGPassword::setFail));
  EXPECT_EQ(recover.size(), 0);
  const std::vector<std::string> all = commands();
  EXPECT_EQ(std::vector<std::string>(all.begin() + std::ptrdiff_t(before), all.end()),
            (std::vector<std::string>{"--takeOwnership", "--query", "--revertNoErase"}));
  EXPECT_NE(logText.str().find("Failed to clear user password for device SIM0000TEST after failed set."),
            std::string::npos);
  EXPECT_EQ(query(), 2);
  EXPECT_EQ(dataNow(), kData);
  // The owner's password still opens the drive.
  WorkItemRemoveTCGPassword remove(drive(), kPassword);
  EXPECT_TRUE(runs(remove, &WorkItemRemoveTCGPassword::removeComplete));
}

TEST_F(TcgPassword, AHungQueryEndsAtTheTimeLimitWithAnUnknownState) {
  armFault("--query", kHangMs);
  WorkItemQueryTCGPassword item(drive());
  item.setTimeLimit(1000);
  QSignalSpy done(&item, &WorkItemQueryTCGPassword::queryComplete);
  QElapsedTimer clock;
  clock.start();
  item.run();
  EXPECT_LT(clock.elapsed(), kHangMs) << "the hung run was not ended at its limit";
  ASSERT_EQ(done.size(), 1);
  // A query cut off at its limit still sends queryComplete, with 8 for unknown, so a listener is
  // not left waiting.
  EXPECT_EQ(done[0][0].value<ushort>(), 8);
}

TEST_F(TcgPassword, AnUnknownDriveIsAFailureNotASuccess) {
  WorkItemUnlockTCGPassword unlock({QStringLiteral("\\\\.\\PhysicalDrive7"), {}, {}}, kPassword);
  EXPECT_TRUE(runs(unlock, &WorkItemUnlockTCGPassword::unlockFail));
  WorkItemQueryTCGPassword item({QStringLiteral("\\\\.\\PhysicalDrive7"), {}, {}});
  QSignalSpy done(&item, &WorkItemQueryTCGPassword::queryComplete);
  item.run();
  ASSERT_EQ(done.size(), 1);
  EXPECT_EQ(done[0][0].value<ushort>(), 8);
}

TEST_F(TcgPassword, NoPasswordReachesTheLogsOrTheMachine) {
  setPassword();
  WorkItemChangeTCGPassword change(drive(), kPassword, kNewPassword);
  ASSERT_TRUE(runs(change, &WorkItemChangeTCGPassword::changeComplete));
  // A refused unlock is included so that the error path's output is searched too.
  WorkItemUnlockTCGPassword wrong(drive(), kPassword);
  ASSERT_TRUE(runs(wrong, &WorkItemUnlockTCGPassword::unlockFail));
  const std::string psid = sim::OpalState::DefaultPsid("SIM0000TEST");
  WorkItemRevertTCGPassword revert(drive(), QString::fromStdString(psid));
  ASSERT_TRUE(runs(revert, &WorkItemRevertTCGPassword::revertComplete));

  std::string everything = logText.str();
  // Guards the search below, which would pass on an empty log without proving anything.
  ASSERT_FALSE(everything.empty());
  // The machine's files, except the .img ones, join the log in one text, so a single search per
  // secret covers both.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(machine.folder())) {
    if (!entry.is_regular_file() || entry.path().extension() == ".img") continue;
    std::ifstream in(entry.path());
    everything += std::string(std::istreambuf_iterator<char>(in), {});
  }
  for (const std::string& secret : {kPassword.toStdString(), kNewPassword.toStdString(), psid})
    EXPECT_EQ(everything.find(secret), std::string::npos) << secret;
}

}  // namespace
