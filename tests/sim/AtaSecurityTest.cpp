// The security feature set of the emulated drive as a state machine: each row starts
// from a state, sends one command with a password and expects the command's result and
// the state that IDENTIFY word 128 shows afterwards.
#include <gtest/gtest.h>

#include <functional>

#include "AtaTestDrive.h"
#include "DrivePower.h"
#include "TestMachine.h"

namespace {

using testing_support::AtaAnswer;
using testing_support::AtaTestDrive;

// Word 128 of each state (supported and enhanced erase supported are always set).
constexpr uint16_t kSec1 = 0x0021;           // disabled
constexpr uint16_t kSec2 = 0x0029;           // disabled, frozen
constexpr uint16_t kSec4 = 0x0027;           // enabled, locked
constexpr uint16_t kSec5 = 0x0023;           // enabled, unlocked
constexpr uint16_t kSec6 = 0x002B;           // enabled, unlocked, frozen
constexpr uint16_t kSec4Maximum = 0x0127;    // locked at Maximum level
constexpr uint16_t kSec5Maximum = 0x0123;
constexpr uint16_t kSec4Expired = 0x0037;    // locked, attempts used up

const std::string kUser = "user secret";
const std::string kMaster = "master secret";

enum class Start { Sec1, Sec2, Sec4, Sec5, Sec6, Sec4Maximum, Sec5Maximum, Sec4Expired };

void Reach(AtaTestDrive& d, Start s) {
  const bool maximum = s == Start::Sec4Maximum || s == Start::Sec5Maximum;
  if (maximum) {
    ASSERT_TRUE(d.SetPassword(kMaster, true).ok());
  }
  if (s != Start::Sec1 && s != Start::Sec2) {
    ASSERT_TRUE(d.SetPassword(kUser, false, maximum).ok());
  }
  if (s == Start::Sec4 || s == Start::Sec4Maximum || s == Start::Sec4Expired) d.PowerCycle();
  if (s == Start::Sec4Expired) {
    for (int i = 0; i < 5; ++i) {
      ASSERT_TRUE(d.Unlock("wrong").aborted());
    }
  }
  if (s == Start::Sec2 || s == Start::Sec6) {
    ASSERT_TRUE(d.FreezeLock().ok());
  }
}

struct Row {
  const char* name;
  Start start;
  std::function<AtaAnswer(AtaTestDrive&)> command;
  bool ok;
  uint16_t state;
};

const Row kRows[] = {
    {"Sec1SetUser", Start::Sec1, [](AtaTestDrive& d) { return d.SetPassword(kUser); }, true, kSec5},
    {"Sec1SetMasterKeepsDisabled", Start::Sec1, [](AtaTestDrive& d) { return d.SetPassword(kMaster, true); }, true, kSec1},
    {"Sec1UnlockIsNothing", Start::Sec1, [](AtaTestDrive& d) { return d.Unlock("any"); }, true, kSec1},
    {"Sec1EraseWithoutUserPassword", Start::Sec1, [](AtaTestDrive& d) { return d.Erase(kUser); }, false, kSec1},
    {"Sec1EraseWithFactoryMaster", Start::Sec1, [](AtaTestDrive& d) { return d.Erase("", true); }, true, kSec1},
    {"Sec1EraseWithWrongMaster", Start::Sec1, [](AtaTestDrive& d) { return d.Erase("wrong", true); }, false, kSec1},
    {"Sec1Freeze", Start::Sec1, [](AtaTestDrive& d) { return d.FreezeLock(); }, true, kSec2},
    {"Sec1Disable", Start::Sec1, [](AtaTestDrive& d) { return d.DisablePassword("any"); }, true, kSec1},
    {"Sec2SetUser", Start::Sec2, [](AtaTestDrive& d) { return d.SetPassword(kUser); }, false, kSec2},
    {"Sec2Erase", Start::Sec2, [](AtaTestDrive& d) { return d.Erase("", true); }, false, kSec2},
    {"Sec2FreezeAgain", Start::Sec2, [](AtaTestDrive& d) { return d.FreezeLock(); }, true, kSec2},
    {"Sec5DisableWrong", Start::Sec5, [](AtaTestDrive& d) { return d.DisablePassword("wrong"); }, false, kSec5},
    {"Sec5DisableUser", Start::Sec5, [](AtaTestDrive& d) { return d.DisablePassword(kUser); }, true, kSec1},
    {"Sec5DisableMasterAtHigh", Start::Sec5, [](AtaTestDrive& d) { return d.DisablePassword("", true); }, true, kSec1},
    {"Sec5ChangeUser", Start::Sec5, [](AtaTestDrive& d) { return d.SetPassword("other"); }, true, kSec5},
    {"Sec5Freeze", Start::Sec5, [](AtaTestDrive& d) { return d.FreezeLock(); }, true, kSec6},
    {"Sec5EraseUser", Start::Sec5, [](AtaTestDrive& d) { return d.Erase(kUser); }, true, kSec1},
    {"Sec4UnlockWrong", Start::Sec4, [](AtaTestDrive& d) { return d.Unlock("wrong"); }, false, kSec4},
    {"Sec4UnlockUser", Start::Sec4, [](AtaTestDrive& d) { return d.Unlock(kUser); }, true, kSec5},
    {"Sec4UnlockMasterAtHigh", Start::Sec4, [](AtaTestDrive& d) { return d.Unlock("", true); }, true, kSec5},
    {"Sec4SetUser", Start::Sec4, [](AtaTestDrive& d) { return d.SetPassword("other"); }, false, kSec4},
    {"Sec4Disable", Start::Sec4, [](AtaTestDrive& d) { return d.DisablePassword(kUser); }, false, kSec4},
    {"Sec4Freeze", Start::Sec4, [](AtaTestDrive& d) { return d.FreezeLock(); }, false, kSec4},
    {"Sec4EraseUser", Start::Sec4, [](AtaTestDrive& d) { return d.Erase(kUser); }, true, kSec1},
    {"Sec4EraseMaster", Start::Sec4, [](AtaTestDrive& d) { return d.Erase("", true); }, true, kSec1},
    {"Sec4EnhancedErase", Start::Sec4, [](AtaTestDrive& d) { return d.Erase(kUser, false, true); }, true, kSec1},
    {"Sec4MaximumUnlockMaster", Start::Sec4Maximum, [](AtaTestDrive& d) { return d.Unlock(kMaster, true); }, false, kSec4Maximum},
    {"Sec4MaximumEraseMaster", Start::Sec4Maximum, [](AtaTestDrive& d) { return d.Erase(kMaster, true); }, true, kSec1},
    {"Sec4MaximumUnlockUser", Start::Sec4Maximum, [](AtaTestDrive& d) { return d.Unlock(kUser); }, true, kSec5Maximum},
    {"Sec5MaximumDisableMaster", Start::Sec5Maximum, [](AtaTestDrive& d) { return d.DisablePassword(kMaster, true); }, false, kSec5Maximum},
    {"Sec6Unlock", Start::Sec6, [](AtaTestDrive& d) { return d.Unlock(kUser); }, false, kSec6},
    {"Sec6Disable", Start::Sec6, [](AtaTestDrive& d) { return d.DisablePassword(kUser); }, false, kSec6},
    {"Sec6SetUser", Start::Sec6, [](AtaTestDrive& d) { return d.SetPassword(kUser); }, false, kSec6},
    {"Sec6FreezeAgain", Start::Sec6, [](AtaTestDrive& d) { return d.FreezeLock(); }, true, kSec6},
    {"ExpiredUnlockRight", Start::Sec4Expired, [](AtaTestDrive& d) { return d.Unlock(kUser); }, false, kSec4Expired},
    {"ExpiredEraseRight", Start::Sec4Expired, [](AtaTestDrive& d) { return d.Erase(kUser); }, false, kSec4Expired},
};

class AtaSecurityStateTest : public testing::TestWithParam<Row> {};

TEST_P(AtaSecurityStateTest, CommandGivesResultAndState) {
  const Row& row = GetParam();
  testing_support::TestMachine tm("sata-ssd");
  AtaTestDrive d(tm.machine(), "ssd");
  Reach(d, row.start);
  if (HasFatalFailure()) return;
  AtaAnswer a = row.command(d);
  EXPECT_EQ(a.ok(), row.ok);
  if (!row.ok) {
    EXPECT_TRUE(a.aborted()) << "a refused command is aborted: status 51h, error 04h";
  }
  EXPECT_EQ(d.IdentifyWord(128), row.state);
  EXPECT_EQ(d.IdentifyWord(85) & 0x0002, row.state & 0x0002) << "word 85 follows the enabled state";
}

INSTANTIATE_TEST_SUITE_P(Table, AtaSecurityStateTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

TEST(AtaSecurityTest, FiveWrongPasswordsExpireTheCounterUntilPowerCycle) {
  testing_support::TestMachine tm("sata-ssd");
  AtaTestDrive d(tm.machine(), "ssd");
  ASSERT_TRUE(d.SetPassword(kUser).ok());
  d.PowerCycle();
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(d.Unlock("wrong").aborted());
  EXPECT_EQ(d.IdentifyWord(128), kSec4) << "four failures leave one attempt";
  EXPECT_TRUE(d.Unlock("wrong").aborted());
  EXPECT_EQ(d.IdentifyWord(128), kSec4Expired);
  EXPECT_TRUE(d.Unlock(kUser).aborted()) << "the right password is refused once the count expired";
  d.PowerCycle();
  EXPECT_EQ(d.IdentifyWord(128), kSec4);
  EXPECT_TRUE(d.Unlock(kUser).ok());
  EXPECT_EQ(d.IdentifyWord(128), kSec5);
  d.PowerCycle();
  EXPECT_EQ(d.IdentifyWord(128), kSec4) << "a set password locks the drive at every power-on";
}

TEST(AtaSecurityTest, EraseUnitMustFollowErasePrepareDirectly) {
  testing_support::TestMachine tm("sata-ssd");
  AtaTestDrive d(tm.machine(), "ssd");
  ASSERT_TRUE(d.SetPassword(kUser).ok());
  auto unit = [&] { return d.Out(AtaTestDrive::Command(0xF4, 0, 1), AtaTestDrive::PasswordBlock(kUser)); };
  EXPECT_TRUE(unit().aborted()) << "without ERASE PREPARE";
  ASSERT_TRUE(d.NonData(AtaTestDrive::Command(0xF3)).ok());
  d.Identify();
  EXPECT_TRUE(unit().aborted()) << "another command came between";
  ASSERT_TRUE(d.NonData(AtaTestDrive::Command(0xF3)).ok());
  EXPECT_TRUE(unit().ok());
}

TEST(AtaSecurityTest, LockedDriveRefusesUserDataUntilUnlockedAndEraseClearsIt) {
  testing_support::TestMachine tm("sata-ssd");
  AtaTestDrive d(tm.machine(), "ssd");
  std::vector<uint8_t> pattern(4096, 0x5A);
  ASSERT_TRUE(d.WriteSectors(100, pattern).ok());
  ASSERT_TRUE(d.SetPassword(kUser).ok());
  d.PowerCycle();
  EXPECT_TRUE(d.ReadSectors(100, 8).empty()) << "a locked drive aborts reads";
  ASSERT_TRUE(d.Unlock(kUser).ok());
  EXPECT_EQ(d.ReadSectors(100, 8), pattern);
  ASSERT_TRUE(d.Erase(kUser).ok());
  EXPECT_EQ(d.ReadSectors(100, 8), std::vector<uint8_t>(4096, 0));
}

TEST(AtaSecurityTest, PasswordsNeverReachTheMachineFileOrTheJournal) {
  testing_support::TestMachine tm("sata-ssd");
  AtaTestDrive d(tm.machine(), "ssd");
  ASSERT_TRUE(d.SetPassword("plain-text-secret").ok());
  ASSERT_TRUE(d.DisablePassword("plain-text-secret").ok());
  std::string all = d.Drive().dump();
  for (const auto& e : d.Journal()) all += e.dump();
  const std::string hex = "706c61696e2d746578742d736563726574";  // the password's bytes in hex
  EXPECT_EQ(all.find("plain-text-secret"), std::string::npos);
  EXPECT_EQ(all.find(hex), std::string::npos);
  EXPECT_TRUE(d.Journal().front().contains("password")) << "the journal keeps a digest to compare";
}

TEST(AtaSecurityTest, MasterPasswordIdentifierAndFreezeAtPowerOn) {
  testing_support::TestMachine tm("sata-ssd");
  AtaTestDrive d(tm.machine(), "ssd");
  EXPECT_EQ(d.IdentifyWord(92), 0xFFFE);
  ASSERT_TRUE(d.SetPassword(kMaster, true, false, 0x1234).ok());
  EXPECT_EQ(d.IdentifyWord(92), 0x1234);
  tm.machine().Modify([](sim::Json& m) { m["drives"]["ssd"]["security"]["freezeAtPowerOn"] = true; });
  d.PowerCycle();
  EXPECT_EQ(d.IdentifyWord(128), kSec2) << "firmware that freezes drives at boot";
}

}  // namespace

namespace {

// A drive the firmware freezes at power-on stays frozen across a power cycle but comes
// back unfrozen from a suspend to RAM; a set password locks it either way.
TEST(AtaSecurityTest, AResumeUnfreezesWhereAPowerCycleFreezesAgain) {
  testing_support::TestMachine tm("sata-ssd");
  AtaTestDrive d(tm.machine(), "ssd");
  ASSERT_TRUE(d.SetPassword(kUser).ok());
  tm.machine().Modify([](sim::Json& m) { m["drives"]["ssd"]["security"]["freezeAtPowerOn"] = true; });
  d.PowerCycle();
  EXPECT_TRUE(d.IdentifyWord(128) & 0x0008) << "frozen at power-on";
  EXPECT_TRUE(d.IdentifyWord(128) & 0x0004) << "locked";
  EXPECT_EQ(sim::SuspendAndResumeDrives(tm.machine()), std::vector<std::string>{"ssd"});
  EXPECT_FALSE(d.IdentifyWord(128) & 0x0008) << "the firmware does not run on resume";
  EXPECT_TRUE(d.IdentifyWord(128) & 0x0004) << "the password locks it again";
  EXPECT_TRUE(d.Unlock(kUser).ok());
  tm.machine().Modify([](sim::Json& m) { m["drives"]["ssd"]["security"]["freezeOnResume"] = true; });
  sim::SuspendAndResumeDrives(tm.machine());
  EXPECT_TRUE(d.IdentifyWord(128) & 0x0008);
}

// Power lost during SECURITY ERASE UNIT: the request fails, only the first part of the
// medium is cleared, and the drive comes back locked by its password.
TEST(AtaSecurityTest, APowerLossDuringTheEraseLeavesItHalfDoneAndLocked) {
  testing_support::TestMachine tm("sata-ssd");
  AtaTestDrive d(tm.machine(), "ssd");
  const std::vector<uint8_t> data(512, 0x5A);
  ASSERT_TRUE(d.WriteSectors(0, data).ok());
  ASSERT_TRUE(d.WriteSectors(1900000, data).ok());
  ASSERT_TRUE(d.SetPassword(kUser).ok());
  d.ArmFault({{"on", "ata:0xF4"}, {"action", "power-loss"}});
  const AtaAnswer erase = d.Erase(kUser);
  EXPECT_NE(erase.outcome.windowsError, 0u);
  EXPECT_TRUE(d.IdentifyWord(128) & 0x0004) << "locked after the power cycle";
  ASSERT_TRUE(d.Unlock(kUser).ok());
  EXPECT_EQ(d.ReadSectors(0, 1), std::vector<uint8_t>(512, 0));
  EXPECT_EQ(d.ReadSectors(1900000, 1), data) << "the second half was not reached";
}

}  // namespace
