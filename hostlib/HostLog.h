#pragma once
// Calls the caller's log callback, when there is one.
#include "HostLib.h"

namespace hostlib {

inline constexpr int kLogError = 0;
inline constexpr int kLogWarning = 1;
inline constexpr int kLogDebug = 3;

template <class... Arguments>
void Log(LogCallback log, int level, const char* format, Arguments... arguments) {
  if (log) log(level, format, arguments...);
}

}  // namespace hostlib
