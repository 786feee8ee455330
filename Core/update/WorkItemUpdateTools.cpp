/*
 * Installs or stores the program package that the base class's doWork has already fetched. That
 * base calls doUpdate, which stops on a pending cancel and otherwise lets the file path choose:
 * empty means install, anything else means save. An install writes the package to disk, runs it
 * under a time limit and a stop request, cleans up, and only then translates the outcome into an
 * error condition and a reset kind. The time limit is shared by all items of the process.
 */
#include "update/WorkItemUpdateTools.h"

#include <QDir>
#include <QFile>
#include <atomic>

#include "app/DummyWorkItemControl.h"
#include "app/ErrorCategories.h"
#include "app/LogStream.h"
#include "app/Progress.h"
#include "app/WorkItemControl.h"
#include "os/CommandExecutor.h"
#include "update/AbstractUpdate.h"
#include "update/InstallerPackage.h"
#include "winerror.h"

namespace qel::trestan {

namespace {

constexpr int kFailedToWriteFile = 18;
constexpr int kToolsUpdateFailed = 33;
// Returned for a cancel before the install and also compared with the executor's result
// afterwards, so the number and its category must match what CommandExecutor reports for a stopped
// installer.
constexpr int kOperationCancelled = 35;
constexpr quint32 kRestartRequired = 3010;  // ERROR_SUCCESS_REBOOT_REQUIRED of an installer

}  // namespace

namespace {
// Milliseconds, atomic because the setter and a running item may be on different threads. It is
// read once as an install starts, so a later change leaves that install alone.
std::atomic<long long> g_installerTimeLimit{WorkItemUpdateTools::kInstallerTimeLimit.count()};
}  // namespace

void WorkItemUpdateTools::setInstallerTimeLimit(std::chrono::milliseconds limit) {
  g_installerTimeLimit = limit.count();
}

// Inside the initialisers, workItemControl means the parameter, not the member, so the cast looks
// at the control the caller passed. A dummy control turns off the cancel check in doUpdate.
WorkItemUpdateTools::WorkItemUpdateTools(Device device, QSharedPointer<BinaryUpdate> update,
                                         WorkItemControl& workItemControl, QString filePath)
    : WorkItemUpdate(MutableDevice(device), update),
      package(update),
      workItemControl(keptControl(workItemControl)),
      cancellable(!dynamic_cast<DummyWorkItemControl*>(&workItemControl)),
      filePath(std::move(filePath)) {}

QString WorkItemUpdateTools::operationName() const { return tr("Updating Driver"); }

ErrorCondition WorkItemUpdateTools::doUpdate(const std::vector<uint8_t>& image, int* resetKind, Progress& progress) {
  // The download is over by now; this catches a cancel made during it, before any package is
  // written or started.
  if (cancellable && workItemControl->isAbortRequested()) {
    LogStream(3) << "WorkItemUpdateTools::doUpdate:: Process aborted by user\n";
    return ErrorCondition(kOperationCancelled, TrestanCategory());
  }
  return filePath.isEmpty() ? install(image, resetKind, progress) : save(image, resetKind, progress);
}

ErrorCondition WorkItemUpdateTools::install(const std::vector<uint8_t>& image, int* resetKind, Progress& progress) {
  *resetKind = 0;
  QString path;
  const ErrorCondition saved = saveInstallerPackage(image, QLatin1String(kToolsInstallerName), path, temporaryFolder);
  if (!saved.succeeded()) return saved;
  progress.update(10);
  LogStream(2) << "saved " << path << "\n";
  LogStream(2) << "Installation commencing, program will exit imminantly.\n";

  CommandExecutor installer(path, QStringList(), false, std::chrono::milliseconds(g_installerTimeLimit.load()));
  const std::shared_ptr<WorkItemControl> control = workItemControl;
  // The lambda holds its own shared pointer, so the control lives as long as the stop request
  // does, independent of this item's member.
  installer.setStopRequest([control] { return control->isAbortRequested(); });
  const ErrorCondition result = installer.execute();
  progress.update(10);
  // The file has done its work unless the install goes on after a restart: then the next
  // start removes it.
  if (!(installer.started() && installer.exitCode() == kRestartRequired)) removeInstallerFolder(path);
  // The exit code has a meaning only for an installer that started, so this return has to stay
  // ahead of the tests below.
  if (!installer.started()) {
    LogStream(0) << "The installer " << path << " could not be started\n";
    return ErrorCondition(kToolsUpdateFailed, TrestanCategory());
  }
  if (result.succeeded()) return noError();
  // The executor reports 3010 as a failure; here it becomes success with reset kind 1. doWork then
  // combines it with what is owed: a pending 3 (power cycle) gives 1, a pending 2 (shut down)
  // stays 2.
  if (installer.exitCode() == kRestartRequired) {
    *resetKind = 1;
    return noError();
  }
  if (result == ErrorCondition(kOperationCancelled, TrestanCategory())) return result;
  // Ended at the limit: the user is told it timed out, not only that it failed.
  if (result == ErrorCondition(ERROR_TIMEOUT, Win32Category())) return result;
  return ErrorCondition(kToolsUpdateFailed, TrestanCategory());
}

ErrorCondition WorkItemUpdateTools::save(const std::vector<uint8_t>& image, int* resetKind, Progress& progress) {
  *resetKind = 0;
  const QString path = QDir::toNativeSeparators(filePath);
  QFile file(path);
  bool complete = false;
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    const auto size = static_cast<qint64>(image.size());
    complete = file.write(reinterpret_cast<const char*>(image.data()), size) == size;
    file.close();
  }
  progress.update(10);
  // QFile buffers writes, so a full disk may show only when close flushes; the error is therefore
  // read after closing. A failed open leaves complete false and ends here too.
  if (!complete || file.error() != QFileDevice::NoError) {
    LogStream(2) << "Error saving file to " << path << "\n Error code = " << static_cast<int>(file.error()) << "\n";
    return ErrorCondition(kFailedToWriteFile, TrestanCategory());
  }
  LogStream(2) << "File downloaded and saved successfully to " << path << "\n";
  return noError();
}

}  // namespace qel::trestan
