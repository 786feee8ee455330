// ATA passwords through the drive object, against the emulated drive's own security state
// machine (attempt counter, frozen and locked states, stored password digests).
#include <gtest/gtest.h>

#include <functional>

#include "DeviceMachine.h"
#include "DrivePower.h"
#include "common/Status.h"
#include "device/AtaPasswordRecords.h"
#include "device/DeviceImpl.h"

using namespace qel::trestan;
using namespace qel::zazorucore;

namespace {

// Sets, unlocks and removes ATA passwords through the drive object, then compares its answers with
// the security state kept by the emulated drive. A newly set password locks the drive only after a
// power cycle, so the unlock tests go through set, power cycle and unlock in that order. The
// unlock cases form a table in which each row first brings the locked drive into its own
// condition. Hints are written along with the password and read back from the drive, and the
// record parser is also tested alone on hand-made bytes.
const QString kPassword = QStringLiteral("correct horse");

class DeviceSecurity : public DeviceMachine {
 protected:
  void SetUp() override {
    DeviceMachine::SetUp();
    device = open(kSecuritySata);
    ASSERT_FALSE(device.isNull());
  }
  void powerCycle() { ASSERT_TRUE(sim::PowerCycleDrive(sim::Machine::Current(), kSecuritySata.id)); }
  // Reads the emulated drive's own record, so a wrong answer from the drive object cannot confirm
  // itself.
  sim::Json security() { return driveState(kSecuritySata).value("security", sim::Json::object()); }

 public:
  // Public because the arrange functions of the unlock table stand outside the class and use the
  // device through a fixture reference.
  MutableDevice device;
};

TEST_F(DeviceSecurity, SetPasswordAndHintReachTheDrive) {
  ASSERT_EQ(device->setAtaPassword(kPassword, QStringLiteral("the usual one")), STATUS_SUCCESS);
  EXPECT_TRUE(security().value("enabled", false));
  EXPECT_EQ(device->isSecurityEnabled(), 1);
  QString hint;
  ASSERT_EQ(device->readPasswordHint(hint), 0);
  EXPECT_EQ(hint, QStringLiteral("the usual one"));
  EXPECT_EQ(device->passwordHint(), hint);
}

// One unlock case: the state to arrange, the password to try, the status expected and whether the
// drive is still locked afterwards.
struct UnlockRow {
  const char* name;
  std::function<void(DeviceSecurity&)> arrange;  // after the password is set and the drive power cycled
  QString password;
  int status;
  bool lockedAfter;
};

class DeviceUnlock : public DeviceSecurity, public testing::WithParamInterface<UnlockRow> {};

TEST_P(DeviceUnlock, AnswersWithTheUnlocksOwnStatus) {
  const UnlockRow& row = GetParam();
  ASSERT_EQ(device->setAtaPassword(kPassword, QString()), STATUS_SUCCESS);
  powerCycle();
  ASSERT_EQ(device->isSecurityLocked(), 1);
  row.arrange(*this);
  EXPECT_EQ(device->unlockAtaPassword(row.password), row.status);
  // The lock is checked on both sides, in the emulated drive and through the drive object, so the
  // two cannot drift apart unnoticed.
  EXPECT_EQ(security().value("locked", false), row.lockedAfter);
  EXPECT_EQ(device->isSecurityLocked(), row.lockedAfter ? 1 : 0);
}

void noChange(DeviceSecurity&) {}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceUnlock,
    testing::Values(
        UnlockRow{"RightPassword", noChange, kPassword, STATUS_SUCCESS, false},
        UnlockRow{"WrongPassword", noChange, QStringLiteral("guess"), STATUS_DRIVE_LOCKED, true},
        UnlockRow{"Frozen",
                  [](DeviceSecurity& t) { t.modifyDrive(DeviceMachine::kSecuritySata, [](sim::Json& d) {
                                            // Written straight into the emulated state while the
                                            // drive is locked, so even the right password is
                                            // answered with the frozen status.
                                            d["security"]["frozen"] = true;
                                          }); },
                  kPassword, STATUS_DRIVE_FROZEN, true},
        UnlockRow{"OutOfAttempts",
                  [](DeviceSecurity& t) {
                    // Five wrong guesses use up the counter, after which the right password is
                    // refused too.
                    for (int i = 0; i < 5; ++i) t.device->unlockAtaPassword(QStringLiteral("guess"));
                  },
                  kPassword, STATUS_PASSWORD_RETRIES_EXCEEDED, true}),
    [](const testing::TestParamInfo<UnlockRow>& info) { return std::string(info.param.name); });

TEST_F(DeviceSecurity, TheFifthWrongPasswordExhaustsTheAttempts) {
  ASSERT_EQ(device->setAtaPassword(kPassword, QString()), STATUS_SUCCESS);
  powerCycle();
  // The counter allows five attempts: the first four failures report a locked drive, and the fifth
  // brings it to 0 and changes the status.
  for (int i = 0; i < 4; ++i) ASSERT_EQ(device->unlockAtaPassword(QStringLiteral("guess")), STATUS_DRIVE_LOCKED);
  EXPECT_EQ(device->unlockAtaPassword(QStringLiteral("guess")), STATUS_PASSWORD_RETRIES_EXCEEDED);
  EXPECT_EQ(security().value("attemptsLeft", -1), 0);
}

TEST_F(DeviceSecurity, DisableNeedsTheRightPassword) {
  ASSERT_EQ(device->setAtaPassword(kPassword, QString()), STATUS_SUCCESS);
  EXPECT_NE(device->removeAtaPassword(QStringLiteral("guess")), STATUS_SUCCESS);
  EXPECT_TRUE(security().value("enabled", false));
  EXPECT_EQ(device->removeAtaPassword(kPassword), STATUS_SUCCESS);
  // The default is the opposite of what is expected, so a missing field fails the check instead of
  // passing it.
  EXPECT_FALSE(security().value("enabled", true));
  EXPECT_EQ(device->isSecurityEnabled(), 0);
}

TEST_F(DeviceSecurity, APasswordIsCutToThirtyTwoBytesForEveryCommand) {
  // 41 ASCII characters, so the first 32 characters are also the first 32 bytes. Unlocking with
  // those alone works only if the tail was dropped when the password was set.
  const QString longPassword = QStringLiteral("0123456789abcdef0123456789ABCDEF-and-more");
  ASSERT_EQ(device->setAtaPassword(longPassword, QString()), STATUS_SUCCESS);
  powerCycle();
  EXPECT_EQ(device->unlockAtaPassword(longPassword.left(32)), STATUS_SUCCESS);
}

TEST_F(DeviceSecurity, HintsReadBackWholeOrCutOnACharacterBoundary) {
  const QString e = QStringLiteral("\u00E9");  // two bytes in UTF-8
  struct Case {
    QString written;
    QString readBack;
  };
  // A hint holds at most 33 bytes. Seventeen two-byte letters need 34, and cutting at 33 would
  // split the last one, so 16 letters (32 bytes) come back.
  const Case cases[] = {
      {e.repeated(16) + QStringLiteral("a"), e.repeated(16) + QStringLiteral("a")},  // 33 bytes: kept whole
      {e.repeated(17), e.repeated(16)},                                               // 34 bytes: one letter less
      {QStringLiteral("x").repeated(60), QStringLiteral("x").repeated(33)},
      {QString(), QString()},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(device->setAtaPassword(kPassword, c.written), STATUS_SUCCESS);
    // A starting value other than empty shows that the read really writes the hint, even when the
    // stored one is empty.
    QString hint = QStringLiteral("unset");
    EXPECT_EQ(device->readPasswordHint(hint), 0) << c.written.toStdString();
    EXPECT_EQ(hint, c.readBack);
    // Removing the password lets the next case start again from a drive without one.
    ASSERT_EQ(device->removeAtaPassword(kPassword), STATUS_SUCCESS);
  }
}

TEST(AtaPasswordRecords, AStoredRecordWithoutBothMarkersIsCorrupted) {
  const auto bytes = [](const char* text) {
    // Takes the text without its terminating zero, then pads with zeros to a 512-byte record.
    std::vector<uint8_t> stored(text, text + std::strlen(text));
    stored.resize(512, 0);
    return stored;
  };
  QString hint = QStringLiteral("kept");
  // The closing marker is one letter short here; the next record has only the opening one.
  EXPECT_EQ(AtaPasswordRecords::parseHintRecord(bytes("WXYZhintWXY"), hint), AtaPasswordRecords::kHintCorrupted);
  EXPECT_EQ(AtaPasswordRecords::parseHintRecord(bytes("WXYZ"), hint), AtaPasswordRecords::kHintCorrupted);
  EXPECT_EQ(AtaPasswordRecords::parseHintRecord(bytes(""), hint), AtaPasswordRecords::kHintCorrupted);
  // A failed parse leaves the caller's hint alone.
  EXPECT_EQ(hint, QStringLiteral("kept"));
  // Two markers with nothing between them are a valid record of an empty hint, not a corrupted
  // one.
  EXPECT_EQ(AtaPasswordRecords::parseHintRecord(bytes("WXYZWXYZ"), hint), 0);
  EXPECT_TRUE(hint.isEmpty());
}

}  // namespace
