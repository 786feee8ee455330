#pragma once
#include <QString>
#include <QStringList>

class QObject;

namespace qel::trestan {

// Runs sedutil-cli and hands back what it prints, slice by slice.
class ISedUtilHelper {
 public:
  virtual ~ISedUtilHelper() = default;
  // Starts the program with exactly these arguments (no shell) and does not wait.
  virtual void start(QObject* parent, const QStringList& arguments) = 0;
  // Waits at most 500 ms, then gives what arrived since the last call; true once the
  // program is no longer running (or never started).
  virtual bool waitForOutput(QString& output, QString& errorOutput) = 0;
  // Ends a run that takes too long.
  virtual void stop() = 0;
  // The exit code of the last run that ended normally; -1 when it crashed, was stopped or
  // never started.
  virtual int exitCode() const = 0;
};

}  // namespace qel::trestan
