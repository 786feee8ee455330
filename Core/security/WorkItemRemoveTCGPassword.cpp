/*
 * Removes a TCG password in two reverts that take the same password, first the Locking SP with the
 * data kept, then the TPer. Each failure has its own signal, so the receiver can tell an untaken
 * first step from a half-finished removal.
 */
#include "security/WorkItemRemoveTCGPassword.h"

#include <QCoreApplication>

#include "app/CoreLog.h"

namespace qel::trestan {

void WorkItemRemoveTCGPassword::doWork() {
  logDebug("WorkItemRemoveTCGPassword::doWork::process button pressed for %s\n", drive().uniqueId.toUtf8().constData());
  emit textUpdate(QCoreApplication::translate("qel::trestan::WorkItemRemoveTCGPassword", "Removing password.\n"));
  if (runSedutil(withDevice({"-n", "--revertNoErase", masterPassword}), false, nullptr) != 0) {
    logOutcome("Remove Password failed for device {0}");
    emit requestTCGSecurityData(drive());
    emit removeFail_1();
    return;
  }
  // Reached only after the first revert succeeded; with the Locking SP still active this command
  // would erase the user's data.
  if (runSedutil(withDevice({"-n", "--revertTPer", masterPassword}), false, nullptr) != 0) {
    logOutcome("Remove Password failed for device {0}. Password unset, but not fully removed.");
    emit requestTCGSecurityData(drive());
    emit removeFail_2();
    return;
  }
  logOutcome("Password removed for device {0}");
  emit textUpdate(QCoreApplication::translate("qel::trestan::WorkItemRemoveTCGPassword", "Password removed.\n"));
  emit removeComplete();
  emit requestTCGSecurityData(drive());
}

}  // namespace qel::trestan
