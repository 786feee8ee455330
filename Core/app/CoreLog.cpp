#include "app/CoreLog.h"

#include <QString>

#include "app/LogRecord.h"
#include "app/LoggerNames.h"

namespace qel::trestan {

namespace {

void writeCore(spdlog::level::level_enum level, const char* format, va_list arguments)
    __attribute__((format(printf, 2, 0)));
void writeCore(spdlog::level::level_enum level, const char* format, va_list arguments) {
  aggregateLogger(coreLogger(), level, format, arguments);
}

}  // namespace

std::shared_ptr<spdlog::logger> coreLogger() { return namedLogger(LoggerNames::kCore); }

void aggregateLogger(const std::shared_ptr<spdlog::logger>& logger, spdlog::level::level_enum level,
                     const char* format, va_list arguments) {
  if (!isRecordWanted(logger)) return;
  const QString text = format ? QString::vasprintf(format, arguments) : QString();
  writeRecord(logger, spdlog::source_loc{__FILE__, __LINE__, "aggregateLogger"}, level, text);
}

extern "C" {

void coreLog(int level, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  writeCore(levelFromIndex(level), format, arguments);
  va_end(arguments);
}

void logError(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  writeCore(spdlog::level::err, format, arguments);
  va_end(arguments);
}

void logWarning(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  writeCore(spdlog::level::warn, format, arguments);
  va_end(arguments);
}

void logInfo(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  writeCore(spdlog::level::info, format, arguments);
  va_end(arguments);
}

void logDebug(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  writeCore(spdlog::level::debug, format, arguments);
  va_end(arguments);
}

}  // extern "C"

}  // namespace qel::trestan
