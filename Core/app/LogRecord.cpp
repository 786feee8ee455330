#include "app/LogRecord.h"

#include <spdlog/sinks/stdout_color_sinks.h>

#include <QByteArray>
#include <iostream>

#include "app/Logger.h"
#include "app/LoggerNames.h"

namespace qel::trestan {

namespace {

// Created on first use only, and kept for the life of the process.
const std::shared_ptr<spdlog::logger>& consoleLogger() {
  static const std::shared_ptr<spdlog::logger> console = [] {
    auto logger = std::make_shared<spdlog::logger>(LoggerNames::kConsole,
                                                   std::make_shared<spdlog::sinks::stdout_color_sink_mt>());
    try {
      spdlog::register_logger(logger);
    } catch (const spdlog::spdlog_ex& error) {
      std::cerr << "Console logger not registered: " << error.what() << std::endl;
    }
    return logger;
  }();
  return console;
}

// Line breaks go (each run of CR and LF is removed, its neighbours joined), so that every
// call leaves exactly one single-line record.
QString withoutLineBreaks(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text)
    if (c != u'\r' && c != u'\n') out += c;
  return out;
}

}  // namespace

spdlog::level::level_enum levelFromIndex(int index) {
  static constexpr spdlog::level::level_enum kLevels[] = {
      spdlog::level::err,   spdlog::level::warn,  spdlog::level::info,
      spdlog::level::debug, spdlog::level::trace, spdlog::level::critical,
  };
  const auto i = static_cast<unsigned>(index);
  return i < std::size(kLevels) ? kLevels[i] : spdlog::level::off;
}

std::shared_ptr<spdlog::logger> namedLogger(const char* name) { return spdlog::get(name); }

bool isRecordWanted(const std::shared_ptr<spdlog::logger>& logger) {
  return logger != nullptr || Logger::isLogToConsoleEnabled();
}

void writeRecord(const std::shared_ptr<spdlog::logger>& logger, spdlog::source_loc location,
                 spdlog::level::level_enum level, const QString& text, const QString& linePrefix) {
  const bool toConsole = Logger::isLogToConsoleEnabled();
  if (!logger && !toConsole) return;
  // The sinks take the system's 8-bit encoding.
  const QByteArray bytes = (linePrefix + withoutLineBreaks(text)).toLocal8Bit();
  const spdlog::string_view_t message(bytes.constData(), static_cast<size_t>(bytes.size()));
  if (logger) logger->log(location, level, message);
  if (toConsole) consoleLogger()->log(level, message);
}

}  // namespace qel::trestan
