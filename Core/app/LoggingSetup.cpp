#include "app/LoggingSetup.h"

#include <spdlog/sinks/null_sink.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <chrono>
#include <iostream>

#include "app/ApplicationProperties.h"
#include "app/CrashSafeSinks.h"
#include "app/LogRecord.h"
#include "app/Logger.h"
#include "app/LoggerNames.h"

namespace qel::trestan {

namespace {

constexpr const char* kTracePattern = "[%Y-%m-%d %H:%M:%S.%e] [%n:%l] [%@] [%!] %v";
constexpr size_t kTraceFileMaxSize = 0x100000;
constexpr auto kDuplicateWindow = std::chrono::microseconds(5000000);

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A log file that cannot be opened must not stop the program: it runs without that file.
template <typename Make>
spdlog::sink_ptr fileSinkOrNothing(const QString& path, Make make) {
  try {
    return make(localPath(path));
  } catch (const spdlog::spdlog_ex& error) {
    std::cerr << "Log file " << localPath(path) << " not opened: " << error.what() << std::endl;
    return std::make_shared<spdlog::sinks::null_sink_mt>();
  }
}

}  // namespace

std::shared_ptr<spdlog::logger> setUpLogging(LoggerSet& loggers, std::source_location where) {
  const spdlog::source_loc here{where.file_name(), static_cast<int>(where.line()), where.function_name()};
  if (auto gui = namedLogger(LoggerNames::kGui)) {
    writeRecord(gui, here, spdlog::level::debug, QStringLiteral("Logging already setup. Skipping configuration"));
    return gui;
  }

  // Named once, from the day of set-up: a program that runs past midnight keeps writing
  // the file it started with.
  const QString datedPath = QDir(Logger::applicationDataFolder())
                                .filePath(Logger::datedLogFileName(
                                    appPropertyString(AppProperty::PRODUCT_CONCAT_NAME), QDate::currentDate()));
  Logger::setDatedLogPath(datedPath);

  // Every logger writes through these two; a crash handler flushes them without waiting.
  auto duplicateFilter = std::make_shared<DuplicateFilterSink>(kDuplicateWindow);
  watchForCrashFlush(duplicateFilter);
  // Appended to, never emptied.
  auto dated = fileSinkOrNothing(datedPath, [](const std::string& path) {
    auto sink = std::make_shared<DatedFileSink>(path, false);
    watchForCrashFlush(sink);
    return sink;
  });
  dated->set_level(spdlog::level::err);

  auto trace = fileSinkOrNothing(Logger::traceLogPath(), [](const std::string& path) {
    // No backups: when a record would pass the limit the file starts again empty.
    return std::make_shared<TraceFileSink>(path, kTraceFileMaxSize, 0, false);
  });
  trace->set_level(spdlog::level::trace);
  duplicateFilter->add_sink(trace);

  loggers.configureLoggers({dated, duplicateFilter});
  for (const char* name : LoggerNames::kAll) {
    if (const auto logger = namedLogger(name)) logger->set_level(spdlog::level::trace);
  }
  duplicateFilter->set_level(spdlog::level::trace);
  // Reaches the trace file through the filter; the dated log keeps the library's pattern.
  duplicateFilter->set_pattern(kTracePattern);

  auto gui = namedLogger(LoggerNames::kGui);
  writeRecord(gui, here, spdlog::level::info, QStringLiteral("Log file opened."));
  return gui;
}

}  // namespace qel::trestan
