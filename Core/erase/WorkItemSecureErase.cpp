/*
 * Runs a drive's own secure erase and turns its status into the text the user sees. doWork checks
 * that the drive may be erased, runs the portable or the recorded erase, then chooses between a
 * success, a configuration refusal and a general failure. The drive's own failure reason and any
 * state the erase left behind are added to the text where they exist. The two static message
 * functions hold no state, so other erase work items can use the same wording.
 */
#include "erase/WorkItemSecureErase.h"

#include <QCoreApplication>
#include <QVariant>

#include "app/ApplicationProperties.h"
#include "app/ErrorCategories.h"
#include "app/LogStream.h"
#include "common/Status.h"
#include "device/AtaFailureText.h"
#include "device/DeviceImpl.h"
#include "erase/EraseSafety.h"

namespace qel::trestan {

namespace {
// refusalMessage gives the operating-system text only for this code in TrestanCategory; the same
// number in another category gets the general text.
constexpr int kDriveContainsOperatingSystem = 9;

// The drive's own reason, where it gave one, after what the program says.
QString withReason(const QString& message, const QString& reason) {
  // "Erase SSD failed" with the reason "X" becomes "Erase SSD failed (X)"; an empty reason adds no
  // brackets.
  return reason.isEmpty() ? message : message + QStringLiteral(" (") + reason + QLatin1Char(')');
}
}

WorkItemSecureErase::WorkItemSecureErase(MutableDevice device) : MutableDeviceWorkItem(std::move(device)) {}
WorkItemSecureErase::~WorkItemSecureErase() = default;

QString WorkItemSecureErase::outcomeMessage(int status, QString* logLine) {
  QString line;
  QString message;
  switch (status) {
    case zazorucore::STATUS_SUCCESS: message = tr("Erase SSD completed successfully"); break;
    case zazorucore::STATUS_UNMOUNT_LOCK_FAILED:
      line = QStringLiteral("Failed to lock volume");
      message = tr("Failed to lock volume, please close open files and retry.");
      break;
    case zazorucore::STATUS_UNMOUNT_DISMOUNT_FAILED:
      line = QStringLiteral("Failed to dismount volume");
      message = tr("Failed to dismount volume. System disk or disk containing page file not supported.");
      break;
    case zazorucore::STATUS_UNMOUNT_OFFLINE_FAILED:
      line = QStringLiteral("Failed to offline volume");
      message = tr("Failed to set disk offline as disk removed during process.");
      break;
    default:
      // The number goes to the log line only: status 7 logs "Failed with status 7", while the user
      // reads "Erase SSD failed".
      line = QStringLiteral("Failed with status %1").arg(status);
      message = tr("Erase SSD failed");
      break;
  }
  // Written for success too, as an empty string, so a caller's earlier text does not survive the
  // call.
  if (logLine) *logLine = line;
  return message;
}

QString WorkItemSecureErase::refusalMessage(const ErrorCondition& refusal) {
  if (refusal == ErrorCondition(kDriveContainsOperatingSystem, TrestanCategory()))
    return tr("This drive holds the operating system or its page file and cannot be erased.");
  return tr("Erase SSD failed");
}

void WorkItemSecureErase::doWork() {
  DeviceImpl& drive = *mutableDevice();
  LogStream(2) << "WorkItemSecureErase::doWork::process button pressed for " << drive.serialNumber() << "\n";
  int status = zazorucore::STATUS_SUCCESS;
  ErrorCondition refusal;
  QString reason;
  {
    // Lives only in this inner block, so it is destroyed before any taskComplete below is emitted.
    // The results the later code needs are declared outside the block for that reason.
    WorkItemProgress progress(this, tr("Erasing SSD"));
    // The page checks this too; the erase must not rely on it.
    refusal = checkDriveSafeToErase(drive);
    if (refusal.succeeded()) {
      // Taking the reason and dropping it clears what earlier commands left, which would otherwise
      // be shown as the cause of this failure.
      AtaFailureText::takeReason();  // only what the erase's own commands answer counts
      status = drive.isPortableGen2() ? drive.portableSecureErase(&progress) : recordedSecureErase(drive, &progress);
      if (status == zazorucore::STATUS_ATA_ERROR) reason = AtaFailureText::takeReason();
    }
  }
  // status still says success when the drive was refused, so this test has to come before the
  // status is looked at.
  if (!refusal.succeeded()) {
    emit taskComplete(refusalMessage(refusal), refusal, QString());
    return;
  }
  LogStream(2) << "WorkItemSecureErase::doWork status = " << status << "\n";

  if (status == zazorucore::STATUS_SUCCESS) {
    emit taskComplete(outcomeMessage(status), noError(), QString());
    return;
  }
  const ErrorCondition error(status, CorelibCategory());
  const bool unmountFailed = status == zazorucore::STATUS_UNMOUNT_LOCK_FAILED ||
                             status == zazorucore::STATUS_UNMOUNT_DISMOUNT_FAILED ||
                             status == zazorucore::STATUS_UNMOUNT_OFFLINE_FAILED;
  // An erase that failed once it had started may have left the drive's password on; the
  // user must hear that whatever else the message says. A frozen drive was never touched.
  const QString left =
      unmountFailed || status == zazorucore::STATUS_DRIVE_FROZEN ? QString() : ataStateAfterFailedErase(drive);
  // These three statuses point the user to the bootable tool, but only when left is empty. An ATA
  // error that left something behind falls through to the general failure, with the reason and the
  // left-over state in its text.
  const bool refusedByConfiguration = status == zazorucore::STATUS_ATA_REJECTED ||
                                      status == zazorucore::STATUS_ATA_ERROR ||
                                      status == zazorucore::STATUS_DRIVE_FROZEN;
  // A refusal that left a password behind did not come from the configuration alone: the
  // erase started and was cut short.
  if (refusedByConfiguration && left.isEmpty()) {
    // Without an application object, or with the property unset, the name is empty and %1 is
    // replaced by nothing.
    const QString tool = qApp ? qApp->property(AppProperty::BOOTABLE_PRODUCT_NAME).toString() : QString();
    emit taskComplete(withReason(tr("Your system configuration does not allow secure erase to be performed directly "
                                    "on this drive. Please use %1 to perform the secure erase")
                                     .arg(tool),
                                 reason),
                      error, QString());
    return;
  }
  QString line;
  // outcomeMessage fills line as well, so this must come before the log call. The text is built in
  // order: outcome, reason in brackets, then the drive's state.
  const QString message = withReason(outcomeMessage(status, &line), reason) + left;
  LogStream(0) << line << "\n";
  emit taskComplete(message, error, QString());
}

}  // namespace qel::trestan
