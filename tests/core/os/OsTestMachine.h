#pragma once
// A machine for the operating-system commands, with a temporary folder of the test's own
// (so that a test can see which files a command leaves behind).
#include <QDir>
#include <QStringList>
#include <cstdlib>
#include <filesystem>

#include "TestMachine.h"

class OsTestMachine {
 public:
  explicit OsTestMachine(const std::string& description) : machine(description), temp(testing_support::MakeTempFolder("tmp")) {
    const char* old = std::getenv("TMPDIR");
    if (old) previous = old;
    ::setenv("TMPDIR", temp.c_str(), 1);
  }
  ~OsTestMachine() {
    if (previous.empty()) ::unsetenv("TMPDIR");
    else ::setenv("TMPDIR", previous.c_str(), 1);
    std::error_code ec;
    std::filesystem::remove_all(temp, ec);
  }
  OsTestMachine(const OsTestMachine&) = delete;
  OsTestMachine& operator=(const OsTestMachine&) = delete;

  sim::Machine& m() { return machine.machine(); }
  // The machine's folder on the host (its drive C: is the folder "C" in it).
  const std::filesystem::path& folder() const { return machine.folder(); }
  // The files the commands left in the temporary folder.
  QStringList leftovers() const { return QDir(QString::fromStdString(temp.string())).entryList(QDir::Files); }
  // Arms a failure of a stand-in's runs (every run unless count is given).
  void failProgram(const std::string& program, uint32_t exitCode, std::vector<std::string> when = {}, int count = 0) {
    sim::Json f{{"exitCode", exitCode}, {"output", "ERROR: made to fail.\n"}, {"when", when}};
    if (count) f["count"] = count;
    m().Modify([&](sim::Json& j) { j["programs"][program]["failures"].push_back(f); });
  }
  void hangProgram(const std::string& program) {
    m().Modify([&](sim::Json& j) { j["programs"][program]["hang"] = true; });
  }
  // How many armed failures of a program are still waiting for a run.
  size_t armedFailures(const std::string& program) {
    return m().Read([&](const sim::Json& j) {
      return j.contains("programs") && j["programs"].contains(program) ? j["programs"][program]["failures"].size() : 0;
    });
  }

 private:
  testing_support::TestMachine machine;
  std::filesystem::path temp;
  std::string previous;
};
