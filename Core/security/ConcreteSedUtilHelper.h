#pragma once
#include <QProcess>
#include <QSharedPointer>

#include "security/ISedUtilHelper.h"

namespace qel::trestan {

// sedutil-cli from the program's own folder, through QProcess.
//
// A run is not tied to the program's life: a program that is killed or crashes leaves the
// tool to finish the command it was given, as a child outlives its parent on Windows. One
// command is several TCG methods, each in a session of its own; a tool ended among them
// would leave the drive in a state no command leaves (its owner password taken, its Locking
// SP not yet active), or with a session open that the drive may keep until its next power
// cycle, refusing every other session meanwhile. A finished command leaves the drive in one
// of the states between the setup's commands, which the next start tells (the recovery
// file's master password, the page once the drive has shown whether it locks).
class ConcreteSedUtilHelper : public ISedUtilHelper {
 public:
  static QString programPath();

  void start(QObject* parent, const QStringList& arguments) override;
  bool waitForOutput(QString& output, QString& errorOutput) override;
  void stop() override;
  int exitCode() const override;

 private:
  QSharedPointer<QProcess> process;
};

}  // namespace qel::trestan
