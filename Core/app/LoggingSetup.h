#pragma once
#include <spdlog/spdlog.h>

#include <memory>
#include <source_location>

#include "app/LoggerSet.h"

namespace qel::trestan {

// Sets up the sinks and loggers once per process: the dated log file, named after the day
// of set-up (errors only until file logging is switched on) and, behind a 5 s duplicate
// filter, the 1 MiB trace file that takes every record. A later main window finds them and reuses them. Returns the
// "gui_log" logger. The first record names the caller as its source.
std::shared_ptr<spdlog::logger> setUpLogging(LoggerSet& loggers,
                                             std::source_location where = std::source_location::current());

}  // namespace qel::trestan
