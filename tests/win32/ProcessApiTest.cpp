#include <gtest/gtest.h>
#include <signal.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "ChildProcess.h"
#include "DumpFile.h"
#include "MessageBoxes.h"
#include "TestMachine.h"
#include "dbghelp.h"
#include "windows.h"
#include "winuser.h"

using testing_support::BuiltProgram;
using testing_support::ChildProcess;
using testing_support::TestMachine;

namespace {

const char* kInstalled = R"({"process": {"session": 3,
  "imagePath": "C:\\Program Files\\VEDRIX\\Drive Steward\\DriveSteward.exe"},
  "driveLetters": {"C": "C"}, "devices": []})";

TEST(ProcessIdentity, SessionOfThisAndOtherProcesses) {
  TestMachine tm(kInstalled);
  DWORD session = 0;
  ASSERT_TRUE(ProcessIdToSessionId(GetCurrentProcessId(), &session));
  EXPECT_EQ(session, 3u);
  ChildProcess other(BuiltProgram("tests/win32/win32_probe"), {"mutex", "Global\\x"}, {{"SIMULATED_SESSION", "9"}});
  ASSERT_EQ(other.ReadLine(), "created");
  ASSERT_TRUE(ProcessIdToSessionId(static_cast<DWORD>(other.Pid()), &session));
  EXPECT_EQ(session, 9u);
  EXPECT_FALSE(ProcessIdToSessionId(0x7FFFFFF0, &session));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
}

TEST(ProcessIdentity, TheProgramsWindowsPathAndItsTruncation) {
  TestMachine tm(kInstalled);
  const std::string expected = "C:\\Program Files\\VEDRIX\\Drive Steward\\DriveSteward.exe";
  char path[MAX_PATH];
  EXPECT_EQ(GetModuleFileNameA(nullptr, path, sizeof path), expected.size());
  EXPECT_EQ(path, expected);
  char small[10];
  EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof small), DWORD(sizeof small));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_STREQ(small, "C:\\Progra");
  WCHAR wide[MAX_PATH];
  EXPECT_EQ(GetModuleFileNameW(nullptr, wide, MAX_PATH), expected.size());
  EXPECT_EQ(wide[expected.size() - 1], u'e');
}

TEST(ProcessIdentity, WithoutAnInstallPathTheRealProgramIsNamedWindowsFashion) {
  TestMachine tm(R"({"devices": []})");
  char path[4096];
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  ASSERT_GT(n, 4u);
  std::string p(path, n);
  EXPECT_EQ(p.find('/'), std::string::npos);
  EXPECT_EQ(p.substr(p.size() - 4), ".exe");
  // The folder part leads back to the real program's folder.
  std::string folder = p.substr(0, p.rfind('\\') + 1) + "probe.txt";
  HANDLE f = CreateFileA(folder.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  CloseHandle(f);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "probe.txt"));
  std::filesystem::remove(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "probe.txt");
}

TEST(SystemLibraries, TheDumpWriterIsFoundByNameUnlessTheMachineLacksIt) {
  TestMachine tm(kInstalled);
  HMODULE dbghelp = LoadLibraryA("dbghelp");
  ASSERT_NE(dbghelp, nullptr);
  EXPECT_EQ(LoadLibraryW(u"DbgHelp.dll"), dbghelp);
  EXPECT_NE(GetProcAddress(dbghelp, "MiniDumpWriteDump"), nullptr);
  EXPECT_EQ(GetProcAddress(dbghelp, "MiniDumpReadDumpStream"), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_PROC_NOT_FOUND));
  EXPECT_EQ(LoadLibraryA("shell32"), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_MOD_NOT_FOUND));

  TestMachine without(R"({"process": {"missingLibraries": ["dbghelp.dll"]}, "devices": []})");
  EXPECT_EQ(LoadLibraryA("dbghelp"), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_MOD_NOT_FOUND));
}

TEST(MessageBoxes, AreWrittenDownAndAnsweredWithTheFirstButton) {
  TestMachine tm(kInstalled);
  EXPECT_EQ(MessageBoxW(nullptr, u"Text with \"quotes\"\nand a line", u"Caption \u00e9", MB_OK | MB_ICONERROR), IDOK);
  EXPECT_EQ(MessageBoxA(nullptr, "Continue?", nullptr, MB_YESNO), IDYES);
  auto boxes = sim::RecordedMessageBoxes(tm.machine());
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, "Caption \xc3\xa9");
  EXPECT_EQ(boxes[0].text, "Text with \"quotes\"\nand a line");
  EXPECT_EQ(boxes[0].type, unsigned(MB_OK | MB_ICONERROR));
  EXPECT_EQ(boxes[1].caption, "Error");  // no caption given
  EXPECT_EQ(boxes[0].pid, ::getpid());
}

// A filter that lets execution go on, for a signal sent to this thread.
DWORD g_seenCode = 0;
LONG WINAPI Resume(EXCEPTION_POINTERS* p) {
  g_seenCode = p->ExceptionRecord->ExceptionCode;
  return EXCEPTION_CONTINUE_EXECUTION;
}

TEST(ExceptionFilter, SeesTheFaultAsAStructuredExceptionAndItsAnswerCounts) {
  LPTOP_LEVEL_EXCEPTION_FILTER before = SetUnhandledExceptionFilter(Resume);
  ::raise(SIGFPE);
  EXPECT_EQ(g_seenCode, DWORD(EXCEPTION_FLT_INVALID_OPERATION));
  ::raise(SIGILL);
  EXPECT_EQ(g_seenCode, DWORD(EXCEPTION_ILLEGAL_INSTRUCTION));
  EXPECT_EQ(SetUnhandledExceptionFilter(before), &Resume);
}

TEST(MiniDump, WritesATaggedFileWithoutMemoryOutsideAFault) {
  TestMachine tm(kInstalled);
  const std::string path = (tm.folder() / "direct.dmp").string();
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  ASSERT_TRUE(MiniDumpWriteDump(GetCurrentProcess(), GetCurrentProcessId(), file,
                                MINIDUMP_TYPE(MiniDumpScanMemory | MiniDumpWithIndirectlyReferencedMemory), nullptr,
                                nullptr, nullptr));
  CloseHandle(file);
  auto dump = testing_support::ReadDumpFile(path);
  ASSERT_TRUE(dump.valid);
  EXPECT_EQ(dump.word<uint32_t>("PROC", 0), uint32_t(::getpid()));
  EXPECT_EQ(dump.word<uint32_t>("PROC", 4), GetCurrentThreadId());
  EXPECT_GT(dump.word<uint64_t>("BTRC", 0), 0u);
  EXPECT_FALSE(dump.has("SIGN"));
  EXPECT_FALSE(dump.has("STCK"));  // no faulting thread whose stack could be read

  HANDLE readOnly = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_FALSE(MiniDumpWriteDump(GetCurrentProcess(), GetCurrentProcessId(), readOnly, MiniDumpNormal, nullptr,
                                 nullptr, nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
  CloseHandle(readOnly);
}

}  // namespace

namespace {

// Attributes by Windows name: a drive letter of the machine maps into its folder.
TEST(FileAttributes, FilesFoldersAndNamesThatAreNotThere) {
  TestMachine tm(kInstalled);
  std::filesystem::create_directories(tm.folder() / "C" / "Windows" / "system32");
  std::ofstream(tm.folder() / "C" / "Windows" / "system32" / "tool.exe") << "x";
  EXPECT_EQ(GetFileAttributesW(u"C:\\Windows\\system32\\tool.exe"), DWORD(FILE_ATTRIBUTE_NORMAL));
  EXPECT_EQ(GetFileAttributesA("C:\\Windows\\system32"), DWORD(FILE_ATTRIBUTE_DIRECTORY));
  EXPECT_EQ(GetFileAttributesW(u"C:\\Windows\\system32\\other.exe"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(GetFileAttributesW(u"Z:\\tool.exe"), INVALID_FILE_ATTRIBUTES) << "a drive the machine does not have";
  EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
  EXPECT_EQ(GetFileAttributesW(nullptr), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
