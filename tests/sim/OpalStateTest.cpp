// The emulated Opal drive as a real one answers: what its Locking feature reports and
// whether the host reaches its data, after each part of a password setup and after a
// power cycle.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OpalState.h"

namespace {

constexpr const char* kOpalMaster = "Mstr7Gk2Qp9Zx4Lw";
constexpr const char* kOpalUser = "User0pal2024";

struct OpalSetupPart {
  const char* name;
  std::function<int(sim::OpalState&)> run;
  bool lockingEnabled;     // the Locking feature's bit once this part ran
  bool lockedAfterCycle;   // the Locked bit, and the host kept out, after a power cycle
};

TEST(OpalDrive, ReportsLockingFromActivationAndLocksAtPowerOnOnlyARangeWithItsLocksEnabled) {
  const std::vector<OpalSetupPart> parts = {
      {"owned and activated", [](sim::OpalState& s) { return s.InitialSetup(kOpalMaster); }, true, false},
      {"Admin1 changed", [](sim::OpalState& s) { return s.SetAdmin1Password(kOpalMaster, kOpalUser); }, true, false},
      {"range locks enabled", [](sim::OpalState& s) { return s.EnableLockingRange(0, kOpalUser); }, true, true},
      {"range opened", [](sim::OpalState& s) { return s.SetLockingRange(0, "RW", kOpalUser); }, true, true},
  };
  for (size_t done = 0; done <= parts.size(); ++done) {
    sim::Json drive = {{"serial", "FB8000000004"}, {"opal", sim::Json::object()}};
    sim::OpalState state(drive, "nvme-usb");
    for (size_t i = 0; i < done; ++i) ASSERT_EQ(parts[i].run(state), sim::OpalState::kSuccess) << parts[i].name;
    const std::string name = done == 0 ? "factory state" : parts[done - 1].name;
    SCOPED_TRACE(name);
    const bool enabled = done > 0 && parts[done - 1].lockingEnabled;
    const bool locks = done > 0 && parts[done - 1].lockedAfterCycle;
    EXPECT_EQ(state.LockingEnabled(), enabled);
    EXPECT_FALSE(state.Locked()) << "the setup leaves the range open";
    EXPECT_FALSE(sim::OpalState::RefusesRead(drive));

    state.PowerCycle();
    EXPECT_EQ(state.LockingEnabled(), enabled);
    EXPECT_EQ(state.Locked(), locks);
    EXPECT_EQ(sim::OpalState::RefusesRead(drive), locks);
    EXPECT_EQ(sim::OpalState::RefusesWrite(drive), locks);
    if (!locks) continue;
    // The user password opens it again.
    EXPECT_EQ(state.SetLockingRange(0, "RW", kOpalMaster), sim::OpalState::kNotAuthorized);
    ASSERT_EQ(state.SetLockingRange(0, "RW", kOpalUser), sim::OpalState::kSuccess);
    EXPECT_FALSE(state.Locked());
    EXPECT_FALSE(sim::OpalState::RefusesRead(drive));
  }
}

// The PSID on a drive's label: 32 upper-case letters and digits, the drive's own, and the
// revert takes that one only.
TEST(OpalDrive, ItsPsidIsThirtyTwoLettersAndDigitsOfItsOwn) {
  const std::string psid = sim::OpalState::DefaultPsid("SIMF0108");
  ASSERT_EQ(psid.size(), 32u);
  for (char c : psid) EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << psid;
  EXPECT_EQ(psid, sim::OpalState::DefaultPsid("SIMF0108"));
  EXPECT_NE(psid, sim::OpalState::DefaultPsid("SIMF0109"));
  EXPECT_EQ(psid.find("SIMF0108"), std::string::npos) << "the PSID does not spell the serial";

  sim::Json drive = {{"serial", "SIMF0108"}, {"opal", sim::Json::object()}};
  sim::OpalState state(drive, "sata-scbdrj");
  ASSERT_EQ(state.InitialSetup(kOpalMaster), sim::OpalState::kSuccess);
  EXPECT_EQ(state.PsidRevert(sim::OpalState::DefaultPsid("SIMF0109")), sim::OpalState::kNotAuthorized);
  EXPECT_EQ(state.PsidRevert(psid), sim::OpalState::kSuccess);
  EXPECT_FALSE(state.LockingActive());
}

}  // namespace
