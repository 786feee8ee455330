/*
 * Passes printf-style messages from three libraries to the registered logger of each. The
 * callbacks differ only in the logger name: each opens its variable arguments, lends them to
 * libraryRecord and closes them again, and libraryRecord formats the text and hands it to
 * writeRecord.
 */
#include "app/LibraryLogCallbacks.h"

#include <QString>
#include <cstdarg>
#include <iterator>

#include "app/LogRecord.h"
#include "app/LoggerNames.h"

namespace qel::trestan {

namespace {

void libraryRecord(const char* loggerName, int level, const char* format, va_list arguments)
    __attribute__((format(printf, 3, 0)));
void libraryRecord(const char* loggerName, int level, const char* format, va_list arguments) {
  const auto logger = namedLogger(loggerName);
  // Saves the formatting when the logger is not registered and console logging is off, as nothing
  // would take the record.
  if (!isRecordWanted(logger)) return;
  // The caller's format is the library's own literal; its arguments may hold any text.
  const QString text = format ? QString::vasprintf(format, arguments) : QString();
  // writeRecord drops line breaks, so "disk\r\nfull" at level 1 becomes "LOG_WARNING: diskfull".
  writeRecord(logger, spdlog::source_loc{__FILE__, __LINE__, "aggregateLogger"}, spdlog::level::debug, text,
              QString::fromLatin1(libraryLevelPrefix(level)));
}

}  // namespace

const char* libraryLevelPrefix(int level) {
  static constexpr const char* kPrefixes[] = {
      "LOG_ERROR: ", "LOG_WARNING: ", "LOG_INFO: ", "LOG_DEBUG: ", "LOG_TRADE: ", "LOG_CRITICAL: ",
  };
  // A negative level becomes a huge unsigned number, so one bound check covers both ends: -1 and 6
  // both give "LOG_UNKNOWN: ".
  const auto i = static_cast<unsigned>(level);
  return i < std::size(kPrefixes) ? kPrefixes[i] : "LOG_UNKNOWN: ";
}

void corelibLogCallback(int level, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  libraryRecord(LoggerNames::kCorelib, level, format, arguments);
  va_end(arguments);
}

void libnetLogCallback(int level, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  libraryRecord(LoggerNames::kLibnet, level, format, arguments);
  va_end(arguments);
}

void hostlibLogCallback(int level, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  libraryRecord(LoggerNames::kHostlib, level, format, arguments);
  va_end(arguments);
}

}  // namespace qel::trestan
