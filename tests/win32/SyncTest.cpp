#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "windows.h"

TEST(MutexTest, OwnerMayTakeItAgainAndOnlyTheOwnerReleases) {
  HANDLE m = CreateMutexA(nullptr, FALSE, nullptr);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(WaitForSingleObject(m, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(m, 0), WAIT_OBJECT_0);
  DWORD other = 0;
  BOOL released = TRUE;
  std::thread([&] {
    other = WaitForSingleObject(m, 10);
    released = ReleaseMutex(m);
    if (!released) other |= GetLastError() << 16;
  }).join();
  EXPECT_EQ(other & 0xFFFF, WAIT_TIMEOUT);
  EXPECT_FALSE(released);
  EXPECT_EQ(other >> 16, DWORD(ERROR_NOT_OWNER));
  EXPECT_TRUE(ReleaseMutex(m));
  EXPECT_TRUE(ReleaseMutex(m));
  EXPECT_FALSE(ReleaseMutex(m));
  EXPECT_TRUE(CloseHandle(m));
  EXPECT_FALSE(CloseHandle(m));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
}

TEST(MutexTest, AMutexLeftHeldByAnEndedThreadIsAbandonedOnce) {
  HANDLE m = CreateMutexA(nullptr, FALSE, nullptr);
  std::thread([&] { EXPECT_EQ(WaitForSingleObject(m, 0), WAIT_OBJECT_0); }).join();
  EXPECT_EQ(WaitForSingleObject(m, 100), WAIT_ABANDONED);
  EXPECT_TRUE(ReleaseMutex(m));
  EXPECT_EQ(WaitForSingleObject(m, 0), WAIT_OBJECT_0);
  ReleaseMutex(m);
  CloseHandle(m);
}

TEST(SemaphoreTest, CountsUpToItsMaximum) {
  HANDLE s = CreateSemaphoreA(nullptr, 0, 1, nullptr);
  EXPECT_EQ(WaitForSingleObject(s, 0), WAIT_TIMEOUT);
  EXPECT_TRUE(ReleaseSemaphore(s, 1, nullptr));
  EXPECT_FALSE(ReleaseSemaphore(s, 1, nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_TOO_MANY_POSTS));
  EXPECT_EQ(WaitForSingleObject(s, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(s, 0), WAIT_TIMEOUT);
  CloseHandle(s);
  EXPECT_EQ(WaitForSingleObject(s, 0), WAIT_FAILED);
}

TEST(ThreadTest, ThreadRunsAndReportsItsExitCode) {
  static std::atomic<int> ran{0};
  int three = 3;
  DWORD id = 0;
  HANDLE t = CreateThread(
      nullptr, 0, [](LPVOID p) -> DWORD { ran += *static_cast<int*>(p); return 42; }, &three, 0, &id);
  ASSERT_NE(t, nullptr);
  EXPECT_NE(id, 0u);
  EXPECT_NE(id, GetCurrentThreadId());
  EXPECT_EQ(WaitForSingleObject(t, 5000), WAIT_OBJECT_0);
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(t, &code));
  EXPECT_EQ(code, 42u);
  EXPECT_EQ(ran.load(), 3);
  CloseHandle(t);
}

TEST(LastErrorTest, IsPerThread) {
  SetLastError(5);
  std::thread([] {
    EXPECT_EQ(GetLastError(), 0u);
    SetLastError(7);
  }).join();
  EXPECT_EQ(GetLastError(), 5u);
}

TEST(FormatMessageTest, SystemTextsInBothFormsAndAllocated) {
  char buffer[128];
  DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, ERROR_ACCESS_DENIED, 0,
                           buffer, sizeof buffer, nullptr);
  EXPECT_STREQ(buffer, "Access is denied.\r\n");
  EXPECT_EQ(n, 19u);

  char16_t* wide = nullptr;
  n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, ERROR_FILE_NOT_FOUND, 0, reinterpret_cast<LPWSTR>(&wide), 0, nullptr);
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(std::u16string(wide), u"The system cannot find the file specified.\r\n");
  EXPECT_EQ(n, std::u16string(wide).size());
  LocalFree(wide);

  EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, ERROR_ACCESS_DENIED, 0,
                           buffer, 5, nullptr),
            0u);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 0x12345, 0, buffer, sizeof buffer, nullptr), 0u);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_MR_MID_NOT_FOUND));
}

TEST(FormatMessageTest, ATextWithInsertsNeedsIgnoreInserts) {
  char buffer[256];
  EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 34, 0, buffer, sizeof buffer, nullptr), 0u);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
  EXPECT_GT(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, 34, 0, buffer,
                           sizeof buffer, nullptr),
            0u);
  EXPECT_NE(std::string(buffer).find("%1"), std::string::npos);
}

// Handle values are never handed out twice, also once the table uses a closed handle's
// place again, and across many handles at once.
TEST(HandleTest, ClosedHandlesStayInvalidAndValuesAreNeverReused) {
  std::set<HANDLE> seen;
  std::vector<HANDLE> open;
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 5000; ++i) {
      HANDLE e = CreateEventW(nullptr, TRUE, FALSE, nullptr);
      ASSERT_NE(e, nullptr);
      EXPECT_TRUE(seen.insert(e).second) << "a handle value came back";
      open.push_back(e);
    }
    EXPECT_TRUE(SetEvent(open.front()));
    EXPECT_EQ(WaitForSingleObject(open.front(), 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(open.back(), 0), DWORD(WAIT_TIMEOUT));
    for (HANDLE e : open) ASSERT_TRUE(CloseHandle(e));
    for (HANDLE e : {open.front(), open[open.size() / 2], open.back()}) {
      EXPECT_FALSE(SetEvent(e));
      EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
      EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_FAILED);
      EXPECT_FALSE(CloseHandle(e));
    }
    open.clear();
  }
  // Values that were never handed out are refused too.
  for (uintptr_t v : {uintptr_t{4}, uintptr_t{0x102}, uintptr_t{0x7FFFFFF0}, ~uintptr_t{3}})
    EXPECT_FALSE(SetEvent(reinterpret_cast<HANDLE>(v))) << v;
}

// Threads that use a handle while another closes it see either the object or an invalid
// handle, never a freed object (the sanitizer build catches that).
TEST(HandleTest, UseRacingCloseSeesTheObjectOrAnInvalidHandle) {
  constexpr int kRounds = 200;
  for (int round = 0; round < kRounds; ++round) {
    HANDLE e = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    std::atomic<bool> go{false};
    std::atomic<int> invalid{0};
    std::vector<std::thread> users;
    for (int t = 0; t < 3; ++t)
      users.emplace_back([&] {
        while (!go.load()) std::this_thread::yield();
        for (int i = 0; i < 200; ++i) {
          HANDLE both[2] = {e, e};
          if (!SetEvent(e) || WaitForMultipleObjects(2, both, FALSE, 0) == WAIT_FAILED) {
            EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
            ++invalid;
            return;
          }
        }
      });
    go = true;
    std::this_thread::yield();
    EXPECT_TRUE(CloseHandle(e));
    for (auto& u : users) u.join();
    EXPECT_FALSE(SetEvent(e));
  }
}

// A set wakes the waits on that event and no other; an auto-reset event lets one waiter
// through per set, a manual-reset one all of them.
TEST(EventTest, SetWakesItsOwnWaitersOnly) {
  HANDLE automatic = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  HANDLE manual = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE other = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  std::atomic<int> autoWoken{0}, manualWoken{0}, otherWoken{0};
  std::vector<std::thread> waiters;
  for (int i = 0; i < 2; ++i) {
    waiters.emplace_back([&] {
      if (WaitForSingleObject(automatic, 5000) == WAIT_OBJECT_0) ++autoWoken;
    });
    waiters.emplace_back([&] {
      HANDLE set[2] = {other, manual};
      if (WaitForMultipleObjects(2, set, FALSE, 5000) == WAIT_OBJECT_0 + 1) ++manualWoken;
    });
  }
  waiters.emplace_back([&] {
    if (WaitForSingleObject(other, 300) == WAIT_OBJECT_0) ++otherWoken;
  });
  EXPECT_TRUE(SetEvent(manual));
  EXPECT_TRUE(SetEvent(automatic));
  for (int i = 0; i < 2500 && (autoWoken < 1 || manualWoken < 2); ++i) Sleep(2);
  EXPECT_EQ(manualWoken.load(), 2);
  EXPECT_EQ(autoWoken.load(), 1) << "one set lets one waiter of an auto-reset event through";
  EXPECT_TRUE(SetEvent(automatic));
  for (auto& w : waiters) w.join();
  EXPECT_EQ(autoWoken.load(), 2);
  EXPECT_EQ(otherWoken.load(), 0);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0) << "a manual-reset event stays set";
  for (HANDLE h : {automatic, manual, other}) CloseHandle(h);
}
