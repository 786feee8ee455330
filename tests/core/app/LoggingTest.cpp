#include <gtest/gtest.h>
#include <spdlog/sinks/sink.h>
#include <spdlog/spdlog.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <thread>
#include <vector>

#include "app/ApplicationProperties.h"
#include "app/CoreLog.h"
#include "app/CrashSafeSinks.h"
#include "app/LibraryLogCallbacks.h"
#include "app/LogRecord.h"
#include "app/LogStream.h"
#include "app/Logger.h"
#include "app/LoggerNames.h"
#include "app/LoggingSetup.h"
#include "ProfileSandbox.h"
#include "app/SecretText.h"

using namespace qel::trestan;

namespace {

// One record of the trace file.
struct TraceRecord {
  QString logger;
  QString level;
  QString location;
  QString function;
  QString message;
};

std::vector<TraceRecord> traceRecords() {
  static const QRegularExpression pattern(
      QStringLiteral(R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] \[([^:\]]+):([a-z]+)\] \[([^\]]*)\] \[([^\]]*)\] (.*)$)"));
  std::vector<TraceRecord> records;
  for (const QString& line : ProfileSandbox::readLines(Logger::traceLogPath())) {
    const auto match = pattern.match(line);
    EXPECT_TRUE(match.hasMatch()) << line.toStdString();
    if (match.hasMatch())
      records.push_back({match.captured(1), match.captured(2), match.captured(3), match.captured(4), match.captured(5)});
  }
  return records;
}

std::vector<TraceRecord> traceRecordsContaining(const QString& text) {
  std::vector<TraceRecord> found;
  for (const TraceRecord& record : traceRecords())
    if (record.message.contains(text)) found.push_back(record);
  return found;
}

class Logging : public ProfileSandbox {
 protected:
  void SetUp() override {
    ProfileSandbox::SetUp();
    setUpLogging();
  }
  static QString datedLog() {
    flushLogs();
    return QString::fromLocal8Bit(readAll(Logger::datedLogPath()));
  }
};

}  // namespace

TEST_F(Logging, SevenLoggersOnTheTwoSharedSinks) {
  const auto core = namedLogger(LoggerNames::kCore);
  ASSERT_TRUE(core);
  ASSERT_EQ(core->sinks().size(), 2u);
  for (const char* name : LoggerNames::kAll) {
    const auto logger = namedLogger(name);
    ASSERT_TRUE(logger) << name;
    EXPECT_EQ(logger->level(), spdlog::level::trace) << name;
    EXPECT_EQ(logger->sinks(), core->sinks()) << name;
  }
  EXPECT_EQ(core->sinks()[0]->level(), spdlog::level::err);
  EXPECT_EQ(QFileInfo(Logger::datedLogPath()).dir(), QDir(appDataFolder()));
  EXPECT_EQ(QFileInfo(Logger::datedLogPath()).fileName(),
            QStringLiteral("DriveSteward") + QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) +
                QStringLiteral(".log"));
}

// The dated log is named once, from the day of set-up: a program left running past
// midnight keeps appending to it, as a plain file sink does.
TEST_F(Logging, TheDatedLogIsOneFileNamedAtSetUp) {
  const auto core = namedLogger(LoggerNames::kCore);
  ASSERT_TRUE(core);
  const auto dated = std::dynamic_pointer_cast<DatedFileSink>(core->sinks()[0]);
  ASSERT_TRUE(dated);
  EXPECT_EQ(QFile::decodeName(QByteArray::fromStdString(dated->filename())), Logger::datedLogPath());
}

TEST(LoggerPaths, DatedLogFileName) {
  EXPECT_EQ(Logger::datedLogFileName(QStringLiteral("DriveSteward"), QDate(2026, 12, 13)),
            QStringLiteral("DriveSteward13122026.log"));
  EXPECT_EQ(Logger::datedLogFileName(QStringLiteral("DriveSteward"), QDate(2027, 2, 1)),
            QStringLiteral("DriveSteward01022027.log"));
}

TEST_F(Logging, TraceRecordPattern) {
  flushLogs();
  const auto opened = traceRecordsContaining(QStringLiteral("Log file opened."));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].logger, QStringLiteral("gui_log"));
  EXPECT_EQ(opened[0].level, QStringLiteral("info"));
  // Names the caller that set logging up.
  EXPECT_TRUE(opened[0].location.contains(QStringLiteral("ProfileSandbox.cpp:"))) << opened[0].location.toStdString();
  EXPECT_EQ(opened[0].message, QStringLiteral("Log file opened."));
}

TEST_F(Logging, SecondMainWindowReusesTheLoggers) {
  const auto sinks = namedLogger(LoggerNames::kCore)->sinks();
  LoggerSet second;
  const auto gui = qel::trestan::setUpLogging(second);
  EXPECT_EQ(gui, namedLogger(LoggerNames::kGui));
  EXPECT_FALSE(second.isConfigured());
  EXPECT_EQ(namedLogger(LoggerNames::kCore)->sinks(), sinks);
  flushLogs();
  const auto again = traceRecordsContaining(QStringLiteral("Logging already setup. Skipping configuration"));
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].level, QStringLiteral("debug"));
}

TEST_F(Logging, ConfiguringOneSetTwiceIsRefused) {
  testing::internal::CaptureStderr();
  m_loggers->configureLoggers({});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Loggers already configured\n");
  EXPECT_EQ(namedLogger(LoggerNames::kCore)->sinks().size(), 2u);
}

// The library callbacks: every record at debug level, the caller's level kept as a tag,
// one record per call whatever line breaks its text holds.
struct CallbackCase {
  const char* label;
  void (*callback)(int, const char*, ...);
  const char* logger;
  int level;
  const char* tag;
};

void PrintTo(const CallbackCase& row, std::ostream* out) { *out << row.label; }

class LibraryCallbacks : public Logging, public testing::WithParamInterface<CallbackCase> {};

TEST_P(LibraryCallbacks, OneTaggedDebugRecordPerCall) {
  const CallbackCase& row = GetParam();
  const QString marker = QString::fromLatin1(row.label);
  row.callback(row.level, "Platform::GetPath(%s) status %d\nsecond line of %s\n", row.label, -22, row.label);
  flushLogs();

  const auto records = traceRecordsContaining(marker);
  ASSERT_EQ(records.size(), 1u);
  const QString tag = QString::fromLatin1(row.tag);
  EXPECT_EQ(records[0].message, tag + QStringLiteral("Platform::GetPath(%1) status -22second line of %1").arg(marker));
  for (const TraceRecord& record : records) {
    EXPECT_EQ(record.logger, QString::fromLatin1(row.logger));
    EXPECT_EQ(record.level, QStringLiteral("debug"));
    EXPECT_EQ(record.function, QStringLiteral("aggregateLogger"));
  }
  // Debug records stay out of the dated log.
  EXPECT_FALSE(datedLog().contains(marker));
}

INSTANTIATE_TEST_SUITE_P(
    LevelsAndTags, LibraryCallbacks,
    testing::Values(CallbackCase{"corelib_error", corelibLogCallback, "corelib_log", 0, "LOG_ERROR: "},
                    CallbackCase{"corelib_warning", corelibLogCallback, "corelib_log", 1, "LOG_WARNING: "},
                    CallbackCase{"corelib_info", corelibLogCallback, "corelib_log", 2, "LOG_INFO: "},
                    CallbackCase{"corelib_debug", corelibLogCallback, "corelib_log", 3, "LOG_DEBUG: "},
                    CallbackCase{"libnet_trace", libnetLogCallback, "libnet_log", 4, "LOG_TRADE: "},
                    CallbackCase{"libnet_critical", libnetLogCallback, "libnet_log", 5, "LOG_CRITICAL: "},
                    CallbackCase{"hostlib_nine", hostlibLogCallback, "hostlib_log", 9, "LOG_UNKNOWN: "},
                    CallbackCase{"hostlib_negative", hostlibLogCallback, "hostlib_log", -1, "LOG_UNKNOWN: "}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(Logging, CoreLogLevelIndices) {
  const char* expected[] = {"error", "warning", "info", "debug", "trace", "critical", "off", "off"};
  for (int index = 0; index < 8; ++index) coreLog(index, "level index %d", index);
  coreLog(-1, "level index %d", -1);
  flushLogs();
  for (int index = 0; index < 8; ++index) {
    const auto records = traceRecordsContaining(QStringLiteral("level index %1").arg(index));
    ASSERT_EQ(records.size(), 1u) << index;
    EXPECT_EQ(records[0].level, QString::fromLatin1(expected[index])) << index;
    EXPECT_EQ(records[0].logger, QStringLiteral("core_log"));
  }
  const auto negative = traceRecordsContaining(QStringLiteral("level index -1"));
  ASSERT_EQ(negative.size(), 1u);
  EXPECT_EQ(negative[0].level, QStringLiteral("off"));
}

TEST_F(Logging, RunsOfLineBreaksAreRemovedFromTheOneRecordOfACall) {
  logInfo("first\r\n\r\nsecond\n\nthird\n");
  logInfo("\n");
  LogStream(2) << "stream " << "line\nend\n";
  flushLogs();
  const auto records = traceRecords();
  ASSERT_GE(records.size(), 3u);
  const auto tail = std::vector<TraceRecord>(records.end() - 3, records.end());
  EXPECT_EQ(tail[0].message, QStringLiteral("firstsecondthird"));
  EXPECT_EQ(tail[1].message, QString());  // every call leaves a record
  EXPECT_EQ(tail[2].message, QStringLiteral("stream lineend"));
}

// Drive serials, XML and paths hold braces and percent signs; they must arrive as written.
TEST_F(Logging, TextIsNeverUsedAsAFormat) {
  coreLog(2, "path %s", "C:/{0}/%d%s{}");
  LogStream(2) << "stream 100% {0} %s {} " << 42;
  TRESTAN_LOG(namedLogger(LoggerNames::kGui), spdlog::level::info, "drive {0} xml {1}", QStringLiteral("S{N}%x"),
              "<a b='{}'/>");
  flushLogs();
  const auto printfRecord = traceRecordsContaining(QStringLiteral("path "));
  ASSERT_EQ(printfRecord.size(), 1u);
  EXPECT_EQ(printfRecord[0].message, QStringLiteral("path C:/{0}/%d%s{}"));
  const auto streamRecord = traceRecordsContaining(QStringLiteral("stream "));
  ASSERT_EQ(streamRecord.size(), 1u);
  EXPECT_EQ(streamRecord[0].message, QStringLiteral("stream 100% {0} %s {} 42"));
  const auto fmtRecord = traceRecordsContaining(QStringLiteral("drive "));
  ASSERT_EQ(fmtRecord.size(), 1u);
  EXPECT_EQ(fmtRecord[0].message, QStringLiteral("drive S{N}%x xml <a b='{}'/>"));
  EXPECT_EQ(fmtRecord[0].logger, QStringLiteral("gui_log"));
  EXPECT_TRUE(fmtRecord[0].location.contains(QStringLiteral("LoggingTest.cpp:")));
}

TEST_F(Logging, LogStreamCarriesItsCallersLocation) {
  LogStream(1) << "located " << 7u;
  flushLogs();
  const auto records = traceRecordsContaining(QStringLiteral("located 7"));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].level, QStringLiteral("warning"));
  EXPECT_TRUE(records[0].location.contains(QStringLiteral("LoggingTest.cpp:")));
}

TEST_F(Logging, DuplicateFilterOnTheTraceFileOnly) {
  for (int i = 0; i < 10; ++i) logError("the same record");
  logError("a different record");
  flushLogs();

  QStringList traceMessages;
  for (const TraceRecord& record : traceRecords()) traceMessages << record.message;
  const qsizetype first = traceMessages.indexOf(QStringLiteral("the same record"));
  ASSERT_GE(first, 0);
  EXPECT_EQ(traceMessages.mid(first), QStringList({QStringLiteral("the same record"),
                                                   QStringLiteral("Skipped 9 duplicate messages.."),
                                                   QStringLiteral("a different record")}));
  EXPECT_EQ(datedLog().count(QStringLiteral("the same record")), 10);
}

TEST_F(ProfileSandbox, TraceFileStartsAgainWhenFull) {
  ASSERT_TRUE(QDir().mkpath(appDataFolder()));
  {
    QFile trace(Logger::traceLogPath());
    ASSERT_TRUE(trace.open(QIODevice::WriteOnly));
    ASSERT_EQ(trace.write(QByteArray(1048000, 'x')), 1048000);
  }
  setUpLogging();
  logDebug("%s", QByteArray(1000, 'r').constData());
  flushLogs();

  const QStringList lines = readLines(Logger::traceLogPath());
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_TRUE(lines[0].endsWith(QString(1000, QLatin1Char('r'))));
  EXPECT_FALSE(readAll(Logger::traceLogPath()).contains('x'));
  EXPECT_LT(QFileInfo(Logger::traceLogPath()).size(), 2000);
}

TEST_F(ProfileSandbox, TraceFileNeverPassesItsLimit) {
  setUpLogging();
  const QByteArray filler(900, 'f');
  for (int i = 0; i < 1400; ++i) logDebug("%d %s", i, filler.constData());
  flushLogs();
  const qint64 size = QFileInfo(Logger::traceLogPath()).size();
  EXPECT_GT(size, 0);
  EXPECT_LE(size, 0x100000);
}

// The dated log's level under every combination of the file and verbose switches.
struct SwitchCase {
  const char* label;
  std::vector<std::function<void()>> switches;
  spdlog::level::level_enum lowest;
};

void PrintTo(const SwitchCase& row, std::ostream* out) { *out << row.label; }

class DatedLogLevel : public Logging, public testing::WithParamInterface<SwitchCase> {};

TEST_P(DatedLogLevel, RecordsFromTheLowestLevelUp) {
  for (const auto& change : GetParam().switches) change();
  EXPECT_EQ(namedLogger(LoggerNames::kCore)->sinks()[0]->level(), GetParam().lowest);

  struct Probe {
    int index;
    spdlog::level::level_enum level;
  };
  const Probe probes[] = {{5, spdlog::level::critical}, {0, spdlog::level::err}, {1, spdlog::level::warn},
                          {2, spdlog::level::info},     {3, spdlog::level::debug}, {4, spdlog::level::trace}};
  for (const Probe& probe : probes) coreLog(probe.index, "probe at %d", probe.index);
  const QString dated = datedLog();
  for (const Probe& probe : probes) {
    EXPECT_EQ(dated.contains(QStringLiteral("probe at %1").arg(probe.index)), probe.level >= GetParam().lowest)
        << spdlog::level::to_string_view(probe.level).data();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Switches, DatedLogLevel,
    testing::Values(
        SwitchCase{"at_start", {}, spdlog::level::err},
        SwitchCase{"file_on", {[] { Logger::enableLogToFile(true); }}, spdlog::level::warn},
        SwitchCase{"file_on_verbose",
                   {[] { Logger::enableLogToFile(true); }, [] { Logger::setVerbose(true); }},
                   spdlog::level::info},
        SwitchCase{"file_on_verbose_off",
                   {[] { Logger::enableLogToFile(true); }, [] { Logger::setVerbose(true); },
                    [] { Logger::setVerbose(false); }},
                   spdlog::level::warn},
        SwitchCase{"verbose_without_file", {[] { Logger::setVerbose(true); }}, spdlog::level::err},
        SwitchCase{"file_off_again",
                   {[] { Logger::enableLogToFile(true); }, [] { Logger::setVerbose(true); },
                    [] { Logger::enableLogToFile(false); }},
                   spdlog::level::err},
        SwitchCase{"toggled_on", {[] { Logger::toggleLogToFile(); }}, spdlog::level::warn},
        SwitchCase{"toggled_twice", {[] { Logger::toggleLogToFile(); }, [] { Logger::toggleLogToFile(); }},
                   spdlog::level::err}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(Logging, FileLoggingRecordsTheVersion) {
  setPassProperties(*qApp, QStringLiteral("9.8.7.6 (corelib c, hostlib h)"));
  Logger::enableLogToFile(true);
  EXPECT_TRUE(Logger::isLogToFileEnabled());
  flushLogs();
  EXPECT_EQ(traceRecordsContaining(QStringLiteral("Drive Steward 9.8.7.6 (corelib c, hostlib h)")).size(), 1u);
  Logger::setVerbose(true);
  Logger::enableLogToFile(false);
  Logger::setVerbose(true);
  flushLogs();
  EXPECT_EQ(traceRecordsContaining(QStringLiteral("Enable verbose logging")).size(), 1u);
  EXPECT_EQ(traceRecordsContaining(QStringLiteral("verbose logging called, but log to file is not ensabled")).size(), 1u);
}

// A password handed to the secret-safe path reaches no log file, whichever way it is logged
// and whatever the dated log's level.
TEST_F(Logging, SecretsNeverReachALogFile) {
  Logger::enableLogToFile(true);
  Logger::setVerbose(true);
  const QString password = QStringLiteral("Tr0ub4dor&3{0}");
  const QString serial = QStringLiteral("QSN0042");

  TRESTAN_LOG(namedLogger(LoggerNames::kGui), spdlog::level::info, "Setting the password of {0} to {1}", serial,
              SecretText(password));
  TRESTAN_LOG(namedLogger(LoggerNames::kCore), spdlog::level::err, "Unlock of {0} with {1} failed", serial,
              SecretText(password.toStdString()));
  LogStream(2) << "PSID revert of " << serial << " with " << SecretText(password);
  LogStream(0) << "master password " << SecretText(password.toUtf8()) << "\nrejected";
  flushLogs();

  int files = 0;
  QDirIterator logs(appDataFolder(), QDir::Files);
  while (logs.hasNext()) {
    const QString path = logs.next();
    const QByteArray content = readAll(path);
    ++files;
    EXPECT_FALSE(content.contains(password.toUtf8())) << path.toStdString();
    EXPECT_FALSE(content.contains("Tr0ub4dor")) << path.toStdString();
    EXPECT_TRUE(content.contains("Setting the password of QSN0042 to ********")) << path.toStdString();
    EXPECT_TRUE(content.contains("master password ********")) << path.toStdString();
  }
  EXPECT_EQ(files, 2);
}

TEST_F(ProfileSandbox, UnwritableLogFolderDoesNotStopTheProgram) {
  // A file where the application-data folder belongs.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(appDataFolder()).path()));
  QFile blocker(appDataFolder());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();

  testing::internal::CaptureStderr();
  EXPECT_NO_THROW(setUpLogging());
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("not opened"), std::string::npos) << errors;
  ASSERT_TRUE(namedLogger(LoggerNames::kCore));
  EXPECT_NO_THROW(logError("still running"));
}

TEST_F(ProfileSandbox, ConsoleCopyEvenBeforeSetUp) {
  Logger::setLogToConsole(true);
  testing::internal::CaptureStdout();
  logWarning("to the console %d", 5);
  fflush(stdout);
  const std::string out = testing::internal::GetCapturedStdout();
  Logger::setLogToConsole(false);
  EXPECT_NE(out.find("to the console 5"), std::string::npos) << out;
}

TEST_F(ProfileSandbox, NothingBeforeSetUpWithoutConsole) {
  EXPECT_FALSE(coreLogger());
  logError("dropped %s", "quietly");
  LogStream(0) << "dropped too";
  EXPECT_FALSE(QDir(appDataFolder()).exists());
}

// Work-item threads log while the GUI thread flips the switches; no record is lost and
// the switches are safe to read from any thread.
TEST_F(Logging, SwitchesFlipWhileThreadsLog) {
  constexpr int kRecords = 150;
  std::vector<std::thread> writers;
  writers.emplace_back([] { for (int i = 0; i < kRecords; ++i) coreLog(2, "worker core %d", i); });
  writers.emplace_back([] { for (int i = 0; i < kRecords; ++i) corelibLogCallback(1, "worker corelib %d\n", i); });
  writers.emplace_back([] { for (int i = 0; i < kRecords; ++i) LogStream(3) << "worker stream " << i; });
  testing::internal::CaptureStdout();
  for (int i = 0; i < 20; ++i) {
    Logger::toggleLogToFile();
    Logger::setVerbose(i % 3 == 0);
    Logger::setLogToConsole(i % 2 == 0);
  }
  for (auto& writer : writers) writer.join();
  Logger::setLogToConsole(false);
  fflush(stdout);
  testing::internal::GetCapturedStdout();
  flushLogs();
  EXPECT_EQ(traceRecordsContaining(QStringLiteral("worker core ")).size(), size_t{kRecords});
  EXPECT_EQ(traceRecordsContaining(QStringLiteral("worker corelib ")).size(), size_t{kRecords});
  EXPECT_EQ(traceRecordsContaining(QStringLiteral("worker stream ")).size(), size_t{kRecords});
}
