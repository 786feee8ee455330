#pragma once
// Installs a new version of the program from the update server (a ToolsUpdate), or, given
// a file path, only saves the downloaded package there. The package arrives as the payload
// of a signed update file that passed every check (SoftwareUpdate::fetch); only that
// payload is ever started, from a folder of its own, with no arguments.
//
// The installer's exit code decides the result: 0 success; 3010 success with a restart
// owed (reset kind 1); 1602, or a user who cancels while it runs (the control), "Operation
// cancelled"; an installer still running after the time limit is ended, and the user is
// told that it timed out; a program that cannot be started, ends otherwise or crashes,
// "Tools update failed". Such an install is never told as done: the install window hides
// without a word after a success, so the user would take it for an install that ran.
#include <QSharedPointer>
#include <QString>
#include <chrono>

#include <memory>

#include "update/WorkItemUpdate.h"

namespace qel::trestan {

class WorkItemControl;

class WorkItemUpdateTools : public WorkItemUpdate {
  Q_OBJECT

 public:
  WorkItemUpdateTools(Device device, QSharedPointer<BinaryUpdate> update, WorkItemControl& workItemControl,
                      QString filePath);

  // How long an installer may run, waiting for its user included, before it is ended.
  static constexpr std::chrono::milliseconds kInstallerTimeLimit{std::chrono::hours(1)};
  // The limit of every install from now on (tests); kInstallerTimeLimit unless set.
  static void setInstallerTimeLimit(std::chrono::milliseconds limit);

  // The folder the install keeps its package in (a private folder is made inside it);
  // the user's temporary folder unless set (tests).
  void setTemporaryFolder(const QString& folder) { temporaryFolder = folder; }

 protected:
  QString operationName() const override;
  ErrorCondition doUpdate(const std::vector<uint8_t>& package, int* resetKind, Progress& progress) override;

 private:
  ErrorCondition install(const std::vector<uint8_t>& package, int* resetKind, Progress& progress);
  ErrorCondition save(const std::vector<uint8_t>& package, int* resetKind, Progress& progress);

  QSharedPointer<BinaryUpdate> package;
  // Kept, not referred to: the page that handed it over may close while the installer runs.
  std::shared_ptr<WorkItemControl> workItemControl;
  bool cancellable;
  QString filePath;
  QString temporaryFolder;
};

}  // namespace qel::trestan
