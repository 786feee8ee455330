#pragma once
// What the two run-at-logon commands share.
#include <chrono>

namespace qel::trestan::RunAtStartupTask {

// The task's name, also how it is recognised in schtasks' answers (case-sensitively).
inline constexpr const char* kName = "DriveStewardAutorun";
// A hung schtasks must not hold up the worker thread (the initial scan waits behind it).
inline constexpr std::chrono::milliseconds kTimeLimit{60000};

}  // namespace qel::trestan::RunAtStartupTask
