// The program's entry: the value types of queued signals, the restart loop, the
// start-hidden switch, the version texts, the process priority, and the program itself
// started twice on one machine.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaType>
#include <QVector>
#include <fstream>
#include <stdexcept>

#include "ChildProcess.h"
#include "ProgramStart.h"
#include "TestMachine.h"
#include "app/ApplicationProperties.h"
#include "app/ErrorCondition.h"
#include "app/ProcessPriority.h"
#include "benchmark/BenchmarkResult.h"
#include "device/Device.h"
#include "device/MutableDevice.h"
#include "device/Volume.h"
#include "report/Report.h"
#include "update/FirmwareSpecifier.h"
#include "update/SoftwareSpecifier.h"
#include "volumes/VolumeInfo.h"
#include "windows.h"

using namespace qel::trestan;
using testing_support::BuiltProgram;
using testing_support::ChildProcess;
using testing_support::TestMachine;

namespace {

TEST(ProgramPasses, ALanguageChangeRebuildsAndAnyOtherCodeEnds) {
  struct Case {
    const char* what;
    std::vector<int> codes;  // what each pass returns
    int passes;              // how many run
    int exitCode;
  } cases[] = {
      {"quit", {0}, 1, 0},
      {"failure", {1}, 1, 1},
      {"negative", {-1}, 1, -1},
      {"two language changes", {kChangeLanguageExitCode, kChangeLanguageExitCode, 7}, 3, 7},
      // The last allowed pass still asks for a rebuild: the process ends with that code.
      {"pass limit", std::vector<int>(60, kChangeLanguageExitCode), kMaxPasses, kChangeLanguageExitCode},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<bool> first;
    const int code = runPasses([&](bool firstPass) {
      first.push_back(firstPass);
      return c.codes.at(first.size() - 1);
    });
    EXPECT_EQ(code, c.exitCode);
    ASSERT_EQ(static_cast<int>(first.size()), c.passes);
    EXPECT_TRUE(first[0]);
    for (size_t i = 1; i < first.size(); ++i) EXPECT_FALSE(first[i]) << i;
  }
}

TEST(ProgramPasses, OnlyTheFirstPassWithTheExactSwitchStartsHidden) {
  struct Case {
    std::vector<std::string> args;
    bool firstPass;
    bool hidden;
  } cases[] = {
      {{"p"}, true, false},
      {{"p", "-minimise"}, true, true},
      {{"p", "--minimise"}, true, true},
      {{"p", "-minimise"}, false, false},
      {{"p", "-Minimise"}, true, false},
      {{"p", "/minimise"}, true, false},
      {{"p", "x", "-minimise"}, true, false},
      {{"p", "-minimise", "x"}, true, true},
  };
  for (const Case& c : cases) {
    std::vector<char*> argv;
    for (const std::string& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    EXPECT_EQ(startHidden(static_cast<int>(c.args.size()), argv.data(), c.firstPass), c.hidden)
        << c.args.back() << " first=" << c.firstPass;
  }
}

// A queued signal names its argument types by these aliases; one not registered cannot
// cross threads.
TEST(ProgramValueTypes, EveryAliasNamesItsType) {
  registerValueTypes();
  const struct {
    const char* alias;
    QMetaType type;
  } cases[] = {
      {"BenchmarkResult", QMetaType::fromType<BenchmarkResult>()},
      {"Device", QMetaType::fromType<Device>()},
      {"ErrorCondition", QMetaType::fromType<ErrorCondition>()},
      {"FirmwareSpecifier", QMetaType::fromType<FirmwareSpecifier>()},
      {"SoftwareSpecifier", QMetaType::fromType<SoftwareSpecifier>()},
      {"Report", QMetaType::fromType<Report>()},
      {"Volume", QMetaType::fromType<Volume>()},
      {"MutableDevice", QMetaType::fromType<MutableDevice>()},
      {"CorelibVolume", QMetaType::fromType<qel::zazorucore::VolumeInfo>()},
      {"QVector<int>", QMetaType::fromType<QVector<int>>()},
      {"uint64_t", QMetaType::fromType<uint64_t>()},
  };
  for (const auto& c : cases) EXPECT_EQ(QMetaType::fromName(c.alias), c.type) << c.alias;
}

TEST(ProgramVersion, DirtyBuildsSayItAndTheShortVersionStopsAtTheDash) {
  EXPECT_EQ(composeVersionString("6.6.0.09", true), "6.6.0.09-dirty");
  EXPECT_EQ(composeVersionString("6.6.0.09", false), "6.6.0.09");
  EXPECT_EQ(shortVersion("6.6.0.09-dirty"), "6.6.0.09");
  EXPECT_EQ(shortVersion("6.6.0.09"), "6.6.0.09");
  EXPECT_EQ(shortVersion("1-2-3"), "1");
  // This build's own: four numbers, perhaps with the suffix.
  const std::string version = versionString();
  EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 3) << version;
  EXPECT_EQ(shortVersionString(), shortVersion(version));
}

// A reset an update asked for is still pending after the window was rebuilt.
TEST(ProgramPasses, APendingResetActionSurvivesTheNextPass) {
  qApp->setProperty(AppProperty::UPDATE_RESET_ACTION, QVariant());
  setPassProperties(*qApp, QStringLiteral("1.2.3.4"));
  EXPECT_EQ(appProperty(AppProperty::UPDATE_RESET_ACTION).toInt(), 0);
  qApp->setProperty(AppProperty::UPDATE_RESET_ACTION, 2);
  setPassProperties(*qApp, QStringLiteral("1.2.3.4"));
  EXPECT_EQ(appProperty(AppProperty::UPDATE_RESET_ACTION).toInt(), 2);
}

TEST(ProcessPriority, HighPriorityEndsWithItsScopeHoweverItIsLeft) {
  ASSERT_TRUE(setProcessPriority(false));
  EXPECT_EQ(GetPriorityClass(GetCurrentProcess()), static_cast<DWORD>(BELOW_NORMAL_PRIORITY_CLASS));
  {
    HighPriorityScope high;
    EXPECT_TRUE(high.raised());
    EXPECT_EQ(GetPriorityClass(GetCurrentProcess()), static_cast<DWORD>(HIGH_PRIORITY_CLASS));
  }
  EXPECT_EQ(GetPriorityClass(GetCurrentProcess()), static_cast<DWORD>(BELOW_NORMAL_PRIORITY_CLASS));
  try {
    HighPriorityScope high;
    throw std::runtime_error("measurement failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(GetPriorityClass(GetCurrentProcess()), static_cast<DWORD>(BELOW_NORMAL_PRIORITY_CLASS));
  EXPECT_FALSE(SetPriorityClass(GetCurrentProcess(), 0x12345));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

// The program itself, twice on one machine: the second start wakes the first and ends
// with 0; a start in another logon session finds the first one's mutex but cannot reach
// it and ends with a failure code. The first one, asked to end, shuts its core down and
// exits cleanly (a leak would change its exit code under the sanitizer).
class ProgramInstances : public testing::Test {
 protected:
  static std::string session(int n) { return std::to_string(0x20000 + (::getpid() % 0x7000) * 8 + n); }
  std::map<std::string, std::string> env(int n) {
    return {{"SIMULATED_MACHINE", tm.folder().string()}, {"SIMULATED_SESSION", session(n)}};
  }
  // Two of the maker's drives, one of another maker.
  TestMachine tm{"hotplug"};
};

TEST_F(ProgramInstances, ASecondStartWakesTheFirstAndOneThatCannotEndsWithAFailure) {
  ChildProcess first(BuiltProgram("DriveSteward"), {"-minimise"}, env(0));
  const std::string scanned = first.ReadLineStartingWith("initial scan finished");
  ASSERT_FALSE(scanned.empty()) << first.ErrorOutput();

  {
    ChildProcess second(BuiltProgram("DriveSteward"), {}, env(0));
    EXPECT_EQ(second.ReadLine(), "Drive Steward is already running elsewhere, switching");
    EXPECT_EQ(second.Wait(), 0) << second.ErrorOutput();
  }
  EXPECT_EQ(first.ReadLineStartingWith("window shown"), "window shown");

  {
    ChildProcess stranger(BuiltProgram("DriveSteward"), {}, env(1));
    EXPECT_EQ(stranger.ReadLine(), "Drive Steward is already running elsewhere, switching");
    EXPECT_EQ(stranger.Wait(), kWakeUpFailedExitCode);
    EXPECT_NE(stranger.ErrorOutput().find("Application already running: Unable to run Drive Steward as there is "
                                          "already a copy running on this system"),
              std::string::npos);
  }

  first.Kill(SIGTERM);
  EXPECT_EQ(first.Wait(), 0) << first.ErrorOutput();
}

// A machine whose description cannot be read is not another instance: the program says
// what is wrong with which file, that the machine could not be opened (nothing was denied),
// and ends with its own code, without the "switching" line.
TEST(ProgramOnABrokenMachine, SaysWhichFileIsWrongAndNeverThatItRunsElsewhere) {
  TestMachine tm{"hotplug"};
  const auto file = tm.folder() / "machine.json";
  {
    std::ofstream out(file, std::ios::trunc);
    out << "{\"devices\": [";  // cut off
  }
  ChildProcess program(BuiltProgram("DriveSteward"), {},
                       {{"SIMULATED_MACHINE", tm.folder().string()},
                        {"SIMULATED_SESSION", std::to_string(0x20000 + (::getpid() % 0x7000) * 8 + 6)},
                        {"QT_QPA_PLATFORM", "offscreen"}});
  EXPECT_EQ(program.Wait(), kInstanceCheckFailedExitCode);
  const std::string errors = program.ErrorOutput();
  EXPECT_NE(errors.find(file.string() + ": "), std::string::npos) << errors;
  EXPECT_NE(errors.find("parse error"), std::string::npos) << errors;
  EXPECT_NE(errors.find("Unable to start: Drive Steward cannot check whether another copy is running: The simulated "
                        "machine could not be opened."),
            std::string::npos)
      << errors;
  EXPECT_EQ(errors.find("denied"), std::string::npos) << errors;
  EXPECT_EQ(program.ReadLineStartingWith("Drive Steward is already running"), "");
}

// Without administrator rights the program says so and ends with 1 before its core starts:
// no drive is scanned, so none is listed.
TEST(ProgramWithoutAdministrator, SaysSoAndEndsWithOne) {
  TestMachine tm{"hotplug"};
  tm.machine().Modify([](sim::Json& m) { m["process"]["administrator"] = false; });
  ChildProcess program(BuiltProgram("DriveSteward"), {},
                       {{"SIMULATED_MACHINE", tm.folder().string()},
                        {"SIMULATED_SESSION", std::to_string(0x20000 + (::getpid() % 0x7000) * 8 + 5)},
                        {"QT_QPA_PLATFORM", "offscreen"}});
  EXPECT_EQ(program.Wait(), 1);
  EXPECT_NE(program.ErrorOutput().find("cannot run: This program must be run as administrator."), std::string::npos)
      << program.ErrorOutput();
  EXPECT_EQ(program.ReadLineStartingWith("drive added"), "");
}

}  // namespace
