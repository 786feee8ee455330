#pragma once
#include <spdlog/sinks/daily_file_sink.h>
#include <spdlog/spdlog.h>

#include <ctime>
#include <memory>
#include <mutex>
#include <source_location>

#include "app/LoggerSet.h"

namespace qel::trestan {

// The dated log's file name for a day: the base path (folder and product name) followed by
// the date as ddMMyyyy and ".log". The sink opens the next day's file at midnight, so a
// program that runs for days (or rebuilds its window) writes each day into that day's file.
struct DatedLogFileName {
  static spdlog::filename_t calc_filename(const spdlog::filename_t& base, const std::tm& day);
};
using DatedLogSink = spdlog::sinks::daily_file_sink<std::mutex, DatedLogFileName>;

// Sets up the sinks and loggers once per process: the dated log file (errors only until
// file logging is switched on) and, behind a 5 s duplicate filter, the 1 MiB trace file
// that takes every record. A later main window finds them and reuses them. Returns the
// "gui_log" logger. The first record names the caller as its source.
std::shared_ptr<spdlog::logger> setUpLogging(LoggerSet& loggers,
                                             std::source_location where = std::source_location::current());

}  // namespace qel::trestan
