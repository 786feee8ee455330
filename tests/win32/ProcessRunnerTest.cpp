#include <gtest/gtest.h>

#include <string>

#include "TestMachine.h"
#include "windows.h"

using testing_support::TestMachine;

namespace {

const char* kMachine = R"({"devices": [], "programs": {"schtasks": {"failures": [{"exitCode": 3221225781}]}}})";

struct Started {
  PROCESS_INFORMATION info{};
  HANDLE output = nullptr;
};

Started start(const std::u16string& commandLine) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE read = nullptr, write = nullptr;
  EXPECT_TRUE(CreatePipe(&read, &write, &inherit, 0));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = write;
  startup.hStdError = write;
  std::u16string line = commandLine;
  Started s;
  EXPECT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &s.info));
  CloseHandle(write);
  s.output = read;
  return s;
}

std::string readAll(HANDLE h) {
  std::string out;
  char buffer[512];
  DWORD n = 0;
  while (ReadFile(h, buffer, sizeof buffer, &n, nullptr) && n > 0) out.append(buffer, n);
  return out;
}

// Linux keeps 8 bits of an exit status; the runner hands back all 32.
TEST(ProcessRunner, ReturnsTheFullExitCode) {
  TestMachine tm(kMachine);
  Started s = start(u"schtasks.exe /query");
  readAll(s.output);
  EXPECT_EQ(WaitForSingleObject(s.info.hProcess, 20000), DWORD(WAIT_OBJECT_0));
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeProcess(s.info.hProcess, &code));
  EXPECT_EQ(code, 0xC0000135u);
  EXPECT_FALSE(TerminateProcess(s.info.hProcess, 1)) << "it has ended";
  for (HANDLE h : {s.output, s.info.hProcess, s.info.hThread}) EXPECT_TRUE(CloseHandle(h));

  PROCESS_INFORMATION none{};
  STARTUPINFOW startup{};
  std::u16string missing = u"\"no such program\" /x";
  EXPECT_FALSE(CreateProcessW(nullptr, missing.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &none));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
}

// Windows' own programs are found by their full path in the system folder as well as by
// their bare name; the same name in another folder is another program.
TEST(ProcessRunner, SystemProgramsByTheirFullPath) {
  TestMachine tm(R"({"devices": [], "os": {"systemDirectory": "C:\\Windows\\System32\\"}})");
  for (const char16_t* line : {u"C:\\windows\\system32\\schtasks.exe /query", u"\"C:/Windows/System32/schtasks\" /query"}) {
    Started s = start(line);
    EXPECT_NE(readAll(s.output).find("TaskName"), std::string::npos);
    EXPECT_EQ(WaitForSingleObject(s.info.hProcess, 20000), DWORD(WAIT_OBJECT_0));
    for (HANDLE h : {s.output, s.info.hProcess, s.info.hThread}) CloseHandle(h);
  }
  for (const char16_t* line : {u"C:\\Windows\\schtasks.exe", u"C:\\Windows\\System32\\Sub\\schtasks.exe", u"C:\\Windows\\System32\\"}) {
    std::u16string text = line;
    PROCESS_INFORMATION none{};
    STARTUPINFOW startup{};
    EXPECT_FALSE(CreateProcessW(nullptr, text.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &none));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
  }
}

TEST(ProcessRunner, AHungProgramIsStillActiveUntilItIsTerminated) {
  TestMachine tm(R"({"devices": [], "programs": {"diskpart": {"hang": true}}})");
  Started s = start(u"diskpart");
  EXPECT_EQ(WaitForSingleObject(s.info.hProcess, 100), DWORD(WAIT_TIMEOUT));
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeProcess(s.info.hProcess, &code));
  EXPECT_EQ(code, DWORD(STILL_ACTIVE));
  EXPECT_TRUE(TerminateProcess(s.info.hProcess, 1460));
  EXPECT_EQ(WaitForSingleObject(s.info.hProcess, 20000), DWORD(WAIT_OBJECT_0));
  ASSERT_TRUE(GetExitCodeProcess(s.info.hProcess, &code));
  EXPECT_EQ(code, 1460u);
  readAll(s.output);
  for (HANDLE h : {s.output, s.info.hProcess, s.info.hThread}) CloseHandle(h);
}

// The program splits its command line back into the arguments the caller quoted.
TEST(ProcessRunner, ArgumentsAreSplitTheWayWindowsProgramsDo) {
  TestMachine tm(R"({"devices": []})");
  Started s = start(uR"(schtasks /query "a \"b\" c\\" )");
  const std::string said = readAll(s.output);
  EXPECT_NE(said.find(R"('a "b" c\')"), std::string::npos) << said;
  WaitForSingleObject(s.info.hProcess, 20000);
  for (HANDLE h : {s.output, s.info.hProcess, s.info.hThread}) CloseHandle(h);
}

}  // namespace
