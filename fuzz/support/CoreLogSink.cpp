// The application core's printf-style log functions (Core/app/CoreLog.h) for the targets
// over its readers: every record is formatted, as the program's log would format it, and
// dropped. The core's own logging stack is not part of these targets (the fuzz build's
// compiler cannot build it).
#include <cstdio>

#include "app/CoreLog.h"

namespace qel::trestan {

namespace {
void Format(const char* format, va_list arguments) __attribute__((format(printf, 1, 0)));
void Format(const char* format, va_list arguments) {
  char text[4096];
  if (format) std::vsnprintf(text, sizeof text, format, arguments);
}
}  // namespace

std::shared_ptr<spdlog::logger> coreLogger() { return nullptr; }

void aggregateLogger(const std::shared_ptr<spdlog::logger>&, spdlog::level::level_enum, const char* format,
                     va_list arguments) {
  Format(format, arguments);
}

extern "C" {
void coreLog(int, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  Format(format, arguments);
  va_end(arguments);
}
void logError(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  Format(format, arguments);
  va_end(arguments);
}
void logWarning(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  Format(format, arguments);
  va_end(arguments);
}
void logInfo(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  Format(format, arguments);
  va_end(arguments);
}
void logDebug(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  Format(format, arguments);
  va_end(arguments);
}
}  // extern "C"

}  // namespace qel::trestan
