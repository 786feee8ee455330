#include "update/WorkItemUpdateDriver.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "app/ErrorCategories.h"
#include "app/LogStream.h"
#include "app/Progress.h"
#include "os/CommandExecutor.h"
#include "update/AbstractUpdate.h"
#include "update/InstallerPackage.h"

namespace qel::trestan {

namespace {

constexpr quint32 kRestartRequired = 3010;  // ERROR_SUCCESS_REBOOT_REQUIRED of an installer

}  // namespace

WorkItemUpdateDriver::WorkItemUpdateDriver(Device device, QSharedPointer<BinaryUpdate> update, Driver driver,
                                           std::chrono::milliseconds installerTimeLimit)
    : WorkItemUpdate(MutableDevice(device), update),
      package(update),
      driver(std::move(driver)),
      installerTimeLimit(installerTimeLimit) {}

QStringList WorkItemUpdateDriver::installerArguments() {
  return {QStringLiteral("/quiet"), QStringLiteral("/norestart")};
}

QString WorkItemUpdateDriver::operationName() const { return WorkItemUpdate::tr("Updating Driver"); }

ErrorCondition WorkItemUpdateDriver::doUpdate(const std::vector<uint8_t>& image, int* resetKind, Progress& progress) {
  *resetKind = 0;
  QString path;
  const ErrorCondition saved = saveInstallerPackage(image, QLatin1String(kDriverInstallerName), path, temporaryFolder);
  if (!saved.succeeded()) return saved;
  progress.update(10);
  LogStream(2) << "saved " << path << "\n";
  LogStream(2) << "Install: " << path << "\n";

  CommandExecutor installer(path, installerArguments(), false, installerTimeLimit);
  ErrorCondition result = installer.execute();
  LogStream(2) << "Installer result: " << result.message() << "\n";
  if (!result.succeeded() && installer.started() && installer.exitCode() == kRestartRequired) {
    // The installer says itself that the driver takes over after a restart.
    result = noError();
    *resetKind = 1;
  } else if (result.succeeded()) {
    *resetKind = waitForRemoval(progress) ? 0 : 1;
  }
  if (result.succeeded() && *resetKind != 0) driver.setResetRequired();
  // The file has done its work unless the install goes on after a restart: then the next
  // start removes it.
  if (!(installer.started() && installer.exitCode() == kRestartRequired)) removeInstallerFolder(path);
  return result;
}

bool WorkItemUpdateDriver::waitForRemoval(Progress& progress) {
  // Removals reported while the installer ran are queued to this thread: take them first.
  QCoreApplication::sendPostedEvents(this);
  if (deviceRemoved()) return true;
  for (int i = 0; i < kRemovalWaits; ++i) {
    progress.update(40 + 10 * i);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &WorkItemUpdate::deviceRemovedAfterUpdate, &loop, &QEventLoop::quit);
    timer.start(kRemovalWaitMs);
    loop.exec();
    if (timer.isActive() || deviceRemoved()) return true;
  }
  return false;
}

}  // namespace qel::trestan
