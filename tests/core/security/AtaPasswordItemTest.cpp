// The ATA password work item through the drive object, against the emulated drive's own
// security state machine: what the item reports is what the drive holds.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>

#include "HangGuard.h"
#include "ContextTranslator.h"
#include "DrivePower.h"
#include "TrestanCore.h"
#include "device/DeviceImpl.h"
#include "device/DeviceMachine.h"
#include "security/SecurityInfo.h"
#include "security/WorkItemPassword.h"

using namespace qel::trestan;

namespace {

const QString kPassword = QStringLiteral("Zidu2024");
const QString kHint = QStringLiteral("the blue notebook");
// A portable SATA drive of the maker: its password is ATA security.
constexpr DeviceMachine::Drive kPortableSata{"sata-qj355", "SIMF0107"};

struct Answer {
  int words = 0;  // SecurityData signals
  SecurityInfo state;
  QString hint;
  QStringList errors;  // SecurityError messages
};

class AtaPasswordItem : public DeviceMachine {
 protected:
  void SetUp() override {
    DeviceMachine::SetUp();
    // Every case starts from a drive without a password; the machine's drive may carry one.
    modifyDrive(kPortableSata, [](sim::Json& d) {
      for (const char* key : {"enabled", "locked", "level", "user"}) d["security"].erase(key);
    });
    device = open(kPortableSata);
    ASSERT_FALSE(device.isNull());
  }

 public:
  Answer run(bool modify, const QString& password, const QString& hint, bool remove, MutableDevice on = {}) {
    WorkItemPassword item(on.isNull() ? device : on, modify, password, hint, remove);
    QSignalSpy data(&item, &WorkItemPassword::SecurityData);
    QSignalSpy errors(&item, &WorkItemPassword::SecurityError);
    item.run();
    Answer answer;
    answer.words = data.size();
    if (!data.isEmpty()) {
      answer.state.setFromWord(data[0][0].value<ushort>());
      answer.hint = data[0][1].toString();
    }
    for (const auto& e : errors) answer.errors << e[0].toString();
    return answer;
  }
  Answer query() { return run(false, QString(), QString(), false); }
  Answer unlock(const QString& password) { return run(false, password, QString(), false); }
  Answer set(const QString& password, const QString& hint) { return run(true, password, hint, false); }
  Answer remove(const QString& password) { return run(true, password, QString(), true); }
  void powerCycle() { ASSERT_TRUE(sim::PowerCycleDrive(sim::Machine::Current(), kPortableSata.id)); }
  void freeze() { modifyDrive(kPortableSata, [](sim::Json& d) { d["security"]["frozen"] = true; }); }
  void setLocked() {
    ASSERT_EQ(set(kPassword, kHint).errors, QStringList());
    powerCycle();
  }

  MutableDevice device;
};

struct Row {
  const char* name;
  std::function<void(AtaPasswordItem&)> arrange;
  std::function<Answer(AtaPasswordItem&)> act;
  bool enabled, locked, frozen, countExpired;
  const char* error;  // part of the one error message, or null for none
  QString hint;
};

class AtaPasswordStates : public AtaPasswordItem, public testing::WithParamInterface<Row> {};

TEST_P(AtaPasswordStates, ReportsTheStateTheDriveHolds) {
  const Row& row = GetParam();
  row.arrange(*this);
  const Answer answer = row.act(*this);
  ASSERT_EQ(answer.words, 1);
  EXPECT_TRUE(answer.state.isSupported());
  EXPECT_EQ(answer.state.isEnabled(), row.enabled);
  EXPECT_EQ(answer.state.isLocked(), row.locked);
  EXPECT_EQ(answer.state.isFrozen(), row.frozen);
  EXPECT_EQ(answer.state.isCountExpired(), row.countExpired);
  if (row.error) {
    ASSERT_EQ(answer.errors.size(), 1);
    EXPECT_TRUE(answer.errors[0].contains(QLatin1String(row.error))) << answer.errors[0].toStdString();
  } else {
    EXPECT_EQ(answer.errors, QStringList());
  }
  EXPECT_EQ(answer.hint, row.hint);
}

void nothing(AtaPasswordItem&) {}
void setLocked(AtaPasswordItem& t) { t.setLocked(); }
void setUnlocked(AtaPasswordItem& t) { ASSERT_EQ(t.set(kPassword, kHint).errors, QStringList()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, AtaPasswordStates,
    testing::Values(
        Row{"Set", nothing, [](AtaPasswordItem& t) { return t.set(kPassword, kHint); }, true, false, false, false,
            nullptr, QString()},
        Row{"StateAndHint", setUnlocked, [](AtaPasswordItem& t) { return t.query(); }, true, false, false, false,
            nullptr, kHint},
        Row{"LockedAtPowerOn", setLocked, [](AtaPasswordItem& t) { return t.query(); }, true, true, false, false,
            nullptr, kHint},
        Row{"Unlock", setLocked, [](AtaPasswordItem& t) { return t.unlock(kPassword); }, true, false, false, false,
            nullptr, QString()},
        Row{"UnlockWithAWrongPassword", setLocked, [](AtaPasswordItem& t) { return t.unlock(QStringLiteral("guess123")); },
            true, true, false, false, "not correct", QString()},
        Row{"Disable", setUnlocked, [](AtaPasswordItem& t) { return t.remove(kPassword); }, false, false, false,
            false, nullptr, QString()},
        Row{"DisableWithAWrongPassword", setUnlocked,
            [](AtaPasswordItem& t) { return t.remove(QStringLiteral("guess123")); }, true, false, false, false,
            "did not remove", kHint},
        Row{"FrozenStateIsShown", [](AtaPasswordItem& t) { t.freeze(); }, [](AtaPasswordItem& t) { return t.query(); },
            false, false, true, false, nullptr, QStringLiteral("Hint corrupted")},
        Row{"SetOnAFrozenDrive", [](AtaPasswordItem& t) { t.freeze(); },
            [](AtaPasswordItem& t) { return t.set(kPassword, kHint); }, false, false, true, false, "frozen",
            QString()},
        Row{"DisableOnAFrozenDrive",
            [](AtaPasswordItem& t) {
              setUnlocked(t);
              t.freeze();
            },
            [](AtaPasswordItem& t) { return t.remove(kPassword); }, true, false, true, false, "frozen", kHint},
        Row{"LockedOut",
            [](AtaPasswordItem& t) {
              t.setLocked();
              for (int i = 0; i < 5; ++i) t.unlock(QStringLiteral("guess123"));
            },
            [](AtaPasswordItem& t) { return t.unlock(kPassword); }, true, true, false, true, "Too many wrong passwords",
            QString()}),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// Through the core: a set, then the query, reach the item; the words come back as the core's
// updateSecurityData, a refused unlock also as its securityError.
TEST_F(AtaPasswordItem, TheCoreRoutesSetQueryAndUnlock) {
  TrestanCore core(nullptr);
  // The page's drive is asked about as it is, whether the core lists it or not.
  QSignalSpy words(&core, &TrestanCore::updateSecurityData);
  QSignalSpy errors(&core, &TrestanCore::securityError);
  core.setPassword(Device(device), kPassword, kHint, false);
  ASSERT_TRUE(words.wait(testing_support::hangGuardMs()));
  SecurityInfo state;
  state.setFromWord(words.last()[0].value<ushort>());
  EXPECT_TRUE(state.isEnabled());
  EXPECT_FALSE(state.isLocked());
  powerCycle();
  core.requestSecurityData(Device(device));
  ASSERT_TRUE(words.wait(testing_support::hangGuardMs()));
  state.setFromWord(words.last()[0].value<ushort>());
  EXPECT_TRUE(state.isLocked());
  EXPECT_EQ(words.last()[1].toString(), kHint);
  core.setPassword(Device(device), QStringLiteral("NotThePassword"), QString(), true);
  ASSERT_TRUE(errors.wait(testing_support::hangGuardMs()));
  EXPECT_EQ(errors.last()[2].value<Device>()->serialNumber(), device->serialNumber());
}

// The removal through the core: asked as a check it only unlocks with the password and the
// drive keeps it; asked for real it removes it.
TEST_F(AtaPasswordItem, TheCoreRemovesThePasswordOnlyWhenNotAskedToCheck) {
  setUnlocked(*this);
  TrestanCore core(nullptr);
  QSignalSpy words(&core, &TrestanCore::updateSecurityData);
  SecurityInfo state;
  core.removeUserPassword(Device(device), kPassword, true);
  ASSERT_TRUE(words.wait(testing_support::hangGuardMs()));
  state.setFromWord(words.last()[0].value<ushort>());
  EXPECT_TRUE(state.isEnabled()) << "a check removes nothing";
  EXPECT_TRUE(query().state.isEnabled());
  core.removeUserPassword(Device(device), kPassword, false);
  ASSERT_TRUE(words.wait(testing_support::hangGuardMs()));
  state.setFromWord(words.last()[0].value<ushort>());
  EXPECT_FALSE(state.isEnabled());
  EXPECT_FALSE(query().state.isEnabled());
}

TEST_F(AtaPasswordItem, TheFifthWrongPasswordIsReportedAsTheLockOut) {
  setLocked();
  for (int i = 0; i < 4; ++i) {
    const Answer answer = unlock(QStringLiteral("guess123"));
    ASSERT_FALSE(answer.state.isCountExpired());
    ASSERT_EQ(answer.errors.size(), 1);
    EXPECT_TRUE(answer.errors[0].contains(QLatin1String("not correct")));
  }
  const Answer fifth = unlock(QStringLiteral("guess123"));
  EXPECT_TRUE(fifth.state.isCountExpired());
  ASSERT_EQ(fifth.errors.size(), 1);
  EXPECT_TRUE(fifth.errors[0].contains(QLatin1String("Too many wrong passwords")));
  // After a power cycle the drive counts again.
  powerCycle();
  EXPECT_EQ(unlock(kPassword).errors, QStringList());
}

// A drive with only the NVMe-password flag is a portable drive too and is served as one;
// its bridge carries no ATA security, so every request ends in the state it cannot read,
// never in a word made of a failure code.
TEST_F(AtaPasswordItem, ADriveWithOnlyAnNvmePasswordIsServedAsAPortable) {
  const MutableDevice nvme = open(kUsbNvme);
  ASSERT_FALSE(nvme.isNull());
  ASSERT_TRUE(WorkItemPassword::hasNvmePassword(*nvme));
  ASSERT_FALSE(WorkItemPassword::hasAtaPassword(*nvme));
  for (bool modify : {false, true}) {
    SCOPED_TRACE(modify ? "set" : "query");
    const Answer answer = run(modify, modify ? kPassword : QString(), kHint, false, nvme);
    EXPECT_EQ(answer.words, 0);
    ASSERT_EQ(answer.errors.size(), 1);
    EXPECT_TRUE(answer.errors[0].contains(QLatin1String("could not be read"))) << answer.errors[0].toStdString();
  }

  // A drive with neither flag is not answered at all.
  const MutableDevice fixed = open(kSecuritySata);
  ASSERT_FALSE(fixed.isNull());
  clearJournal(kSecuritySata);
  const Answer none = run(true, kPassword, kHint, false, fixed);
  EXPECT_EQ(none.words, 0);
  EXPECT_EQ(none.errors, QStringList());
  EXPECT_TRUE(journal(kSecuritySata).empty());
}

TEST_F(AtaPasswordItem, AStateThatCannotBeReadIsAnErrorNotAWord) {
  unplug(kPortableSata);
  const Answer answer = unlock(kPassword);
  EXPECT_EQ(answer.words, 0);
  ASSERT_EQ(answer.errors.size(), 1);
  EXPECT_TRUE(answer.errors[0].contains(QLatin1String("could not be read")));
}

TEST_F(AtaPasswordItem, TextsAreTranslatedUnderItsContext) {
  ContextTranslator translator;
  EXPECT_EQ(query().hint, "[WorkItemPassword] Hint corrupted");  // no hint was ever stored
  freeze();
  const Answer answer = set(kPassword, kHint);
  ASSERT_EQ(answer.errors.size(), 1);
  EXPECT_TRUE(answer.errors[0].startsWith("[WorkItemPassword] The drive's security is frozen"));
}

}  // namespace
