#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "OsTestMachine.h"
#include "app/ErrorCategories.h"
#include "os/CommandExecutor.h"
#include "windows.h"

using qel::trestan::CommandExecutor;
using qel::trestan::ErrorCondition;
using qel::trestan::TrestanCategory;
using qel::trestan::Win32Category;

namespace {

const char* kMachine = R"({"devices": []})";

QStringList queryAll() { return {QStringLiteral("/query")}; }

// The whole 32-bit code comes back from the stand-in, and decides the error.
TEST(CommandExecutor, MapsTheFullExitCode) {
  const struct {
    uint32_t exitCode;
    int error;
  } cases[] = {{1602, 35}, {0x80042574u, 43}, {0x80042474u, 42}, {0x100, 42}, {1, 42}, {2, 42}};
  for (const auto& c : cases) {
    OsTestMachine tm(kMachine);
    tm.failProgram("schtasks", c.exitCode);
    CommandExecutor run(QStringLiteral("schtasks"), queryAll(), false);
    EXPECT_EQ(run.execute(), ErrorCondition(c.error, TrestanCategory())) << std::hex << c.exitCode;
    EXPECT_EQ(run.exitCode(), c.exitCode);
  }
  OsTestMachine tm(kMachine);
  CommandExecutor run(QStringLiteral("schtasks"), queryAll(), false);
  EXPECT_TRUE(run.execute().succeeded());
  EXPECT_TRUE(run.output().contains(QLatin1String("TaskName")));
  EXPECT_TRUE(run.output().isEmpty()) << "reading consumes the output";
}

TEST(CommandExecutor, AProgramThatIsNotThereIsAnUnexpectedError) {
  OsTestMachine tm(kMachine);
  for (const char* program : {"no-such-program", "C:\\Windows\\nothing.exe", ""}) {
    CommandExecutor run(QString::fromLatin1(program), {}, false);
    EXPECT_EQ(run.execute(), ErrorCondition(42, TrestanCategory())) << program;
    EXPECT_TRUE(run.output().isEmpty());
  }
}

// Arguments reach the program exactly, whatever blanks, quotes and backslashes they hold.
TEST(CommandExecutor, ArgumentsArriveAsGiven) {
  OsTestMachine tm(kMachine);
  for (const char* argument : {"two words", "a \"quoted\" word", "ends with \\", "\\\\server\\share \\\"x\\\"", "tab\there"}) {
    CommandExecutor run(QStringLiteral("schtasks"), {QStringLiteral("/query"), QString::fromUtf8(argument)}, false);
    EXPECT_EQ(run.execute(), ErrorCondition(42, TrestanCategory()));
    // schtasks names an argument it does not know.
    EXPECT_TRUE(run.errorOutput().contains(QLatin1String("'") + QString::fromUtf8(argument) + QLatin1String("'")))
        << argument;
  }
  EXPECT_EQ(CommandExecutor::commandLine(QStringLiteral("schtasks"), {QStringLiteral("/tn"), QStringLiteral("a b"), QString()}),
            QStringLiteral("schtasks /tn \"a b\" \"\""));
}

// A program that never answers is ended at the time limit; one that is only slow is waited for.
TEST(CommandExecutor, EndsAProgramThatRunsPastItsTimeLimit) {
  OsTestMachine tm(kMachine);
  tm.hangProgram("schtasks");
  CommandExecutor run(QStringLiteral("schtasks"), queryAll(), false, std::chrono::milliseconds(300));
  QElapsedTimer clock;
  clock.start();
  const ErrorCondition result = run.execute();
  EXPECT_LT(clock.elapsed(), CommandExecutor::kDefaultTimeLimit.count()) << "not ended at the limit it was given";
  EXPECT_EQ(result, ErrorCondition(ERROR_TIMEOUT, Win32Category()));
  EXPECT_FALSE(result.message().isEmpty());

  OsTestMachine slow(kMachine);
  slow.m().Modify([](sim::Json& j) { j["programs"]["schtasks"]["delayMs"] = 400; });
  CommandExecutor patient(QStringLiteral("schtasks"), queryAll(), false);
  EXPECT_TRUE(patient.execute().succeeded());
}

// A program that leaves a program of its own running with its output (a grandchild holding
// the pipe) does not hold the run beyond its own end: what it wrote is read, and the
// grandchild's lifetime is not waited for.
TEST(CommandExecutor, AProgramWhoseGrandchildHoldsItsOutputEndsTheRunAtItsOwnEnd) {
  OsTestMachine tm(R"({"devices": [], "driveLetters": {"C": "C"}})");
  const std::filesystem::path folder = tm.folder() / "C" / "Windows" / "system32";
  std::filesystem::create_directories(folder);
  const std::filesystem::path pidFile = tm.folder() / "grandchild.pid";
  // The grandchild lives five minutes (the test ends it): a run that waited for it would
  // take that long, however fast the machine.
  constexpr int kGrandchildLives = 300;
  {
    std::ofstream script(folder / "starter.exe");
    script << "#!/bin/sh\necho started\necho warned >&2\nsleep " << kGrandchildLives << " &\necho $! > '"
           << pidFile.string() << "'\nexit 0\n";
  }
  std::filesystem::permissions(folder / "starter.exe", std::filesystem::perms::owner_all);
  CommandExecutor run(QStringLiteral("C:\\Windows\\system32\\starter.exe"), {}, false);
  QElapsedTimer clock;
  clock.start();
  const ErrorCondition result = run.execute();
  const qint64 elapsed = clock.elapsed();
  std::ifstream pid(pidFile);
  pid_t grandchild = 0;
  if (pid >> grandchild && grandchild > 0) ::kill(grandchild, SIGKILL);
  EXPECT_TRUE(result.succeeded()) << result.message().toStdString();
  EXPECT_LT(elapsed, kGrandchildLives * 1000) << "the run waited for the grandchild";
  EXPECT_EQ(run.output(), QStringLiteral("started\n"));
  EXPECT_EQ(run.errorOutput(), QStringLiteral("warned\n"));
  EXPECT_GT(grandchild, 0);
}

// A program that asks a question gets an end of input, not a wait for ever.
TEST(CommandExecutor, StandardInputIsClosedAfterTheOptionalNewline) {
  OsTestMachine tm(kMachine);
  tm.m().Modify([](sim::Json& j) { j["tasks"]["T"]["xml"] = "x"; });
  CommandExecutor ask(QStringLiteral("schtasks"), {QStringLiteral("/delete"), QStringLiteral("/tn"), QStringLiteral("T")},
                      true, std::chrono::milliseconds(20000));
  EXPECT_EQ(ask.execute(), ErrorCondition(42, TrestanCategory()));
  EXPECT_TRUE(ask.errorOutput().contains(QLatin1String("(Y/N)?")));
  EXPECT_TRUE(tm.m().Read([](const sim::Json& j) { return j["tasks"].contains("T"); }));
}

}  // namespace
