#pragma once

namespace qel::zazorucore {

// Every library operation takes one of these last and passes it down unchanged. The
// library never formats a message itself: the callback gets the printf format and its
// arguments. Levels: 0 error, 1 warning, 2 info, 3 debug.
using LogCallback = void (*)(int level, const char* format, ...);

enum LogLevel { LOG_LEVEL_ERROR = 0, LOG_LEVEL_WARNING = 1, LOG_LEVEL_INFO = 2, LOG_LEVEL_DEBUG = 3 };

// For probes whose failures are expected.
void SilentLog(int level, const char* format, ...);

}  // namespace qel::zazorucore
