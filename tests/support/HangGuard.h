#pragma once
// How long a test waits for an event (a signal, a file, a drive's journal entry, a process's
// end) before it calls the run hung. The ceiling is only a guard: a test goes on as soon as
// its event comes, so a sound run never pays for it, and it is far beyond what any wait takes
// on a loaded machine (the suite beside a CPU load of as many workers as cores, under the
// sanitizers), so a slow run waits for the event instead of failing at a time. A verdict is
// never a duration: where a time limit of the program is the behaviour, the test drives it by
// a clock of its own or bounds it by the limit it sets, never by the machine's speed.
//
// TRESTAN_TEST_TIME_FACTOR (a whole number, default 1) stretches every ceiling, this one and
// the test programs' per-case watchdog (CaseWatchdog.cpp), for a debugger or a far slower
// machine. ctest's own limits (cmake/GroupedGoogleTests.cmake) stay as configured: with a
// factor, run the test program by hand or configure a larger TRESTAN_TEST_CASE_LIMIT.
#include <chrono>
#include <cstdlib>

namespace testing_support {

inline int testTimeFactor() {
  const char* text = std::getenv("TRESTAN_TEST_TIME_FACTOR");
  const long factor = text ? std::strtol(text, nullptr, 10) : 1;
  return factor >= 1 && factor <= 1000 ? static_cast<int>(factor) : 1;
}

// The ceiling of every wait for an event.
inline std::chrono::milliseconds hangGuard() {
  return std::chrono::milliseconds(std::chrono::minutes(5)) * testTimeFactor();
}
// The same in milliseconds, for the waits that take an int (QSignalSpy::wait, QTest::qWaitFor).
inline int hangGuardMs() { return static_cast<int>(hangGuard().count()); }

}  // namespace testing_support
