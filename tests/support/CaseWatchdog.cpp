// Every test program's watchdog (linked into each by trestan_test): a case, or the program's
// start or end around its cases, that runs past its ceiling is a hang. The watchdog then says
// where the program was and for how long, and ends it, well before ctest's limit for the
// whole part (cmake/GroupedGoogleTests.cmake), so the output of a hung run ends with the
// name of the case it hung in, not with ctest's bare "Timeout".
//
// The ceiling is TRESTAN_TEST_CASE_LIMIT seconds (tests/CMakeLists.txt), stretched by
// TRESTAN_TEST_TIME_FACTOR (HangGuard.h). It only catches a hang: the longest case takes a
// small part of it on a loaded machine. TRESTAN_TEST_CASE_LIMIT=0 in the environment turns
// the watchdog off (a debugger at a breakpoint), another number replaces the ceiling.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "HangGuard.h"

#ifndef TRESTAN_TEST_CASE_LIMIT
#define TRESTAN_TEST_CASE_LIMIT 900
#endif

namespace {

using Clock = std::chrono::steady_clock;

// Kept for the whole process: the watching thread outlives the listener, which GoogleTest
// deletes with its own state at the process's end.
struct Watch {
  std::mutex m;
  std::condition_variable changed;
  std::string where;
  Clock::time_point since;
  Clock::time_point deadline = Clock::time_point::max();
};
Watch* theWatch = nullptr;

std::chrono::seconds caseLimit() {
  long seconds = TRESTAN_TEST_CASE_LIMIT;
  if (const char* text = std::getenv("TRESTAN_TEST_CASE_LIMIT")) seconds = std::strtol(text, nullptr, 10);
  return std::chrono::seconds(seconds > 0 ? seconds * testing_support::testTimeFactor() : 0);
}

[[noreturn]] void endAsHung(const Watch& watch, std::chrono::seconds limit) {
  const auto ran = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - watch.since).count();
  std::fflush(stdout);
  std::fprintf(stderr,
               "\n[ HUNG     ] %s: still running after %lld s, past the %lld s one case may take; "
               "the program is ended here\n",
               watch.where.c_str(), static_cast<long long>(ran), static_cast<long long>(limit.count()));
  std::fflush(stderr);
  std::abort();
}

class CaseWatchdog : public testing::EmptyTestEventListener {
 public:
  explicit CaseWatchdog(std::chrono::seconds limit) : limit_(limit), watch_(theWatch = new Watch) {
    std::thread([watch = watch_, limit] {
      std::unique_lock<std::mutex> lock(watch->m);
      for (;;) {
        if (watch->deadline == Clock::time_point::max())
          watch->changed.wait(lock);
        else if (watch->changed.wait_until(lock, watch->deadline) == std::cv_status::timeout &&
                 Clock::now() >= watch->deadline)
          endAsHung(*watch, limit);
      }
    }).detach();
  }

  void OnTestProgramStart(const testing::UnitTest&) override { arm("the program's start, before its first case"); }
  void OnTestStart(const testing::TestInfo& info) override { arm(nameOf(info)); }
  void OnTestEnd(const testing::TestInfo& info) override {
    arm("after " + nameOf(info) + " (the tear-down of its suite or the set-up of the next)");
  }
  void OnTestProgramEnd(const testing::UnitTest&) override { arm("the program's end, after its last case"); }

 private:
  static std::string nameOf(const testing::TestInfo& info) {
    return std::string(info.test_suite_name()) + "." + info.name();
  }
  void arm(std::string where) {
    std::lock_guard<std::mutex> lock(watch_->m);
    watch_->where = std::move(where);
    watch_->since = Clock::now();
    watch_->deadline = watch_->since + limit_;
    watch_->changed.notify_all();
  }

  std::chrono::seconds limit_;
  Watch* watch_;
};

// Before main: GoogleTest keeps listeners appended before InitGoogleTest.
[[maybe_unused]] const bool installed = [] {
  const std::chrono::seconds limit = caseLimit();
  if (limit.count() > 0) testing::UnitTest::GetInstance()->listeners().Append(new CaseWatchdog(limit));
  return true;
}();

}  // namespace
