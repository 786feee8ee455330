/*
 * Checks on fixed inputs, without a drive, how security values are decoded. One group feeds words
 * into the value classes and reads them back through the getters. The other passes sedutil output
 * to functions that turn it into an error class, status numbers, a state or a sentence for the
 * user. The table tests print the input on a mismatch, so the failing row can be told.
 */
#include <gtest/gtest.h>

#include <string>

#include "security/NVMeSecurityInfo.h"
#include "security/SecurityInfo.h"
#include "security/SedutilFailureText.h"
#include "security/SedutilOutput.h"
#include "security/TCGSecurityInfo.h"

using namespace qel::trestan;

namespace {

struct WordCase {
  ushort word;
  const char* flags;  // s e l f c m as 0/1
};

std::string flagsOf(const SecurityInfo& i) {
  std::string s;
  // The order of this list fixes the place of each digit and must stay in step with the tables:
  // 0x0019 sets bits 0, 3 and 4 and gives 100110.
  for (bool b : {i.isSupported(), i.isEnabled(), i.isLocked(), i.isFrozen(), i.isCountExpired(), i.isLevelMaximum()})
    s += b ? '1' : '0';
  return s;
}

}  // namespace

TEST(SecurityInfo, DecodesTheAtaSecurityWord) {
  // Bits 0 to 4 and bit 8 each drive one flag; bits 5 to 7 drive none, as 0x00E1 shows. Bit 9
  // voids the whole word: 0x0201 has the supported bit, yet no flag is set.
  const WordCase cases[] = {{0x0000, "000000"}, {0x0001, "100000"}, {0x0007, "111000"}, {0x0019, "100110"},
                            {0x0101, "100001"}, {0x00E1, "100000"}, {0x0201, "000000"}, {0xFFFF, "000000"}};
  for (const auto& c : cases) {
    SecurityInfo info;
    info.setFromWord(c.word);
    EXPECT_EQ(flagsOf(info), c.flags) << std::hex << c.word;
  }
}

TEST(SecurityInfo, AnInvalidWordClearsOnlySupported) {
  SecurityInfo info;
  info.setFromWord(0x0007);
  // Enabled and locked keep what 0x0007 gave them, so they mean something only while supported is
  // set.
  info.setFromWord(0x0200);
  EXPECT_EQ(flagsOf(info), "011000");
}

TEST(SecurityInfo, StatesStartNotSetAndKeepTheWholeWord) {
  TCGSecurityInfo tcg;
  NVMeSecurityInfo nvme;
  EXPECT_EQ(tcg.state(), 7);
  EXPECT_EQ(nvme.state(), 7);
  tcg.setState(0xFFFF);
  nvme.setState(0xFFFF);
  EXPECT_EQ(tcg.state(), 65535);
  EXPECT_EQ(nvme.state(), 65535);
}

TEST(SedutilOutput, ErrorMarkers) {
  using namespace SedutilOutput;
  // Status 18 wins over status 12 although it comes second in the text. The match is
  // case-sensitive, and status 1 gets only the general kFailed.
  EXPECT_EQ(classifyErrorOutput("Session start failed rc = 12\nSession start failed rc = 18\n"), kLockedOut);
  EXPECT_EQ(classifyErrorOutput("Session start failed rc = 12\n"), kInvalidParameter);
  EXPECT_EQ(classifyErrorOutput("session start failed rc = 18\n"), kFailed);
  EXPECT_EQ(classifyErrorOutput("Session start failed rc = 1\n"), kFailed);
}

TEST(SedutilOutput, MethodStatusesAreReadFromEveryReport) {
  using SedutilOutput::methodStatuses;
  EXPECT_EQ(methodStatuses("Session start failed rc = 1\nunlock failed\n"), std::vector<int>{1});
  EXPECT_EQ(methodStatuses("Session start failed rc = 12\nSession start failed rc = 18\n"), (std::vector<int>{12, 18}));
  EXPECT_EQ(methodStatuses("Session start failed rc = 63"), std::vector<int>{63});  // at the very end
  // No number, a number beyond a status byte, or nothing of the kind: no status.
  EXPECT_TRUE(methodStatuses("Session start failed rc = \n").empty());
  // 255 is the highest number accepted; 256 is dropped, not cut down to a byte.
  EXPECT_TRUE(methodStatuses("rc = 256\nrc = 99999999\n").empty());
  EXPECT_TRUE(methodStatuses("sedutil failed to execute correctly").empty());
}

// The user reads what the drive's status means, its standard name and its number.
TEST(SedutilOutput, EachStatusIsToldInWords) {
  const struct {
    const char* output;
    const char* told;
  } cases[] = {
      {"Session start failed rc = 1\n", "\nDrive's answer (NOT_AUTHORIZED, status 1): The drive did not accept the password."},
      {"Session start failed rc = 18\n",
       "\nDrive's answer (AUTHORITY_LOCKED_OUT, status 18): Too many wrong passwords. Power cycle the drive to try again."},
      {"Session start failed rc = 12\n",
       "\nDrive's answer (INVALID_PARAMETER, status 12): The drive refused a value of the command."},
      {"Session start failed rc = 3\n",
       "\nDrive's answer (SP_BUSY, status 3): The drive is busy with another security session. Try again in a moment."},
      {"Session start failed rc = 9\n", "\nDrive's answer (INSUFFICIENT_SPACE, status 9): The drive refused the command."},
      {"Session start failed rc = 200\n", "\nDrive's answer (?, status 200): The drive refused the command."},
      {"Invalid or unsupported disk \\\\.\\PhysicalDrive9\n", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SedutilFailureText::reasons(c.output), c.told) << c.output;
  // A status reported twice is told once; different ones each in their line.
  EXPECT_EQ(SedutilFailureText::reasons("rc = 1\nrc = 1\n"), SedutilFailureText::reason(1).prepend('\n'));
  // Each reason starts with its own line break, so counting breaks counts reasons.
  EXPECT_EQ(SedutilFailureText::reasons("rc = 12\nrc = 18\n").count('\n'), 2);
}

TEST(SedutilOutput, QueryStates) {
  // Missing support outweighs the other fields: row three says locked and enabled but gives 0.
  // With locking enabled, Locked picks 1 or 2; without it, the SID line picks 7 for N or 4 for Y.
  const struct {
    const char* output;
    int state;
  } cases[] = {
      {"Locked = Y, LockingEnabled = Y, LockingSupported = Y", 1},
      {"Locked = N, LockingEnabled = Y, LockingSupported = Y", 2},
      {"Locked = Y, LockingEnabled = Y, LockingSupported = N", 0},
      {"Locked = N, LockingEnabled = N, LockingSupported = Y\nSID Value State = N", 7},
      {"Locked = N, LockingEnabled = N, LockingSupported = Y\nSID Value State = Y", 4},
      // Nothing of the locking feature: the state is unknown, not "no password".
      {"", 8},
      {"Invalid or unsupported disk", 8},
  };
  for (const auto& c : cases) EXPECT_EQ(SedutilOutput::stateFromQuery(c.output), c.state) << c.output;
}
