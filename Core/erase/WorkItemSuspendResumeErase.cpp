#include "erase/WorkItemSuspendResumeErase.h"

#include "app/ErrorCategories.h"
#include "app/GlobalSettings.h"
#include "app/LogStream.h"
#include "common/Status.h"
#include "device/AtaFailureText.h"
#include "device/DeviceImpl.h"
#include "erase/EraseSafety.h"
#include "erase/WorkItemSecureErase.h"
#include "os/CommandExecutor.h"

namespace qel::trestan {

namespace {

constexpr int kUnexpectedError = 42;
constexpr int kShrinkTooBig = 43;

}  // namespace

WorkItemSuspendResumeErase::WorkItemSuspendResumeErase(MutableDevice device)
    : MutableDeviceWorkItem(std::move(device)) {}
WorkItemSuspendResumeErase::~WorkItemSuspendResumeErase() = default;

void WorkItemSuspendResumeErase::doWork() {
  DeviceImpl& drive = *mutableDevice();
  WorkItemProgress progress(this, WorkItemSecureErase::tr("Erasing SSD"));

  // Checked before the computer is suspended: a drive that must not be erased is not,
  // whether or not the tool is installed.
  const ErrorCondition refusal = checkDriveSafeToErase(drive);
  if (!refusal.succeeded()) {
    emit taskComplete(WorkItemSecureErase::refusalMessage(refusal), refusal, QString());
    return;
  }

  const QString tool = suspendResumeToolPath();
  ErrorCondition ran(kUnexpectedError, TrestanCategory());
  if (tool.isEmpty()) {
    LogStream(0) << "The system folder cannot be told: no suspend-and-resume tool to run\n";
  } else {
    CommandExecutor executor(tool, {}, false, toolTimeLimit);
    ran = executor.execute();
  }
  if (!ran.succeeded()) {
    // The executor's mapping of exit codes belongs to diskpart: 0x80042574 is a refused
    // shrink there and means nothing for this tool, which just failed.
    if (ran == ErrorCondition(kShrinkTooBig, TrestanCategory())) ran = ErrorCondition(kUnexpectedError, TrestanCategory());
    emit taskComplete(tr("Suspend resume script failed "), ran, QString());
    return;
  }

  AtaFailureText::takeReason();  // only what the erase's own commands answer counts
  const int status = recordedSecureErase(drive, &progress);
  const QString reason = status == zazorucore::STATUS_ATA_ERROR ? AtaFailureText::takeReason() : QString();
  LogStream(2) << "WorkItemSuspendResumeErase::doWork status = " << status << "\n";
  if (status == zazorucore::STATUS_SUCCESS) {
    emit taskComplete(WorkItemSecureErase::outcomeMessage(status), noError(), QString());
    return;
  }
  QString line;
  QString message = WorkItemSecureErase::outcomeMessage(status, &line);
  if (!reason.isEmpty()) message += QStringLiteral(" (") + reason + QLatin1Char(')');
  if (status != zazorucore::STATUS_UNMOUNT_LOCK_FAILED && status != zazorucore::STATUS_UNMOUNT_DISMOUNT_FAILED &&
      status != zazorucore::STATUS_UNMOUNT_OFFLINE_FAILED) {
    line = QStringLiteral("Failed with status = %1").arg(status);
    message += ataStateAfterFailedErase(drive);
  }
  LogStream(0) << line << "\n";
  emit taskComplete(message, ErrorCondition(status, CorelibCategory()), QString());
}

}  // namespace qel::trestan
