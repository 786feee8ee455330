/*
 * Keeps the process-wide logging switches and turns them into a level on the dated log's sink: err
 * with file logging off, warn with it on, info when verbose as well. The loggers share that sink,
 * so one change reaches them all. The switches are atomic and the dated path is behind a mutex, so
 * one thread can set them while others read.
 */
#include "app/Logger.h"

#include <spdlog/sinks/sink.h>

#include <QDir>
#include <QMutex>
#include <QStandardPaths>
#include <atomic>

#include "app/ApplicationProperties.h"
#include "app/LogRecord.h"
#include "app/LogStream.h"
#include "app/LoggerNames.h"

namespace qel::trestan::Logger {

namespace {

std::atomic<bool> g_logToFile{false};
std::atomic<bool> g_logToConsole{false};

QMutex g_pathMutex;
QString g_datedLogPath;

// The first sink of every logger is the dated log file.
spdlog::sink_ptr datedLogSink() {
  // Until the core logger is registered this yields null, and setDatedLevel then changes nothing.
  const auto core = namedLogger(LoggerNames::kCore);
  if (!core || core->sinks().empty()) return nullptr;
  return core->sinks().front();
}

void setDatedLevel(spdlog::level::level_enum level) {
  if (const auto sink = datedLogSink()) sink->set_level(level);
}

}  // namespace

void enableLogToFile(bool enable) {
  LogStream(2) << "enableLogToFile called\n";
  g_logToFile = enable;
  if (!enable) {
    setDatedLevel(spdlog::level::err);
    return;
  }
  LogStream(2) << appPropertyString(AppProperty::PRODUCT_NAME) << " "
               << appPropertyString(AppProperty::FULL_VERSION_INFO) << "\n";
  // Verbose does not survive this call, so setVerbose(true) has to come after it.
  setDatedLevel(spdlog::level::warn);
}

void toggleLogToFile() { enableLogToFile(!g_logToFile); }

bool isLogToFileEnabled() { return g_logToFile; }

void setVerbose(bool enable) {
  if (!g_logToFile) {
    LogStream(2) << "verbose logging called, but log to file is not ensabled\n";
    // The request is not remembered: enabling the file later starts at warn.
    setDatedLevel(spdlog::level::err);
  } else if (enable) {
    LogStream(2) << "Enable verbose logging\n";
    setDatedLevel(spdlog::level::info);
  } else {
    LogStream(2) << "Disable verbose logging\n";
    setDatedLevel(spdlog::level::warn);
  }
}

void setLogToConsole(bool enable) { g_logToConsole = enable; }

bool isLogToConsoleEnabled() { return g_logToConsole; }

QString applicationDataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

QString traceLogPath() { return QDir(applicationDataFolder()).filePath(QStringLiteral("DriveSteward-trace.log")); }

QString datedLogFileName(const QString& productConcatName, const QDate& date) {
  return productConcatName + date.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".log");
}

QString datedLogPath() {
  // The returned copy is made before the lock is released, so a later change of path cannot affect
  // it.
  QMutexLocker lock(&g_pathMutex);
  return g_datedLogPath;
}

void setDatedLogPath(const QString& path) {
  QMutexLocker lock(&g_pathMutex);
  g_datedLogPath = path;
}

}  // namespace qel::trestan::Logger
