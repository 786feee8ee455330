#pragma once
// printf-style records to "core_log". The format must be a literal written here in the
// program: pass drive, server or user text only as an argument ("%s").
#include <spdlog/spdlog.h>

#include <cstdarg>
#include <memory>

namespace qel::trestan {

extern "C" {
void coreLog(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
}

// The "core_log" logger, empty before logging is set up.
std::shared_ptr<spdlog::logger> coreLogger();

// The common writer of the printf-style functions: formats, then writes the text as
// records (see LogRecord.h). Records carry this function's own source location.
void aggregateLogger(const std::shared_ptr<spdlog::logger>& logger, spdlog::level::level_enum level,
                     const char* format, va_list arguments) __attribute__((format(printf, 3, 0)));

}  // namespace qel::trestan
