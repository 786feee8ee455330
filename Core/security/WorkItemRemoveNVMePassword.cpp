/*
 * Takes password protection off an NVMe drive by one of two routes, chosen in doWork from what the
 * caller supplied, or asks for confirmation and leaves the drive alone. The route with the user
 * password needs two reverts in a fixed order, the other a single one that costs the data. Both
 * routes end in removeComplete or removeFail and ask for the security state to be read again.
 */
#include "security/WorkItemRemoveNVMePassword.h"

#include <QCoreApplication>

#include "app/CoreLog.h"
#include "app/LogRecord.h"

namespace qel::trestan {

namespace {}

QString WorkItemRemoveNVMePassword::eraseWarning() {
  return QCoreApplication::translate(
      "qel::trestan::WorkItemRemoveNVMePassword",
      "Without the user password the password protection can only be removed by reverting the drive to its "
      "factory state, which erases all data on the drive. Continue only if the data is backed up or no longer "
      "needed.");
}

void WorkItemRemoveNVMePassword::doWork() {
  logDebug("WorkItemRemoveNVMePassword::doWork::process button pressed for %s\n", uniqueIdText().constData());
  // The user password is tested first, so a confirmed erase is ignored whenever the route that
  // keeps the data is open.
  if (!userPassword.isEmpty()) {
    keepingData(TRESTAN_LOG_HERE);
  } else if (eraseConfirmed) {
    erasing(TRESTAN_LOG_HERE);
  } else {
    logDebug("WorkItemRemoveNVMePassword: removal needs a revert that erases the drive; asking first\n");
    emit removeNeedsEraseConfirmation(eraseWarning());
  }
}

void WorkItemRemoveNVMePassword::keepingData(spdlog::source_loc at) {
  emit textUpdate(QCoreApplication::translate("qel::trestan::WorkItemRemoveNVMePassword", "Removing password.\n"));
  // The return on failure guards the data: the Locking SP may still be active then, and the TPer
  // revert below would erase the drive.
  if (!runSedutil(withDevice({QStringLiteral("--revertNoErase"), userPassword}))) {
    logOutcome(at, "Remove password failed for device {0}");
    emit requestNVMeSecurityData(device());
    emit removeFail();
    return;
  }
  // The Locking SP is inactive now, so the TPer revert erases nothing.
  if (!runSedutil(withDevice({QStringLiteral("--revertTPer"), masterPassword}))) {
    // The first revert has already taken effect, so this failure gets its own log line and page
    // text, although it ends in the same removeFail signal as the first.
    logOutcome(at, "Remove password failed for device {0}. Password unset, but not fully removed.");
    emit textUpdateError(
        QCoreApplication::translate("qel::trestan::WorkItemRemoveNVMePassword",
                                    "The drive no longer locks, but its master password is still set."));
    emit requestNVMeSecurityData(device());
    emit removeFail();
    return;
  }
  logOutcome(at, "Password removed for device {0}");
  emit textUpdate(QCoreApplication::translate("qel::trestan::WorkItemRemoveNVMePassword", "Password removed.\n"));
  emit removeComplete();
  emit requestNVMeSecurityData(device());
}

void WorkItemRemoveNVMePassword::erasing(spdlog::source_loc at) {
  emit textUpdate(QCoreApplication::translate("qel::trestan::WorkItemRemoveNVMePassword",
                                              "Reverting the drive to its factory state; its data is erased.\n"));
  // No --revertNoErase comes before this, so the Locking SP may be active and the data goes with
  // it; doWork comes here only with eraseConfirmed set.
  if (!runSedutil(withDevice({QStringLiteral("--revertTPer"), masterPassword}))) {
    logOutcome(at, "Remove password failed for device {0}");
    emit requestNVMeSecurityData(device());
    emit removeFail();
    return;
  }
  logOutcome(at, "Password removed and device {0} reverted to its factory state");
  emit textUpdate(QCoreApplication::translate("qel::trestan::WorkItemRemoveNVMePassword", "Password removed.\n"));
  emit removeComplete();
  emit requestNVMeSecurityData(device());
}

}  // namespace qel::trestan
