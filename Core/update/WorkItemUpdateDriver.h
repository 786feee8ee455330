#pragma once
// Installs a new storage driver package from the update server (a SoftwareUpdate), then
// waits briefly for the drive to go away, which tells whether the driver took over at once
// or the computer must restart first.
//
// Only the payload of the signed update file is run, from a folder of its own, with the
// fixed arguments of a quiet install that leaves the restart to the user. The server's
// invocation text is not signed: nothing of it is run.
#include <QSharedPointer>
#include <QStringList>
#include <chrono>

#include "update/Driver.h"
#include "update/WorkItemUpdate.h"

namespace qel::trestan {

class WorkItemUpdateDriver : public WorkItemUpdate {
  Q_OBJECT

 public:
  // How long a driver installer may run before it is ended.
  static constexpr std::chrono::milliseconds kInstallerTimeLimit{30 * 60 * 1000};
  // The waits for the drive to go, after an install that succeeded.
  static constexpr int kRemovalWaits = 7;
  static constexpr int kRemovalWaitMs = 500;

  WorkItemUpdateDriver(Device device, QSharedPointer<BinaryUpdate> update, Driver driver,
                       std::chrono::milliseconds installerTimeLimit = kInstallerTimeLimit);

  // The arguments every driver installer is started with.
  static QStringList installerArguments();

  void setTemporaryFolder(const QString& folder) { temporaryFolder = folder; }

 protected:
  QString operationName() const override;
  ErrorCondition doUpdate(const std::vector<uint8_t>& package, int* resetKind, Progress& progress) override;

 private:
  // True when the drive went away (or had gone) within the waits.
  bool waitForRemoval(Progress& progress);

  QSharedPointer<BinaryUpdate> package;
  Driver driver;
  std::chrono::milliseconds installerTimeLimit;
  QString temporaryFolder;
};

}  // namespace qel::trestan
