// The security lifecycle of every SATA controller family against the emulated drive,
// across power cycles: what each operation answers must be what the drive then is.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "LogCapture.h"
#include "Journal.h"
#include "ata/SataFamilies.h"
#include "common/Status.h"
#include "TestMachine.h"

namespace {

using namespace qel::zazorucore;
using sata_families::Family;
using testing_support::LogCapture;
using testing_support::TestMachine;

constexpr const char* kPassword = "Secret-1";

// Reads the drive's entry afresh on each call, so the helpers below show its state at that moment.
// A drive with no security section gives an empty object and so counts as disabled, unlocked and
// with five attempts left.
sim::Json Security(const Family& f) { return sata_families::DriveEntry(f.drive).value("security", sim::Json::object()); }

bool Enabled(const Family& f) { return Security(f).value("enabled", false); }
// The locked flag counts only while a password is enabled, so a flag left over on a drive without
// one does not read as locked.
bool Locked(const Family& f) { return Enabled(f) && Security(f).value("locked", false); }
int AttemptsLeft(const Family& f) { return Security(f).value("attemptsLeft", 5); }
// The digest of the master password, or "" while it is the factory's.
std::string MasterDigest(const Family& f) { return Security(f).value("master", std::string()); }

// The drive's contents as a file in the test machine's folder, for example "zq755.img". Reading
// and writing it directly sends no command, so it works on a locked drive too.
std::filesystem::path ImageOf(const TestMachine& tm, const Family& f) {
  return tm.folder() / (std::string(f.drive) + ".img");
}

void WriteMarker(const std::filesystem::path& image) {
  // Opening for both reading and writing fails on a missing file, and a mode that creates it would
  // also empty an existing one. So the file is first made with a single byte, and the write at
  // 4096 then extends it.
  if (!std::filesystem::exists(image)) std::ofstream(image, std::ios::binary).put(0);
  std::fstream file(image, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(4096);
  file.write("user data", 9);
}

bool MarkerPresent(const std::filesystem::path& image) {
  std::ifstream file(image, std::ios::binary);
  // Starts as zeros, so an image that is missing, or too short to reach the marker after an erase,
  // compares as unequal and counts as erased.
  char text[9] = {};
  file.seekg(4096);
  file.read(text, sizeof text);
  return std::memcmp(text, "user data", 9) == 0;
}

std::string HintText(const std::vector<uint8_t>& sector) {
  // The length is bounded by the sector's size, so a hint that fills the sector without a
  // terminating zero is not read past its end.
  return std::string(reinterpret_cast<const char*>(sector.data()), strnlen(reinterpret_cast<const char*>(sector.data()), sector.size()));
}

class SataSecurity : public ::testing::TestWithParam<Family> {};

TEST_P(SataSecurity, LifecycleAnswersMatchTheDrive) {
  TestMachine tm("sata-families");
  const Family& f = GetParam();
  // One device object serves the whole test. Its answers after each power cycle must therefore
  // follow the drive's present state, not what held when the object was built.
  auto device = sata_families::MakeDevice(f);
  const std::string master = MasterDigest(f);

  // Set with a hint: the password is set whether or not the family can keep the hint.
  ASSERT_EQ(device->SetPassword(kPassword, "blue door", SilentLog), STATUS_SUCCESS);
  EXPECT_TRUE(Enabled(f));
  EXPECT_EQ(device->IsSecurityEnabled(SilentLog), 1);
  // This level is what later keeps the master password from unlocking the drive, as the master
  // erase test expects.
  EXPECT_EQ(Security(f).value("level", ""), "maximum");
  std::vector<uint8_t> hint;
  if (f.generalLogs) {
    ASSERT_EQ(device->ReadHint(&hint, SilentLog), STATUS_SUCCESS);
    EXPECT_EQ(HintText(hint), "blue door");
  } else {
    EXPECT_EQ(device->ReadHint(&hint, SilentLog), STATUS_OPERATION_NOT_SUPPORTED);
  }

  // Setting a password does not lock the drive at once; the lock takes hold at the next power-on.
  sata_families::PowerCycle(f.drive);
  EXPECT_EQ(device->IsSecurityLocked(SilentLog), 1);
  EXPECT_TRUE(Locked(f));

  // The second argument is the identifier, 0 for the user password and 1 for the master, and the
  // third asks for protection to be removed after unlocking. One wrong try takes the counter from
  // 5 to 4.
  EXPECT_EQ(device->SecureUnlock("wrong", 0, false, SilentLog), STATUS_DRIVE_LOCKED);
  EXPECT_TRUE(Locked(f));
  EXPECT_EQ(AttemptsLeft(f), 4);

  // The right password unlocks and, asked to, takes protection off with the same
  // identifier it unlocked with.
  EXPECT_EQ(device->SecureUnlock(kPassword, 0, true, SilentLog), STATUS_SUCCESS);
  EXPECT_FALSE(Locked(f));
  EXPECT_FALSE(Enabled(f));
  EXPECT_EQ(device->IsSecurityEnabled(SilentLog), 0);

  WriteMarker(ImageOf(tm, f));
  // Without a password given, the erase sets a temporary one of its own, since the drive must have
  // one before it can be erased. The checks below make sure that it is gone again and the master
  // digest is as before.
  EXPECT_EQ(device->SecureErase(nullptr, nullptr, SilentLog), STATUS_SUCCESS);
  EXPECT_FALSE(MarkerPresent(ImageOf(tm, f)));
  EXPECT_FALSE(Enabled(f));
  EXPECT_EQ(MasterDigest(f), master) << "the erase must leave the master password alone";

  // A temporary password left behind would show only now, as a drive that comes up locked.
  sata_families::PowerCycle(f.drive);
  EXPECT_EQ(device->IsSecurityLocked(SilentLog), 0);
  EXPECT_EQ(device->IsSecurityEnabled(SilentLog), 0);
}

TEST_P(SataSecurity, FailedEraseLeavesNoPasswordBehind) {
  TestMachine tm("sata-families");
  const Family& f = GetParam();
  auto device = sata_families::MakeDevice(f);
  const std::string master = MasterDigest(f);
  WriteMarker(ImageOf(tm, f));
  sata_families::ModifyDrive(f.drive, [](sim::Json& d) {
    // The fault hits the erase command itself, after the temporary password has been set. The
    // device then has to take that password off again, or the drive would lock its owner out with
    // a password nobody chose.
    d["faults"] = sim::Json::parse(R"([{"on": "ata:0xF4", "action": "ata-error"}])");
  });

  EXPECT_NE(device->SecureErase(nullptr, nullptr, SilentLog), STATUS_SUCCESS);
  EXPECT_TRUE(MarkerPresent(ImageOf(tm, f)));
  EXPECT_FALSE(Enabled(f));
  EXPECT_EQ(MasterDigest(f), master);
  sata_families::PowerCycle(f.drive);
  EXPECT_FALSE(Locked(f)) << "a drive the erase failed on must not lock at the next power-on";
}

TEST_P(SataSecurity, AttemptCounterIsReportedAndResetByPowerCycle) {
  TestMachine tm("sata-families");
  const Family& f = GetParam();
  auto device = sata_families::MakeDevice(f);
  ASSERT_EQ(device->SetPassword(kPassword, nullptr, SilentLog), STATUS_SUCCESS);
  sata_families::PowerCycle(f.drive);

  // Tries one to four take the counter from 5 to 1 and are answered as a plain refusal. The fifth
  // takes it to 0 and is answered differently, so a caller can tell the user to power cycle.
  for (int attempt = 1; attempt <= 4; ++attempt)
    EXPECT_EQ(device->SecureUnlock("wrong", 0, false, SilentLog), STATUS_DRIVE_LOCKED) << attempt;
  EXPECT_EQ(device->SecureUnlock("wrong", 0, false, SilentLog), STATUS_PASSWORD_RETRIES_EXCEEDED);
  EXPECT_EQ(AttemptsLeft(f), 0);
  // Out of attempts even the right password is refused until the power cycle, and the
  // user is told so rather than "wrong password".
  EXPECT_EQ(device->SecureUnlock(kPassword, 0, false, SilentLog), STATUS_PASSWORD_RETRIES_EXCEEDED);
  // The erase takes the correct password but meets the same exhausted counter, and must report
  // that reason too.
  EXPECT_EQ(device->SecureErase(kPassword, nullptr, SilentLog), STATUS_PASSWORD_RETRIES_EXCEEDED);
  EXPECT_TRUE(Locked(f));

  sata_families::PowerCycle(f.drive);
  EXPECT_EQ(device->SecureUnlock(kPassword, 0, false, SilentLog), STATUS_SUCCESS);
  EXPECT_FALSE(Locked(f));
  // Unlocking without asking for removal leaves the password in force, so the drive would lock
  // again at the next power-on.
  EXPECT_TRUE(Enabled(f));
}

// A locked drive erased with the user's password: the families that erase with the user
// identifier unlock and erase with it; the others take it for the master password, which
// it is not, and the drive stays locked, as the answer says.
TEST_P(SataSecurity, LockedDriveErasedWithTheUserPassword) {
  TestMachine tm("sata-families");
  const Family& f = GetParam();
  auto device = sata_families::MakeDevice(f);
  ASSERT_EQ(device->SetPassword(kPassword, nullptr, SilentLog), STATUS_SUCCESS);
  sata_families::PowerCycle(f.drive);
  // Written after the lock, straight into the image file, so the marker's survival tells whether
  // the erase really ran.
  WriteMarker(ImageOf(tm, f));

  const int status = device->SecureErase(kPassword, nullptr, SilentLog);
  if (f.masterIdentifier) {
    EXPECT_EQ(status, STATUS_DRIVE_LOCKED);
    EXPECT_TRUE(Locked(f));
    EXPECT_TRUE(MarkerPresent(ImageOf(tm, f)));
  } else {
    EXPECT_EQ(status, STATUS_SUCCESS);
    EXPECT_FALSE(Enabled(f));
    EXPECT_FALSE(MarkerPresent(ImageOf(tm, f)));
  }
}

INSTANTIATE_TEST_SUITE_P(Families, SataSecurity, ::testing::ValuesIn(sata_families::kFamilies),
                         [](const auto& info) { return std::string(info.param.drive); });

// The families that erase with the master identifier.
std::vector<Family> MasterFamilies() {
  // Collects foreign, maker, uq6j, qj355 and scbdrj. It must follow the masterIdentifier column,
  // because the expected results below hold for those families alone.
  std::vector<Family> out;
  for (const Family& f : sata_families::kFamilies)
    if (f.masterIdentifier) out.push_back(f);
  return out;
}

// A type of its own, because gtest runs each test of a suite for all of the suite's parameters.
// Under SataSecurity these tests would also run for families that erase with the user identifier.
class SataMasterErase : public ::testing::TestWithParam<Family> {};

// At level Maximum the master password cannot unlock, but it still erases.
TEST_P(SataMasterErase, MasterPasswordErasesADriveLockedAtMaximum) {
  TestMachine tm("sata-families");
  const Family& f = GetParam();
  auto device = sata_families::MakeDevice(f);
  ASSERT_EQ(device->SetPassword(kPassword, nullptr, SilentLog), STATUS_SUCCESS);
  sata_families::PowerCycle(f.drive);
  // The same password is given to the erase below and is accepted there, so this refusal comes
  // from the level and not from a wrong password.
  EXPECT_EQ(device->SecureUnlock("", 1, false, SilentLog), STATUS_DRIVE_LOCKED);

  EXPECT_EQ(device->SecureErase("", nullptr, SilentLog), STATUS_SUCCESS);
  EXPECT_FALSE(Enabled(f));
  sata_families::PowerCycle(f.drive);
  EXPECT_FALSE(Locked(f));
}

INSTANTIATE_TEST_SUITE_P(Families, SataMasterErase, ::testing::ValuesIn(MasterFamilies()),
                         [](const auto& info) { return std::string(info.param.drive); });

// The hint: one sector with its terminating zero, and only for a password that was set.
TEST(SataPasswordHint, LongHintIsCutToOneSector) {
  TestMachine tm("sata-families");
  const Family& f = sata_families::kFamilies[2];  // a family that keeps hints
  auto device = sata_families::MakeDevice(f);
  // 600 characters do not fit a 512-byte sector. The first 511 are kept and the last byte is left
  // for the terminating zero.
  const std::string hint(600, 'h');
  ASSERT_EQ(device->SetPassword(kPassword, hint.c_str(), SilentLog), STATUS_SUCCESS);
  std::vector<uint8_t> sector;
  ASSERT_EQ(device->ReadHint(&sector, SilentLog), STATUS_SUCCESS);
  ASSERT_EQ(sector.size(), 512u);
  EXPECT_EQ(HintText(sector), std::string(511, 'h'));
}

TEST(SataPasswordHint, RefusedPasswordKeepsTheOldHint) {
  TestMachine tm("sata-families");
  const Family& f = sata_families::kFamilies[2];
  auto device = sata_families::MakeDevice(f);
  ASSERT_EQ(device->SetPassword(kPassword, "old hint", SilentLog), STATUS_SUCCESS);
  // Installed only after the first password and hint are in place, so the fault meets the second
  // SetPassword. A hint replaced in spite of the refusal would describe a password the drive does
  // not have.
  sata_families::ModifyDrive(f.drive, [](sim::Json& d) {
    d["faults"] = sim::Json::parse(R"([{"on": "ata:0xF1", "action": "ata-error"}])");
  });
  LogCapture::Clear();
  EXPECT_NE(device->SetPassword("Other-2", "new hint", LogCapture::Log), STATUS_SUCCESS);
  EXPECT_TRUE(LogCapture::Logged("Failed to set user password"));
  std::vector<uint8_t> sector;
  ASSERT_EQ(device->ReadHint(&sector, SilentLog), STATUS_SUCCESS);
  EXPECT_EQ(HintText(sector), "old hint");
  // No password reaches the log.
  for (const std::string& line : LogCapture::Entries()) EXPECT_EQ(line.find("Other-2"), std::string::npos) << line;
}

}  // namespace

namespace {

std::vector<std::string> SecurityCommands(const std::string& drive) {
  std::vector<std::string> out;
  for (const sim::Json& e : sim::Journal::Read(sim::Machine::Current(), drive)) {
    // Both ends of the range are two lowercase hexadecimal digits, so comparing text orders them
    // like numbers. An entry without command bytes gives an empty string, which sorts below "f1"
    // and is left out.
    const std::string command = e.value("in", "").substr(0, 2);
    if (command >= "f1" && command <= "f6") out.push_back(command);
  }
  return out;
}

TEST(SataSecurityEdges, FrozenDriveIsToldFrozenAndNothingIsSent) {
  TestMachine tm("sata-families");
  const Family& f = sata_families::kFamilies[4];
  // Set before the device is built, so the object finds the drive frozen from its first identify
  // on.
  sata_families::ModifyDrive(f.drive, [](sim::Json& d) { d["security"]["frozen"] = true; });
  auto device = sata_families::MakeDevice(f);
  sim::Journal::Clear(sim::Machine::Current(), f.drive);
  // Starts as the opposite of the expected answer, so a call that reports success without filling
  // it in fails the test.
  bool usable = true;
  ASSERT_EQ(device->CanUseSecurity(&usable, SilentLog), STATUS_SUCCESS);
  EXPECT_FALSE(usable);
  EXPECT_EQ(device->SecureUnlock(kPassword, 0, true, SilentLog), STATUS_DRIVE_FROZEN);
  EXPECT_EQ(device->SecureErase(nullptr, nullptr, SilentLog), STATUS_DRIVE_FROZEN);
  // The refusals must come from the state the drive reports; sending a security command and
  // passing on its error would leave an entry here.
  EXPECT_TRUE(SecurityCommands(f.drive).empty());
}

TEST(SataSecurityEdges, UnlockOfAnUnlockedDriveSendsNothing) {
  TestMachine tm("sata-families");
  const Family& f = sata_families::kFamilies[3];
  auto device = sata_families::MakeDevice(f);
  sim::Journal::Clear(sim::Machine::Current(), f.drive);
  // No password was ever set, so the answer is success without the given one being checked.
  // Success here means that the drive is unlocked, not that the password is right.
  EXPECT_EQ(device->SecureUnlock(kPassword, 0, false, SilentLog), STATUS_SUCCESS);
  EXPECT_TRUE(SecurityCommands(f.drive).empty());
}

TEST(SataSecurityEdges, DriveWithoutSecurityFeatureSet) {
  TestMachine tm("sata-families");
  const Family& f = sata_families::kFamilies[5];
  sata_families::ModifyDrive(f.drive, [](sim::Json& d) { d["security"]["supported"] = false; });
  auto device = sata_families::MakeDevice(f);
  bool usable = false;
  EXPECT_EQ(device->CanUseSecurity(&usable, SilentLog), STATUS_SUCCESS);
  EXPECT_TRUE(usable);
  // The status comes back through the same int that otherwise carries 0 or 1, so a caller has to
  // compare with exact values and not treat it as a yes or no.
  EXPECT_EQ(device->IsSecurityLocked(SilentLog), STATUS_NO_SECURITY_FEATURE);
  EXPECT_EQ(device->SecureUnlock(kPassword, 0, false, SilentLog), STATUS_NO_SECURITY_FEATURE);
  EXPECT_EQ(device->SecureErase(nullptr, nullptr, SilentLog), STATUS_NO_SECURITY_FEATURE);
}

// The journal and the log never see a password in the clear.
TEST(SataSecurityEdges, PasswordsStayOutOfLogAndJournal) {
  TestMachine tm("sata-families");
  const Family& f = sata_families::kFamilies[2];
  auto device = sata_families::MakeDevice(f);
  LogCapture::Clear();
  ASSERT_EQ(device->SetPassword("Hidden-Word-77", "hint", LogCapture::Log), STATUS_SUCCESS);
  sata_families::PowerCycle(f.drive);
  EXPECT_EQ(device->SecureUnlock("Hidden-Word-78", 0, false, LogCapture::Log), STATUS_DRIVE_LOCKED);
  EXPECT_EQ(device->SecureUnlock("Hidden-Word-77", 0, true, LogCapture::Log), STATUS_SUCCESS);
  // The shared beginning is searched for, which catches both the right password and the wrong one
  // ending in 78.
  for (const std::string& line : LogCapture::Entries()) EXPECT_EQ(line.find("Hidden-Word"), std::string::npos) << line;
  // The journal is not cleared in this test, so the text covers the set, the failed unlock and the
  // successful one. It records data as lowercase hexadecimal, so a search for the plain word would
  // find nothing even if the password were there.
  const std::string journal = sim::Json(sim::Journal::Read(sim::Machine::Current(), f.drive)).dump();
  // "Hidden-Word-77" in hexadecimal.
  EXPECT_EQ(journal.find("48696464656e2d576f72642d3737"), std::string::npos);
}

}  // namespace

namespace {

// The erase mode each family asks for, and the identifier of the temporary password.
TEST(SataSecurityEdges, EraseModeFollowsTheFamily) {
  for (const Family& f : sata_families::kFamilies) {
    // A new machine on each pass, so the journal read below holds this family's commands alone.
    TestMachine tm("sata-families");
    auto device = sata_families::MakeDevice(f);
    ASSERT_EQ(device->SecureErase(nullptr, nullptr, SilentLog), STATUS_SUCCESS) << f.drive;
    // Repeats the fallback to type 0 in MakeDevice and has to change together with it.
    const int type = f.vendorDrive ? f.controllerType : 0;
    const bool enhanced = type == 4 || type == 5 || type == 7 || type == 8 || type == 9;
    int erases = 0;
    for (const sim::Json& e : sim::Journal::Read(sim::Machine::Current(), f.drive)) {
      const std::string in = e.value("in", "");
      if (in.substr(0, 2) != "f4" && in.substr(0, 2) != "f1") continue;
      // The first two digits are the low byte of word 0. Bit 0 chooses the master password and bit
      // 1 the enhanced erase, so an enhanced erase with a user password reads 02 and a normal one
      // 00.
      const unsigned word0 = std::stoul(e.value("data", "0000").substr(0, 2), nullptr, 16);
      EXPECT_EQ(word0 & 0x01, 0u) << f.drive << ": the temporary password is a user password";
      if (in.substr(0, 2) == "f4") {
        ++erases;
        EXPECT_EQ((word0 & 0x02) != 0, enhanced) << f.drive;
      }
    }
    // Exactly one erase must be sent; without this check a journal with no f4 entry would pass the
    // loop unnoticed.
    EXPECT_EQ(erases, 1) << f.drive;
  }
}

// Word 0 of SET PASSWORD's and DISABLE PASSWORD's blocks: bit 8 when a password is given,
// the user identifier throughout; the erase's temporary password gives none.
TEST(SataSecurityEdges, TheBlocksOfSetAndDisableMarkAGivenPassword) {
  TestMachine tm("sata-families");
  const Family& f = sata_families::kFamilies[2];
  auto device = sata_families::MakeDevice(f);
  ASSERT_EQ(device->SetPassword(kPassword, nullptr, SilentLog), STATUS_SUCCESS);
  ASSERT_EQ(device->RemovePassword(kPassword, SilentLog), STATUS_SUCCESS);
  EXPECT_FALSE(Enabled(f));
  ASSERT_EQ(device->SecureErase(nullptr, nullptr, SilentLog), STATUS_SUCCESS);
  std::vector<std::pair<std::string, unsigned>> words;
  for (const sim::Json& e : sim::Journal::Read(sim::Machine::Current(), f.drive)) {
    const std::string in = e.value("in", ""), data = e.value("data", "");
    // Entries with fewer than four digits hold no complete word 0, and taking the number from them
    // would throw.
    if ((in.substr(0, 2) != "f1" && in.substr(0, 2) != "f6") || data.size() < 4) continue;
    // Words are stored low byte first, so the digits "0001" become 0x01 << 8 | 0x00, which is
    // 0x0100.
    words.emplace_back(in.substr(0, 2), std::stoul(data.substr(2, 2), nullptr, 16) << 8 |
                                            std::stoul(data.substr(0, 2), nullptr, 16));
  }
  // The order is that of the three calls: set, remove, then the erase's temporary password. There
  // is no fourth entry, so a successful erase must not be followed by a DISABLE PASSWORD.
  const std::vector<std::pair<std::string, unsigned>> expected = {{"f1", 0x0100}, {"f6", 0x0100}, {"f1", 0x0000}};
  EXPECT_EQ(words, expected);
}

TEST(SataSecurityEdges, PasswordIsCutAtThirtyTwoBytes) {
  TestMachine tm("sata-families");
  const Family& f = sata_families::kFamilies[3];
  auto device = sata_families::MakeDevice(f);
  // 41 characters, of which the first 32 are the password the drive gets. Unlocking with just
  // those 32 proves that the rest was dropped when it was set, not that the whole password was
  // refused.
  const std::string longer = "0123456789abcdef0123456789ABCDEF-and-more";
  ASSERT_EQ(device->SetPassword(longer.c_str(), nullptr, SilentLog), STATUS_SUCCESS);
  sata_families::PowerCycle(f.drive);
  EXPECT_EQ(device->SecureUnlock(longer.substr(0, 32).c_str(), 0, false, SilentLog), STATUS_SUCCESS);
  EXPECT_FALSE(Locked(f));
}

}  // namespace
