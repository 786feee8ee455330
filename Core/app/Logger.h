#pragma once
#include <QDate>
#include <QString>

// Process-wide logging switches. They are set on the GUI thread and read by every thread
// that logs; a change applies to later records.
namespace qel::trestan::Logger {

// File logging on: the dated log also takes warnings; off: errors and criticals only.
void enableLogToFile(bool enable);
void toggleLogToFile();
bool isLogToFileEnabled();

// With file logging on, verbose adds info records to the dated log.
void setVerbose(bool enable);

// Copies every record to standard output.
void setLogToConsole(bool enable);
bool isLogToConsoleEnabled();

// The per-user application-data folder that holds the log files.
QString applicationDataFolder();
QString traceLogPath();
// The dated log's file name, for example DriveSteward13122026.log.
QString datedLogFileName(const QString& productConcatName, const QDate& date);
// The dated log in use, fixed when logging is set up; empty before.
QString datedLogPath();
void setDatedLogPath(const QString& path);

}  // namespace qel::trestan::Logger
