#include <gtest/gtest.h>

#include "app/GlobalSettings.h"
#include "TestMachine.h"

using qel::trestan::GlobalSettings;
using testing_support::TestMachine;

namespace {

// Where the program was installed decides whether its first run registers the run at
// logon; the program's Windows file name tells.
TEST(ProgramFilesDetection, FollowsTheProgramsWindowsPath) {
  const struct {
    const char* imagePath;
    bool expected;
  } cases[] = {
      {R"(C:\\Program Files\\VEDRIX\\Drive Steward\\DriveSteward.exe)", true},
      {R"(C:\\Program Files (x86)\\VEDRIX\\DriveSteward.exe)", true},
      {R"(C:\\Users\\me\\Downloads\\DriveSteward.exe)", false},
      {R"(C:\\program files\\DriveSteward.exe)", false},
      // Only the folder itself counts, not a path that merely holds its name.
      {R"(C:\\Users\\me\\Program Files\\DriveSteward.exe)", false},
      {R"(C:\\Program Files\\..\\Users\\me\\DriveSteward.exe)", false},
      {R"(C:\\Program Files Old\\DriveSteward.exe)", false},
  };
  for (const auto& c : cases) {
    TestMachine tm(std::string(R"({"process": {"imagePath": ")") + c.imagePath + R"("}, "devices": []})");
    EXPECT_EQ(GlobalSettings::isInstalledInProgramFiles(), c.expected) << c.imagePath;
  }
}

}  // namespace
