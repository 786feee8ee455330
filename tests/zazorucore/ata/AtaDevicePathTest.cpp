// ATA commands on the disk paths of SATA drives, against the emulated drives.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "AtaSecurity.h"
#include "MachinePaths.h"
#include "common/Status.h"
#include "TestMachine.h"
#include "WrapperTestSupport.h"

using testing_support::LogCapture;
using namespace qel::zazorucore;
using machine_paths::DiskPath;

namespace {

// The ATA commands the drive was sent, as journal entries.
std::vector<sim::Json> AtaCommands(const std::string& drive, uint8_t command) {
  // Two hex digits and the terminator: command 0x2F becomes "2f".
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02x", command);
  std::vector<sim::Json> out;
  // The journal's "in" text starts with the command register, so a match at position 0 picks the
  // opcode and ignores the same digits in a later register. Lower-casing keeps the comparison
  // independent of how the journal writes its hex.
  for (const sim::Json& e : sim::Journal::Read(sim::Machine::Current(), drive))
    if (e.value("kind", "") == "ata" && sim::ToLower(e.value("in", "")).rfind(hex, 0) == 0) out.push_back(e);
  return out;
}

// One 512-byte block, which matches the size of the fixture's data_ buffer.
AtaTaskFile ReadLogExt() {
  AtaTaskFile t;
  t.command = 0x2F;
  t.countLow = 1;
  t.lba0 = 0x00;  // the log directory
  t.extended = 1;
  t.protocol = PioDataIn;
  return t;
}

// machine_ is declared before path_ because members are built in declaration order and the disk
// path is looked up on the simulated machine. The captured log is shared between tests, so it is
// emptied here.
class AtaDevicePathTest : public testing::Test {
 protected:
  AtaDevicePathTest() : machine_("transports"), path_(DiskPath("ATA", "sata-ahci")) { LogCapture::Clear(); }
  testing_support::TestMachine machine_;
  std::shared_ptr<DevicePath> path_;
  uint8_t data_[512] = {};
};

// Three armed faults fail three attempts, which is where the path gives up and returns the error.
// Comparing the journaled registers shows that a retry starts from the caller's values and not
// from what the failed attempt left behind.
TEST_F(AtaDevicePathTest, AnAbortedCommandIsSentAgainWithTheCallersRegisters) {
  wrapper_test::AddFault("sata0", {{"on", "ata:0x2F"}, {"action", "ata-error"}, {"count", 3}});
  AtaTaskFile task = ReadLogExt();
  EXPECT_EQ(path_->DoAtaCommand(task, true, data_, sizeof data_, 10, LogCapture::Log), STATUS_ATA_ERROR);
  auto sent = AtaCommands("sata0", 0x2F);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[1]["in"], sent[0]["in"]);
  EXPECT_EQ(sent[2]["in"], sent[0]["in"]);
  EXPECT_TRUE(LogCapture::Logged("[cmd:2F feat:00] retry#3 (status:-19)"));

  // Aborted twice, then done: the third attempt succeeds and the retries are logged.
  LogCapture::Clear();
  wrapper_test::AddFault("sata0", {{"on", "ata:0x2F"}, {"action", "ata-error"}, {"count", 2}});
  // The task is passed by reference and may carry registers back from the failed call, so the
  // second round starts from a new one.
  task = ReadLogExt();
  EXPECT_EQ(path_->DoAtaCommand(task, true, data_, sizeof data_, 10, LogCapture::Log), STATUS_SUCCESS);
  // The journal was not cleared: three sends from the first round and three from this one.
  EXPECT_EQ(AtaCommands("sata0", 0x2F).size(), 6u);
  EXPECT_TRUE(LogCapture::Logged("retry#2 (status:0)"));
}

// Three faults are armed although one send is expected. A path that retried would meet the next
// fault and leave a second journal entry, which the count of 1 would reveal.
TEST_F(AtaDevicePathTest, AFirmwareDownloadIsNotSentTwice) {
  wrapper_test::AddFault("sata0", {{"on", "ata:0x92:0x07"}, {"action", "ata-error"}, {"count", 3}});
  AtaTaskFile task;
  task.command = 0x92;
  // The fault above is keyed on command and feature together, so this value must stay 0x07 for it
  // to fire.
  task.featuresLow = 0x07;
  task.countLow = 1;
  task.protocol = PioDataOut;
  EXPECT_EQ(path_->DoAtaCommand(task, false, data_, sizeof data_, 10, LogCapture::Log), STATUS_ATA_ERROR);
  EXPECT_EQ(AtaCommands("sata0", 0x92).size(), 1u);
  EXPECT_TRUE(LogCapture::Logged("retry#0 (status:-19)"));
}

// A security command with a password block (the password at bytes 2..33).
AtaTaskFile SecurityCommand(uint8_t command, uint8_t (&block)[512], const char* password) {
  // The parameter is a reference to an array, so sizeof gives 512 and not the size of a pointer.
  // Clearing first removes the previous password and leaves the control word at bytes 0 and 1
  // zero. The password must fit its 32-byte field; its length is not checked here.
  std::memset(block, 0, sizeof block);
  std::memcpy(block + 2, password, std::strlen(password));
  AtaTaskFile t;
  t.command = command;
  t.countLow = 1;
  t.protocol = PioDataOut;
  return t;
}

// Reads the counter from the simulated machine's state, not through a drive command, so looking at
// it adds no journal entry. A drive without the field counts as having 5 attempts.
int AttemptsLeft() {
  return sim::Machine::Current().Read(
      [](const sim::Json& m) { return m["drives"]["sata0"]["security"].value("attemptsLeft", 5); });
}

// An automatic retry of a password command would use up the drive's limited attempts, so each of
// these commands must reach the drive once even though it fails. The order matters: a wrong
// unlock, the right unlock, then the commands that need an unlocked drive.
TEST_F(AtaDevicePathTest, AWrongPasswordCostsOneAttemptPerTry) {
  sim::Machine::Current().Modify([](sim::Json& m) {
    const std::string id = "sata0";
    sim::AtaSecurity security(m["drives"][id], id);
    std::array<uint8_t, 32> password{};
    std::memcpy(password.data(), "right", 5);
    security.SetUserPassword(password, false);
    security.PowerCycle();  // locked now
  });
  // Expects a command not sent before in this test, because the journal count covers the whole
  // test and must be 1.
  auto tryWrong = [&](uint8_t command) {
    const int before = AttemptsLeft();
    AtaTaskFile task = SecurityCommand(command, data_, "wrong");
    EXPECT_EQ(path_->DoAtaCommand(task, false, data_, sizeof data_, 10, SilentLog), STATUS_ATA_ERROR);
    EXPECT_EQ(AtaCommands("sata0", command).size(), 1u) << int(command);
    EXPECT_GE(AttemptsLeft(), before - 1) << int(command);  // at most the one try
  };
  const int atStart = AttemptsLeft();
  tryWrong(0xF2);  // SECURITY UNLOCK
  // For the unlock the counter must drop by exactly one; the helper alone would also accept no
  // drop.
  EXPECT_EQ(AttemptsLeft(), atStart - 1);
  AtaTaskFile unlock = SecurityCommand(0xF2, data_, "right");
  // The drive must be unlocked from here on, or the later commands would be refused for the lock
  // and not for the password.
  ASSERT_EQ(path_->DoAtaCommand(unlock, false, data_, sizeof data_, 10, SilentLog), STATUS_SUCCESS);
  tryWrong(0xF6);  // SECURITY DISABLE PASSWORD
  // ERASE UNIT goes out once, right after its ERASE PREPARE, through one handle.
  auto handle = Platform::Open(path_.get(), SilentLog);
  ASSERT_TRUE(handle);
  // The on-handle call takes the Windows handle type, while Open returns the base class.
  auto& h = static_cast<WindowsHandleT&>(*handle);
  AtaTaskFile prepare;
  prepare.command = 0xF3;
  ASSERT_EQ(Platform::DoAtaCommandOnHandle(h, prepare, false, nullptr, 0, 10, SilentLog), STATUS_SUCCESS);
  // Read after the prepare command, so the difference belongs to the erase alone.
  const int before = AttemptsLeft();
  AtaTaskFile erase = SecurityCommand(0xF4, data_, "wrong");
  EXPECT_EQ(Platform::DoAtaCommandOnHandle(h, erase, false, data_, sizeof data_, 10, SilentLog), STATUS_ATA_ERROR);
  EXPECT_EQ(AtaCommands("sata0", 0xF4).size(), 1u);
  EXPECT_GE(AttemptsLeft(), before - 1);
}

// Feature 0xD0 is expected on ATA pass-through, while 0xE0 and 0xC3 are expected on the 16-byte
// SAT form first. The last row makes that form fail and expects the command to arrive by ATA
// pass-through instead.
TEST_F(AtaDevicePathTest, SmartSubcommandsThatDriversRefuseGoThroughSat16First) {
  struct Case {
    uint8_t feature;
    bool satFails;
    const char* via;
  } cases[] = {{0xD0, false, "ata-pt"}, {0xE0, false, "sat16"}, {0xC3, false, "sat16"}, {0xE0, true, "ata-pt"}};
  for (const Case& c : cases) {
    // The rows share one machine, so without this the first journal entry could come from an
    // earlier row.
    sim::Journal::Clear(sim::Machine::Current(), "sata0");
    // The fault has no count and the machine lives on, so the row that arms it stands last; rows
    // placed after it could meet the fault as well.
    if (c.satFails)
      wrapper_test::AddFault("sata0", {{"on", "scsi:0x85"}, {"action", "check-condition"}, {"senseKey", 5}, {"asc", 0x20}});
    AtaTaskFile task;
    task.command = 0xB0;
    task.featuresLow = c.feature;
    // SMART commands must carry the signature 4Fh and C2h in these registers, or the drive rejects
    // them.
    task.lba1 = 0x4F;
    task.lba2 = 0xC2;
    // 0xD0 and 0xE0 read one block; 0xC3 moves no data and so gets count 0, a null buffer and
    // length 0.
    task.countLow = c.feature == 0xD0 || c.feature == 0xE0 ? 1 : 0;
    task.protocol = task.countLow ? PioDataIn : NonData;
    // The status is ignored on purpose, since the drive may refuse a subcommand and the row is
    // about the route alone.
    path_->DoAtaCommand(task, true, task.countLow ? data_ : nullptr, task.countLow ? sizeof data_ : 0, 10, SilentLog);
    // The first transport the command took (a drive that aborts it sees it twice).
    auto sent = AtaCommands("sata0", 0xB0);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front().value("via", ""), c.via) << std::hex << int(c.feature);
  }
}

// The same IDENTIFY is sent twice on one path object, before and after the node's driver service
// is renamed. The command still succeeds under the second driver, but the status register stays 0
// because the registers are not requested.
TEST(SatDevicePathTest, OnAMegaRaidDriverTheRegistersAreNotAskedFor) {
  testing_support::TestMachine tm("transports");
  auto path = DiskPath("ATA_SCSI", "usb-p2-disk");
  uint8_t data[512];
  AtaTaskFile task;
  task.command = 0xEC;
  task.countLow = 1;
  task.protocol = PioDataIn;
  ASSERT_EQ(path->DoAtaCommand(task, true, data, sizeof data, 10, SilentLog), STATUS_SUCCESS);
  EXPECT_NE(task.status, 0);  // the drive's status came back with the sense data
  machine_paths::SetNodeField("usb-p2", "service", "megasas35");
  LogCapture::Clear();
  // A new task, since the first one already holds a nonzero status that would hide whether this
  // call wrote any.
  AtaTaskFile again;
  again.command = 0xEC;
  again.countLow = 1;
  again.protocol = PioDataIn;
  ASSERT_EQ(path->DoAtaCommand(again, true, data, sizeof data, 10, LogCapture::Log), STATUS_SUCCESS);
  EXPECT_EQ(again.status, 0);
  EXPECT_TRUE(LogCapture::Logged("LSI megaraid detected"));
}

}  // namespace
