/*
 * Runs a single sedutil command that opens locking range 0 for reading and writing with the user
 * password, then logs the outcome, emits unlockFail or unlockComplete, and requests the drive's
 * security data last on both paths.
 */
#include "security/WorkItemUnlockNVMePassword.h"

#include <QCoreApplication>

#include "app/CoreLog.h"
#include "app/LogRecord.h"

namespace qel::trestan {

void WorkItemUnlockNVMePassword::doWork() {
  logDebug("WorkItemUnlockNVMePassword::doWork::process button pressed for %s\n", uniqueIdText().constData());
  emit textUpdate(QCoreApplication::translate("qel::trestan::WorkItemUnlockNVMePassword", "Unlocking device.\n"));
  // One attempt: a second try of a refused password only spends the drive's tries.
  if (!runSedutil(withDevice({QStringLiteral("--setLockingRange"), QStringLiteral("0"), QStringLiteral("RW"), userPassword}))) {
    logOutcome(TRESTAN_LOG_HERE, "User password unlock failed for device {0}");
    emit unlockFail();
    // Requested after a refusal too, since a refused password can change the state the drive
    // reports.
    emit requestNVMeSecurityData(device());
    return;
  }
  const QString text = QCoreApplication::translate("qel::trestan::WorkItemUnlockNVMePassword", "Device successfully unlocked.\n");
  logOutcome(TRESTAN_LOG_HERE, "User password unlocked for device {0}");
  emit textUpdate(text);
  emit unlockComplete();
  emit requestNVMeSecurityData(device());
}

}  // namespace qel::trestan
