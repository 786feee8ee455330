/*
 * Builds the named loggers once per set and registers them for lookup by name. They hold the same
 * sink objects, so a sink's level or pattern applies to all of them.
 */
#include "app/LoggerSet.h"

#include <chrono>
#include <iostream>

#include "app/LoggerNames.h"

namespace qel::trestan {

LoggerSet::~LoggerSet() = default;

void LoggerSet::configureLoggers(const std::vector<spdlog::sink_ptr>& sinks) {
  if (m_configured) {
    std::cerr << "Loggers already configured" << std::endl;
    return;
  }
  m_configured = true;
  for (const char* name : LoggerNames::kAll) {
    auto logger = std::make_shared<spdlog::logger>(name, sinks.begin(), sinks.end());
    m_loggers.push_back(logger);
    // Throws spdlog_ex when the name is already registered.
    spdlog::register_logger(logger);
  }
  // File output is buffered; the registry's flusher writes it out.
  spdlog::flush_every(std::chrono::seconds(10));
}

}  // namespace qel::trestan
