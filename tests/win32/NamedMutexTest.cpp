/*
 * Checks named mutexes within one process and between processes: who is told that the name already
 * existed, how long an object lives, which sessions share a name and what becomes of ownership
 * when the owner dies. The other processes are runs of a probe program that prints a line after
 * each step. Reading that line before the next call is what puts the two sides in order, and a
 * line left unread would shift the later checks.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "ChildProcess.h"
#include "TestMachine.h"
#include "windows.h"

using testing_support::BuiltProgram;
using testing_support::ChildProcess;
using testing_support::TestMachine;

namespace {

// The test process itself lives in session 1, which the session test relies on.
const char* kMachine = R"({"process": {"session": 1}, "devices": []})";

std::filesystem::path Probe() { return BuiltProgram("tests/win32/win32_probe"); }

class NamedMutex : public testing::Test {
 protected:
  TestMachine tm{kMachine};
};

TEST_F(NamedMutex, OneObjectPerNameAndTheCreatorIsTold) {
  HANDLE a = CreateMutexW(nullptr, FALSE, u"Global\\com.example.one");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
  HANDLE b = CreateMutexW(nullptr, FALSE, u"Global\\com.example.one");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
  HANDLE other = CreateMutexW(nullptr, FALSE, u"Global\\com.example.One");  // names keep their case
  EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
  // The same object behind both handles: ownership taken through one is seen through the other.
  ASSERT_EQ(WaitForSingleObject(a, 0), WAIT_OBJECT_0);
  DWORD fromOtherThread = 0;
  // A mutex is owned by a thread, and its owner may take it again at once. Only a wait from
  // another thread can show that it is held.
  std::thread([&] { fromOtherThread = WaitForSingleObject(b, 20); }).join();
  EXPECT_EQ(fromOtherThread, DWORD(WAIT_TIMEOUT));
  // The release must come from the thread that waited, but it may go through either handle.
  EXPECT_TRUE(ReleaseMutex(b));
  for (HANDLE h : {a, b, other}) CloseHandle(h);
  // Gone with its last handle: the next one creates it afresh.
  HANDLE again = CreateMutexW(nullptr, FALSE, u"Global\\com.example.one");
  EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
  CloseHandle(again);
}

// After the Global prefix a further backslash is refused, and so is a name of 300 characters; the
// two give different errors.
TEST_F(NamedMutex, NamesTheObjectManagerRefuses) {
  EXPECT_EQ(CreateMutexW(nullptr, FALSE, u"Global\\a\\b"), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
  std::u16string tooLong(300, u'x');
  EXPECT_EQ(CreateMutexW(nullptr, FALSE, tooLong.c_str()), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(206));  // ERROR_FILENAME_EXCED_RANGE
}

TEST_F(NamedMutex, AnotherProcessMeetsTheSameGlobalObjectUntilItDies) {
  ChildProcess holder(Probe(), {"mutex", "Global\\com.example.shared"});
  ASSERT_EQ(holder.ReadLine(), "created");
  // This handle is closed before the child is killed, so the child has the last hold. Were it kept
  // open, the creation after the kill would find the object still there.
  HANDLE h = CreateMutexW(nullptr, FALSE, u"Global\\com.example.shared");
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
  CloseHandle(h);

  holder.Kill();  // no chance to close anything: the system drops its hold
  holder.Wait();
  h = CreateMutexW(nullptr, FALSE, u"Global\\com.example.shared");
  EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
  CloseHandle(h);
}

TEST_F(NamedMutex, LocalNamesBelongToOneSessionGlobalOnesToAll) {
  // The environment variable puts the child in session 7, so its Local name and the one created
  // here are two objects.
  ChildProcess otherSession(Probe(), {"mutex", "Local\\com.example.local"}, {{"SIMULATED_SESSION", "7"}});
  ASSERT_EQ(otherSession.ReadLine(), "created");
  HANDLE local = CreateMutexW(nullptr, FALSE, u"Local\\com.example.local");
  EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));  // session 1 has its own
  ChildProcess sameSession(Probe(), {"mutex", "com.example.local"}, {{"SIMULATED_SESSION", "1"}});
  EXPECT_EQ(sameSession.ReadLine(), "existed");  // a bare name is the session's own
  ChildProcess global(Probe(), {"mutex", "Global\\com.example.global"}, {{"SIMULATED_SESSION", "7"}});
  ASSERT_EQ(global.ReadLine(), "created");
  HANDLE g = CreateMutexW(nullptr, FALSE, u"Global\\com.example.global");
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
  CloseHandle(local);
  CloseHandle(g);
}

// The child prints "existed" on opening the mutex and "owned" once it has it, so the short wait
// here starts only after the child has become the owner.
TEST_F(NamedMutex, OwnershipCrossesProcessesAndAnOwnerThatDiesAbandonsIt) {
  HANDLE mine = CreateMutexW(nullptr, FALSE, u"Global\\com.example.owned");
  ASSERT_NE(mine, nullptr);
  ChildProcess owner(Probe(), {"mutex", "Global\\com.example.owned", "own"});
  ASSERT_EQ(owner.ReadLine(), "existed");
  ASSERT_EQ(owner.ReadLine(), "owned");
  EXPECT_EQ(WaitForSingleObject(mine, 50), DWORD(WAIT_TIMEOUT));
  owner.Kill();
  owner.Wait();
  // WAIT_ABANDONED still hands over ownership, so the mutex has to be released like one taken
  // normally. The long timeout leaves the system time to notice the death.
  EXPECT_EQ(WaitForSingleObject(mine, testing_support::hangGuardMs()), DWORD(WAIT_ABANDONED));
  EXPECT_TRUE(ReleaseMutex(mine));
  ChildProcess next(Probe(), {"mutex", "Global\\com.example.owned", "own"});
  EXPECT_EQ(next.ReadLine(), "existed");
  EXPECT_EQ(next.ReadLine(), "owned");  // released properly this time: not abandoned
  CloseHandle(mine);
}

}  // namespace
