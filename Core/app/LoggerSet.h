#pragma once
#include <spdlog/spdlog.h>

#include <memory>
#include <vector>

namespace qel::trestan {

// The loggers one main window created. The registry keeps its own handles, so the
// loggers outlive the set.
class LoggerSet {
 public:
  LoggerSet() = default;
  ~LoggerSet();
  LoggerSet(const LoggerSet&) = delete;
  LoggerSet& operator=(const LoggerSet&) = delete;

  // Creates and registers the application's loggers, each on a copy of the sink list,
  // and starts the periodic flush. A second call on the same set is refused.
  void configureLoggers(const std::vector<spdlog::sink_ptr>& sinks);

  bool isConfigured() const { return m_configured; }
  const std::vector<std::shared_ptr<spdlog::logger>>& loggers() const { return m_loggers; }

 private:
  std::vector<std::shared_ptr<spdlog::logger>> m_loggers;
  bool m_configured = false;
};

}  // namespace qel::trestan
