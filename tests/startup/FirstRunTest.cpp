// A newcomer's first run, as scripts/run starts the program without a display: no machine
// named, so the program makes its copy of the default machine in the host's data folder;
// Qt's offscreen screen as scripts/run describes it. One run serves every case.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TestMachine.h"

namespace fs = std::filesystem;
using testing_support::BuiltProgram;
using testing_support::ChildProcess;

namespace {

// The program under the sanitizers scans the whole default machine: a generous ceiling
// that only catches a hang.
constexpr auto kScanCeiling = std::chrono::minutes(4);

class FirstRun : public testing::Test {
 protected:
  struct Run {
    fs::path root;  // the run's own home, data, cache and configuration folders
    fs::path machine;
    std::string scanLine;
    std::string pictureLine;
    int exitCode = -1;
    std::string errors;
  };

  static void SetUpTestSuite() {
    run_ = std::make_unique<Run>();
    run_->root = testing_support::MakeTempFolder("first-run");
    for (const char* folder : {"home", "data", "cache", "config"}) fs::create_directories(run_->root / folder);
    run_->machine = run_->root / "data" / "DriveSteward" / "simulated-machine";
    const fs::path screen = fs::path(TRESTAN_SOURCE_ROOT) / "scripts" / "offscreen-screen.json";
    ChildProcess program(
        BuiltProgram("DriveSteward"), {},
        {{"SIMULATED_MACHINE", ""},
         {"HOME", (run_->root / "home").string()},
         {"XDG_DATA_HOME", (run_->root / "data").string()},
         {"XDG_CACHE_HOME", (run_->root / "cache").string()},
         {"XDG_CONFIG_HOME", (run_->root / "config").string()},
         {"QT_QPA_PLATFORM", "offscreen:configfile=" + screen.string()},
         {"TRESTAN_WINDOW_PICTURE", picture().string()}});
    run_->scanLine = program.ReadLineStartingWith("initial scan finished: ", kScanCeiling);
    run_->pictureLine = program.ReadLineStartingWith("main window picture", kScanCeiling);
    program.Kill(SIGINT);
    run_->exitCode = program.Wait(kScanCeiling);
    run_->errors = program.ErrorOutput();
  }

  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(run_->root, ec);
    run_.reset();
  }

  static fs::path picture() { return run_->root / "window.png"; }

  static std::unique_ptr<Run> run_;
};

std::unique_ptr<FirstRun::Run> FirstRun::run_;

TEST_F(FirstRun, ShowsTheWholeWindowInItsPicture) {
  ASSERT_EQ(run_->pictureLine, "main window picture: " + picture().string()) << run_->errors;
  const QImage image(QString::fromStdString(picture().string()));
  // The window's fixed size (Gui/MainWindow.ui): nothing of it cut off by a small screen.
  EXPECT_EQ(image.width(), 1010);
  EXPECT_EQ(image.height(), 700);
  EXPECT_EQ(run_->exitCode, 0) << run_->errors;
}

// Everything the program writes lives in the machine folder: settings, logs, records. The
// copy of the default machine is itself the one folder it makes in the host's data folder.
TEST_F(FirstRun, WritesNothingOutsideTheMachineFolder) {
  ASSERT_FALSE(run_->scanLine.empty()) << run_->errors;
  std::vector<std::string> outside;
  for (const char* folder : {"home", "data", "cache", "config"})
    for (const auto& entry : fs::recursive_directory_iterator(run_->root / folder)) {
      const fs::path rel = entry.path().lexically_relative(run_->machine);
      const bool inMachine = !rel.empty() && *rel.begin() != "..";
      const bool onTheWay = run_->machine.string().rfind(entry.path().string() + "/", 0) == 0;
      if (!inMachine && !onTheWay) outside.push_back(entry.path().string());
    }
  EXPECT_TRUE(outside.empty()) << "first: " << (outside.empty() ? "" : outside.front());

  // The log files are where the program's application-data folder lies on Windows: in the
  // user's roaming profile on the machine's system drive.
  std::vector<std::string> logs;
  for (const auto& entry : fs::recursive_directory_iterator(run_->machine))
    if (entry.path().filename() == "DriveSteward-trace.log") logs.push_back(entry.path().string());
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs.front().find("/Users/user/AppData/Roaming/VEDRIX Corporation/Drive Steward/"), std::string::npos)
      << logs.front();
}

// README tells what the end of the default machine's scan reads; the program's own count
// must say the same.
TEST_F(FirstRun, EndsItsScanAsReadmeSays) {
  ASSERT_FALSE(run_->scanLine.empty()) << run_->errors;
  std::ifstream readme(std::string(TRESTAN_SOURCE_ROOT) + "/README.md");
  std::stringstream text;
  text << readme.rdbuf();
  std::smatch said;
  const std::string readmeText = text.str();
  ASSERT_TRUE(std::regex_search(readmeText, said, std::regex(R"(\d+ drives shown of \d+ found)")));
  EXPECT_EQ(run_->scanLine, "initial scan finished: " + said.str());
}

}  // namespace
