/*
 * Checks how the program's crash handling names a dump file and what a crashing process leaves
 * behind. The name is tested in-process against plain buffers. The rest crashes a separate probe
 * process, because the fault ends the process that has it. The fixture first sets up a simulated
 * machine, then runs the probe on it until it dies, and only then looks at the dump files, the
 * recorded message boxes and the trace log. The machine's folder is what connects the two
 * processes, so it has to outlive the checks.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <ctime>
#include <filesystem>
#include <string>

#include "ChildProcess.h"
#include "CrashHandler.h"
#include "DumpFile.h"
#include "MessageBoxes.h"
#include "TestMachine.h"
#include "dbghelp.h"
#include "winuser.h"

using namespace qel::trestan;
using testing_support::BuiltProgram;
using testing_support::ChildProcess;
using testing_support::TestMachine;
namespace fs = std::filesystem;

namespace {

// The fields not set here, day of week and milliseconds, stay zero; the expected names contain
// neither.
SYSTEMTIME At(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second) {
  SYSTEMTIME t{};
  t.wYear = year;
  t.wMonth = month;
  t.wDay = day;
  t.wHour = hour;
  t.wMinute = minute;
  t.wSecond = second;
  return t;
}

// The 24-character path loses its 4-character ending and gains 19 characters of stamp and ".dmp":
// 20 + 19 = 39, plus the terminating null makes 40. A capacity of 40 is therefore the smallest
// that fits, and 39 must be refused. The stamp is month, day, year, then the time, each padded
// with zeros.
TEST(CrashDumpName, TakesThePlaceOfTheExeEndingAndNeverRunsPastTheBuffer) {
  const struct {
    std::string path;
    size_t capacity;
    SYSTEMTIME time;
    const char* expected;  // null: refused
  } cases[] = {
      {"C:\\Prog\\DriveSteward.exe", 64, At(2026, 12, 13, 22, 18, 41), "C:\\Prog\\DriveSteward12132026_221841.dmp"},
      {"C:\\Prog\\DriveSteward.exe", 64, At(2027, 2, 1, 9, 5, 3), "C:\\Prog\\DriveSteward02012027_090503.dmp"},
      {"C:\\Prog\\DriveSteward.exe", 40, At(2027, 2, 1, 9, 5, 3), "C:\\Prog\\DriveSteward02012027_090503.dmp"},
      {"C:\\Prog\\DriveSteward.exe", 39, At(2027, 2, 1, 9, 5, 3), nullptr},
      {"C:\\" + std::string(300, 'd') + "\\DriveSteward.exe", 400, At(2027, 2, 1, 9, 5, 3), ""},
  };
  for (const auto& c : cases) {
    // The filler makes stray writes visible: after a refusal the whole buffer is compared with its
    // earlier copy, so even a byte past the old terminator counts.
    std::vector<char> buffer(c.capacity, '#');
    std::memcpy(buffer.data(), c.path.c_str(), std::min(c.path.size() + 1, c.capacity));
    const std::vector<char> before = buffer;
    const bool ok = crashDumpPath(buffer.data(), c.path.size(), c.capacity, c.time);
    if (!c.expected) {
      EXPECT_FALSE(ok) << c.path;
      EXPECT_EQ(buffer, before) << c.path;
      continue;
    }
    ASSERT_TRUE(ok) << c.path;
    // An empty expectation means the name is worked out from the path, used for the long one. It
    // relies on a four-character ending and on the time of that case, 2027-02-01 09:05:03.
    const std::string expected = *c.expected ? c.expected : c.path.substr(0, c.path.size() - 4) + "02012027_090503.dmp";
    EXPECT_EQ(std::string(buffer.data()), expected);
  }
}

const std::string kSecret = "Secret-Passw0rd-4711";

class CrashingChild : public testing::Test {
 protected:
  // Takes the folder relative to C:, with single backslashes. The extra text is pasted into the
  // JSON object ahead of "imagePath", so it must be empty or end with a comma. Call this before
  // crash(), which needs the machine.
  void useMachine(const std::string& installFolder, const std::string& extraProcess = "") {
    folderInside = installFolder;
    const std::string json = R"({"process": {"session": 1, )" + extraProcess +
                             R"("imagePath": "C:\\)" + Escaped(installFolder) + R"(\\DriveSteward.exe"},
      "driveLetters": {"C": "C"}, "devices": []})";
    tm = std::make_unique<TestMachine>(json);
    fs::path folder = tm->folder() / "C";
    // Mirrors the Windows folder under the host directory that stands for drive C, one component
    // at a time, since a backslash does not separate directories on the host.
    for (const auto& part : QString::fromStdString(installFolder).split('\\')) folder /= part.toStdString();
    fs::create_directories(folder);
    installed = folder;
  }

  // Runs the child to its crash; returns its exit status.
  int crash(const std::string& mode) {
    // The data and configuration homes are put inside the machine's folder, so what the child
    // writes there goes to the test's own directory, which dumps() also searches.
    std::map<std::string, std::string> env = {{"SIMULATED_MACHINE", tm->folder().string()},
                                              {"XDG_DATA_HOME", (tm->folder() / "data").string()},
                                              {"XDG_CONFIG_HOME", (tm->folder() / "config").string()}};
    before = std::time(nullptr);
    ChildProcess child(BuiltProgram("tests/startup/crash_probe"), {mode}, env);
    const std::string line = child.ReadLineStartingWith("crashing ");
    // The prefix "crashing " is 9 characters long; what follows is the path of the trace log.
    // Without it the path stays empty and traceHas() returns false.
    tracePath = line.size() > 9 ? line.substr(9) : std::string();
    const int status = child.Wait();
    after = std::time(nullptr);
    childError = child.ErrorOutput();
    return status;
  }

  // Searches the whole machine folder and not just the install folder, so a dump in the wrong
  // place is still counted; the tests check its parent folder separately.
  std::vector<fs::path> dumps() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(tm->folder()))
      if (entry.path().extension() == ".dmp") found.push_back(entry.path());
    return found;
  }

  // True when the name carries a local time within the child's run.
  bool namedForTheCrashTime(const std::string& name) const {
    static const QRegularExpression pattern(QStringLiteral(R"(^DriveSteward(\d\d)(\d\d)(\d{4})_(\d\d)(\d\d)(\d\d)\.dmp$)"));
    const auto m = pattern.match(QString::fromStdString(name));
    if (!m.hasMatch()) return false;
    std::tm t{};
    t.tm_mon = m.captured(1).toInt() - 1;
    t.tm_mday = m.captured(2).toInt();
    t.tm_year = m.captured(3).toInt() - 1900;
    t.tm_hour = m.captured(4).toInt();
    t.tm_min = m.captured(5).toInt();
    t.tm_sec = m.captured(6).toInt();
    // A negative value lets mktime decide whether daylight saving applies. Zero would shift the
    // result by an hour in summer and push it outside the run.
    t.tm_isdst = -1;
    const std::time_t when = std::mktime(&t);
    // The name holds whole seconds only, so one second of slack is allowed at each end.
    return when >= before - 1 && when <= after + 1;
  }

  // A log that cannot be opened counts as not containing the text.
  bool traceHas(const QString& text) const {
    QFile f(QString::fromStdString(tracePath));
    return f.open(QIODevice::ReadOnly) && QString::fromUtf8(f.readAll()).contains(text);
  }

  // Doubles each backslash for use inside a JSON string: a\b becomes a\\b.
  static std::string Escaped(const std::string& s) {
    std::string out;
    for (char c : s) out += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return out;
  }

  std::unique_ptr<TestMachine> tm;
  std::string folderInside;
  // The host directory of the installed program, where the dump is expected.
  fs::path installed;
  std::string tracePath, childError;
  // Clock readings taken around the child's run; they bound the time in the dump's name.
  std::time_t before = 0, after = 0;
};

TEST_F(CrashingChild, LeavesOneDumpNamedAsDocumentedAndSaysWhereItIs) {
  useMachine("Program Files\\VEDRIX\\Drive Steward");
  EXPECT_NE(crash("segv"), 0);
  const auto found = dumps();
  ASSERT_EQ(found.size(), 1u) << childError;
  EXPECT_EQ(found[0].parent_path(), installed);
  const std::string name = found[0].filename().string();
  EXPECT_TRUE(namedForTheCrashTime(name)) << name;

  auto dump = testing_support::ReadDumpFile(found[0].string());
  ASSERT_TRUE(dump.valid);
  EXPECT_EQ(dump.word<int32_t>("SIGN", 0), SIGSEGV);
  EXPECT_EQ(dump.word<uint32_t>("EXCP", 0), DWORD(EXCEPTION_ACCESS_VIOLATION));
  // The parameter count is a 32-bit value at offset 16, so the 64-bit parameters follow unaligned
  // at 20 and 28.
  EXPECT_EQ(dump.word<uint32_t>("EXCP", 16), 2u);         // parameters: kind of access, address
  EXPECT_EQ(dump.word<uint64_t>("EXCP", 20), 1u);         // a write
  EXPECT_EQ(dump.word<uint64_t>("EXCP", 28), 0x10u);      // where it went
  EXPECT_NE(dump.word<uint64_t>("EXCP", 8), 0u);          // the faulting instruction
  // On Linux the main thread's id equals the process id.
  EXPECT_EQ(dump.word<uint32_t>("PROC", 4), dump.word<uint32_t>("PROC", 0));  // the main thread
  EXPECT_EQ(dump.word<uint32_t>("TYPE", 0), uint32_t(MiniDumpFilterMemory));
  EXPECT_GT(dump.word<uint64_t>("BTRC", 0), 2u);
  // What a crash report needs, not what the process held: no memory, no password.
  EXPECT_FALSE(dump.has("STCK"));
  EXPECT_FALSE(dump.has("MEMR"));
  EXPECT_EQ(dump.raw.find(kSecret), std::string::npos);

  const auto boxes = sim::RecordedMessageBoxes(tm->machine());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "DriveSteward has closed unexpectedly");
  EXPECT_EQ(boxes[0].text, "DriveSteward has encountered a problem and closed unexpectedly.\n Debug information has "
                           "been stored in " + name + " located in the DriveSteward executable folder.\n Please "
                           "provide this file to technical support if requested.");
  EXPECT_EQ(boxes[0].type, unsigned(MB_OK | MB_ICONERROR));
  // The last record before the crash reached the file.
  EXPECT_TRUE(traceHas(QStringLiteral("last record before the crash")));
}

TEST_F(CrashingChild, APathLongerThanTheOldBufferStillGetsItsDump) {
  // The full program path comes to 335 characters. It is split over two folders because common
  // Linux file systems limit a single name to 255 bytes.
  useMachine("Program Files\\" + std::string(150, 'a') + "\\" + std::string(150, 'b'));
  EXPECT_NE(crash("segv"), 0);
  const auto found = dumps();
  ASSERT_EQ(found.size(), 1u) << childError;
  EXPECT_EQ(found[0].parent_path(), installed);
  EXPECT_TRUE(namedForTheCrashTime(found[0].filename().string()));
  EXPECT_EQ(sim::RecordedMessageBoxes(tm->machine()).size(), 1u);
}

TEST_F(CrashingChild, TwoThreadsFaultingTogetherLeaveOneDump) {
  useMachine("Program Files\\VEDRIX\\Drive Steward");
  EXPECT_NE(crash("two-threads"), 0);
  EXPECT_EQ(dumps().size(), 1u) << childError;
  // Names differ only by the second, so two dumps written within one second could share a file;
  // the number of boxes shows a second report even then.
  EXPECT_EQ(sim::RecordedMessageBoxes(tm->machine()).size(), 1u);
}

// A fault inside a log call: the log's lock stays held by the faulting thread, and the
// handler passes over that log instead of waiting for it: the dump, the box, the end.
TEST_F(CrashingChild, AFaultInsideALogCallStillEndsWithTheDumpAndTheBox) {
  useMachine("Program Files\\VEDRIX\\Drive Steward");
  EXPECT_NE(crash("in-log"), 0);
  const auto found = dumps();
  ASSERT_EQ(found.size(), 1u) << childError;
  auto dump = testing_support::ReadDumpFile(found[0].string());
  ASSERT_TRUE(dump.valid);
  EXPECT_EQ(dump.word<int32_t>("SIGN", 0), SIGSEGV);
  EXPECT_EQ(dump.word<uint64_t>("EXCP", 28), 0x10u);  // the record's source file, not the probe's own fault
  const auto boxes = sim::RecordedMessageBoxes(tm->machine());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "DriveSteward has closed unexpectedly");
}

TEST_F(CrashingChild, WithoutTheDebugHelpLibraryThereIsNoDumpAndNoMessage) {
  useMachine("Program Files\\VEDRIX\\Drive Steward", R"("missingLibraries": ["dbghelp"], )");
  EXPECT_NE(crash("segv"), 0);
  EXPECT_TRUE(dumps().empty());
  EXPECT_TRUE(sim::RecordedMessageBoxes(tm->machine()).empty());
  // The log's last record must reach the file even when no dump can be written.
  EXPECT_TRUE(traceHas(QStringLiteral("last record before the crash")));
}

}  // namespace
