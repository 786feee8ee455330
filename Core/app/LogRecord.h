#pragma once
// The one way a finished text becomes log records. The text reaches spdlog as a plain
// string, never as a format: drive serials, XML and paths may hold braces or percent
// signs. Every call is one single-line record: line breaks are removed, not split.
#include <spdlog/spdlog.h>

#include <QString>
#include <QStringView>
#include <memory>
#include <utility>

#include "app/QStringFormatter.h"
#include "app/SecretText.h"

namespace qel::trestan {

// The level of a level index as the device library and coreLog use it: 0 error,
// 1 warning, 2 info, 3 debug, 4 trace, 5 critical; anything else is written as "off".
spdlog::level::level_enum levelFromIndex(int index);

// The registered logger of that name, empty when logging is not set up.
std::shared_ptr<spdlog::logger> namedLogger(const char* name);

// Writes text to the logger (skipped when it is empty) and, when console logging is on,
// to the console logger without a source location. linePrefix starts the record.
void writeRecord(const std::shared_ptr<spdlog::logger>& logger, spdlog::source_loc location,
                 spdlog::level::level_enum level, const QString& text, const QString& linePrefix = QString());

bool isRecordWanted(const std::shared_ptr<spdlog::logger>& logger);

// fmt-style record ("{0}" placeholders). The format must be a literal; the arguments
// are only ever data. Pass secrets as SecretText.
template <typename... Args>
void logRecord(const std::shared_ptr<spdlog::logger>& logger, spdlog::source_loc location,
               spdlog::level::level_enum level, fmt::format_string<Args...> format, Args&&... args) {
  if (!isRecordWanted(logger)) return;
  std::string text;
  try {
    text = fmt::format(format, std::forward<Args>(args)...);
  } catch (const fmt::format_error&) {
    // Keep the record rather than lose it; the format alone holds no data.
    const fmt::string_view literal = format;
    text = std::string(literal.data(), literal.size());
  }
  writeRecord(logger, location, level, QString::fromStdString(text));
}

}  // namespace qel::trestan

// The caller's source file, line and function, for a record written further down.
#define TRESTAN_LOG_HERE ::spdlog::source_loc{__FILE__, __LINE__, SPDLOG_FUNCTION}

// A record with the caller's source file, line and function:
//   TRESTAN_LOG(namedLogger(LoggerNames::kGui), spdlog::level::info, "Drive {0} selected", serial);
#define TRESTAN_LOG(logger, level, ...) \
  ::qel::trestan::logRecord((logger), ::spdlog::source_loc{__FILE__, __LINE__, SPDLOG_FUNCTION}, (level), __VA_ARGS__)
