// The secure erase and the suspend-and-resume erase: each erases the drive for real, a
// frozen drive is unfrozen by the suspend-and-resume tool, the system disk is refused by
// the item itself, and an erase cut short says so and what it left behind.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "EraseFixture.h"
#include "app/ApplicationProperties.h"
#include "app/ErrorCategories.h"
#include "app/GlobalSettings.h"
#include "common/Status.h"
#include "device/DeviceImpl.h"
#include "erase/WorkItemSecureErase.h"
#include "erase/WorkItemSuspendResumeErase.h"
#include "security/SecurityInfo.h"
#include "windows.h"

using namespace qel::trestan;
using namespace qel::zazorucore;

namespace {

constexpr uint64_t kLowSector = 512;                 // before the partition, in the first half
constexpr uint64_t kHighOffset = 12 * 1048576;       // after the partition, in the second half
const std::vector<uint8_t> kZeros(4096, 0);

unsigned countAta(const std::vector<sim::Json>& entries, unsigned command) {
  unsigned n = 0;
  for (const sim::Json& e : entries)
    if (e.value("kind", "") == "ata" && std::stoul(e.value("in", std::string("00")).substr(0, 2), nullptr, 16) == command)
      ++n;
  return n;
}

constexpr unsigned kSetPassword = 0xF1;
constexpr unsigned kEraseUnit = 0xF4;

class SecureErase : public EraseFixture {};

TEST_F(SecureErase, ErasesTheDriveAndReportsInOrder) {
  const MutableDevice drive = open(kData);
  ASSERT_TRUE(drive);
  ASSERT_TRUE(writeBytes(drive, kLowSector, pattern(1)));
  ASSERT_TRUE(writeBytes(drive, kHighOffset, pattern(2)));
  ASSERT_EQ(readBytes(drive, kHighOffset, 4096), pattern(2));

  const Run r = run(new WorkItemSecureErase(drive));
  EXPECT_EQ(r.message, "Erase SSD completed successfully");
  EXPECT_EQ(r.error, noError());
  ASSERT_GE(r.events.size(), 5u);
  EXPECT_EQ(r.events[0], "start Erasing SSD");
  EXPECT_EQ(r.events[1], "progress 0");
  EXPECT_EQ(r.ending(), (std::vector<std::string>{"progress 100", "stop", "complete"}));
  EXPECT_EQ(readBytes(drive, kLowSector, 4096), kZeros);
  EXPECT_EQ(readBytes(drive, kHighOffset, 4096), kZeros);
  // The temporary password went with the erase.
  EXPECT_FALSE(driveState(kData)["security"].value("enabled", true));
}

// An NVMe drive is erased by formatting all of it with a user data erase.
TEST_F(SecureErase, ErasesAnNvmeDrive) {
  const MutableDevice drive = open(kNvme);
  ASSERT_TRUE(writeBytes(drive, kHighOffset, pattern(10)));
  const Run r = run(new WorkItemSecureErase(drive));
  EXPECT_EQ(r.error, noError()) << r.message.toStdString();
  EXPECT_EQ(readBytes(drive, kHighOffset, 4096), kZeros);
}

TEST_F(SecureErase, TheItemRefusesTheSystemDiskItself) {
  const MutableDevice drive = open(kSystem);
  ASSERT_TRUE(drive);
  ASSERT_TRUE(writeBytes(drive, kHighOffset, pattern(3)));
  clearJournal(kSystem);
  const Run r = run(new WorkItemSecureErase(drive));
  EXPECT_EQ(r.error, ErrorCondition(9, TrestanCategory()));
  EXPECT_EQ(r.message, "This drive holds the operating system or its page file and cannot be erased.");
  EXPECT_EQ(r.ending(), (std::vector<std::string>{"progress 100", "stop", "complete"}));
  EXPECT_EQ(countAta(journal(kSystem), kSetPassword), 0u);
  EXPECT_EQ(countAta(journal(kSystem), kEraseUnit), 0u);
  EXPECT_EQ(readBytes(drive, kHighOffset, 4096), pattern(3));
}

TEST_F(SecureErase, AFrozenDriveIsSentToTheBootableTool) {
  qApp->setProperty(AppProperty::BOOTABLE_PRODUCT_NAME, QStringLiteral("Erase Boot Stick"));
  const MutableDevice drive = open(kFrozen);
  ASSERT_TRUE(writeBytes(drive, kHighOffset, pattern(4)));
  const Run r = run(new WorkItemSecureErase(drive));
  EXPECT_EQ(r.error, ErrorCondition(STATUS_DRIVE_FROZEN, CorelibCategory()));
  EXPECT_TRUE(r.message.endsWith("Please use Erase Boot Stick to perform the secure erase")) << r.message.toStdString();
  EXPECT_EQ(readBytes(drive, kHighOffset, 4096), pattern(4));
}

// The drive loses power half-way through the erase: the item fails, says the drive is now
// locked by the erase's password (as it is), and a second erase finishes the job.
TEST_F(SecureErase, APowerLossDuringTheEraseReportsFailureAndTheLockedDrive) {
  const MutableDevice drive = open(kData);
  ASSERT_TRUE(writeBytes(drive, kLowSector, pattern(5)));
  ASSERT_TRUE(writeBytes(drive, kHighOffset, pattern(6)));
  arm(kData, {{"on", "ata:0xF4"}, {"action", "power-loss"}});

  const Run r = run(new WorkItemSecureErase(drive));
  EXPECT_NE(r.error.code, 0);
  EXPECT_EQ(r.error.category, &CorelibCategory());
  EXPECT_TRUE(r.message.startsWith("Erase SSD failed The drive is now locked with the password the erase had set."))
      << r.message.toStdString();
  EXPECT_EQ(r.ending(), (std::vector<std::string>{"progress 100", "stop", "complete"}));
  // What the drive holds now: half erased, password on and locked; the drive object knows.
  EXPECT_EQ(readBytes(drive, kLowSector, 4096).size(), 0u) << "a locked drive refuses reads";
  const sim::Json security = driveState(kData)["security"];
  EXPECT_TRUE(security.value("enabled", false));
  EXPECT_TRUE(security.value("locked", false));
  SecurityInfo stored;
  stored.setFromWord(drive->ataSecurityStatus());
  EXPECT_TRUE(stored.isLocked());

  const Run again = run(new WorkItemSecureErase(drive));
  EXPECT_EQ(again.error, noError()) << again.message.toStdString();
  EXPECT_EQ(readBytes(drive, kLowSector, 4096), kZeros);
  EXPECT_EQ(readBytes(drive, kHighOffset, 4096), kZeros);
  EXPECT_FALSE(driveState(kData)["security"].value("enabled", true));
}

TEST_F(SecureErase, ACommandFailureIsAFailure) {
  const MutableDevice drive = open(kData);
  ASSERT_TRUE(writeBytes(drive, kHighOffset, pattern(7)));
  arm(kData, {{"on", "ata:0xF4"}, {"action", "ata-error"}, {"status", 0x51}, {"error", 0x04}});
  const Run r = run(new WorkItemSecureErase(drive));
  EXPECT_EQ(r.error, ErrorCondition(STATUS_ATA_ERROR, CorelibCategory()));
  // The drive's own answer to the erase command, not only that something failed.
  EXPECT_TRUE(r.message.endsWith("(ATA error 04h on command F4h: the drive refused the command)"))
      << r.message.toStdString();
  EXPECT_EQ(readBytes(drive, kHighOffset, 4096), pattern(7));
  // The temporary password was taken off again: the drive is as it was.
  EXPECT_FALSE(driveState(kData)["security"].value("enabled", true));
}

// A refused temporary password is only logged: the erase is still sent, and its own answer
// is the one the user reads. Nothing is taken off that was never set.
TEST_F(SecureErase, ARefusedTemporaryPasswordLeavesTheAnswerToTheErase) {
  const MutableDevice drive = open(kData);
  ASSERT_TRUE(writeBytes(drive, kHighOffset, pattern(9)));
  arm(kData, {{"on", "ata:0xF1"}, {"action", "ata-error"}, {"status", 0x51}, {"error", 0x04}});
  const Run r = run(new WorkItemSecureErase(drive));
  EXPECT_EQ(r.error, ErrorCondition(STATUS_ATA_ERROR, CorelibCategory()));
  EXPECT_TRUE(r.message.endsWith("(ATA error 04h on command F4h: the drive refused the command)"))
      << r.message.toStdString();
  const std::vector<sim::Json> sent = journal(kData);
  EXPECT_EQ(countAta(sent, kEraseUnit), 1u);
  EXPECT_EQ(countAta(sent, 0xF6), 0u) << "no DISABLE PASSWORD for a password that was never set";
  EXPECT_EQ(readBytes(drive, kHighOffset, 4096), pattern(9));
  EXPECT_FALSE(driveState(kData)["security"].value("enabled", false));
}

TEST_F(SecureErase, AVolumeThatWillNotLockStopsTheErase) {
  const MutableDevice drive = open(kData);
  ASSERT_TRUE(writeBytes(drive, kHighOffset, pattern(8)));
  sim::Machine::Current().Modify([](sim::Json& m) {
    m["volumes"][1]["faults"] = sim::Json::array({{{"on", "lock"}, {"error", 5}}});
  });
  const Run r = run(new WorkItemSecureErase(drive));
  EXPECT_EQ(r.error, ErrorCondition(STATUS_UNMOUNT_LOCK_FAILED, CorelibCategory()));
  EXPECT_EQ(r.message, "Failed to lock volume, please close open files and retry.");
  EXPECT_EQ(readBytes(drive, kHighOffset, 4096), pattern(8));
}

class SuspendResumeErase : public EraseFixture {};

TEST_F(SuspendResumeErase, TheToolUnfreezesTheDriveWhichIsThenErased) {
  EXPECT_FALSE(isSuspendResumeToolPresent());
  installSuspendTool();
  EXPECT_TRUE(isSuspendResumeToolPresent());
  EXPECT_EQ(suspendResumeToolPath(), "C:\\Windows\\system32\\qel_suspend_resume.exe");

  const MutableDevice drive = open(kFrozen);
  ASSERT_TRUE(writeBytes(drive, kHighOffset, pattern(9)));
  ASSERT_TRUE(driveState(kFrozen)["security"].value("frozen", false));
  const Run r = run(new WorkItemSuspendResumeErase(drive));
  EXPECT_EQ(r.message, "Erase SSD completed successfully");
  EXPECT_EQ(r.error, noError());
  EXPECT_EQ(resumes(kFrozen), 1);
  EXPECT_EQ(readBytes(drive, kHighOffset, 4096), kZeros);
  // Completion comes before the progress ends in this item.
  ASSERT_GE(r.events.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(r.events.end() - 3, r.events.end()),
            (std::vector<std::string>{"complete", "progress 100", "stop"}));
}

// Exit codes of the tool, and a tool that is not there: the drive is never touched.
TEST_F(SuspendResumeErase, AToolThatFailsLeavesTheDriveAlone) {
  const struct {
    bool installed;
    uint32_t exitCode;
    int error;
  } cases[] = {{false, 0, 42}, {true, 1602, 35}, {true, 0x80042574u, 42}, {true, 5, 42}};
  bool installed = false;
  for (const auto& c : cases) {
    if (c.installed && !installed) installSuspendTool();
    installed = installed || c.installed;
    sim::Machine::Current().Modify([&](sim::Json& m) {
      m["programs"]["qel_suspend_resume"]["failures"] =
          sim::Json::array({{{"exitCode", c.exitCode}, {"output", "made to fail\n"}, {"count", 1}}});
    });
    const MutableDevice drive = open(kData);
    clearJournal(kData);
    const Run r = run(new WorkItemSuspendResumeErase(drive));
    EXPECT_EQ(r.error, ErrorCondition(c.error, TrestanCategory())) << c.exitCode;
    EXPECT_EQ(r.message, QStringLiteral("Suspend resume script failed ")) << c.exitCode;
    EXPECT_EQ(countAta(journal(kData), kEraseUnit), 0u);
    EXPECT_EQ(resumes(kData), 0);
  }
}

TEST_F(SuspendResumeErase, TheToolsPresenceNeverSkipsTheSystemDiskCheck) {
  installSuspendTool();
  const MutableDevice drive = open(kSystem);
  clearJournal(kSystem);
  const Run r = run(new WorkItemSuspendResumeErase(drive));
  EXPECT_EQ(r.error, ErrorCondition(9, TrestanCategory()));
  EXPECT_EQ(resumes(kSystem), 0) << "the computer was not suspended";
  EXPECT_EQ(countAta(journal(kSystem), kEraseUnit), 0u);
}

TEST_F(SuspendResumeErase, AHungToolIsEndedAtTheTimeLimit) {
  installSuspendTool();
  sim::Machine::Current().Modify([](sim::Json& m) { m["programs"]["qel_suspend_resume"]["hang"] = true; });
  auto* item = new WorkItemSuspendResumeErase(open(kFrozen));
  item->setToolTimeLimit(std::chrono::milliseconds(300));
  const Run r = run(item);
  EXPECT_EQ(r.error, ErrorCondition(ERROR_TIMEOUT, Win32Category()));
  EXPECT_EQ(r.message, "Suspend resume script failed ");
  EXPECT_TRUE(driveState(kFrozen)["security"].value("frozen", false));
}

}  // namespace
