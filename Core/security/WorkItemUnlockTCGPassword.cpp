#include "security/WorkItemUnlockTCGPassword.h"

#include <QCoreApplication>

#include "app/CoreLog.h"

namespace qel::trestan {

void WorkItemUnlockTCGPassword::doWork() {
  logDebug("WorkItemUnlockTCGPassword::doWork::process button pressed for %s\n", drive().uniqueId.toUtf8().constData());
  emit textUpdate(QCoreApplication::translate("qel::trestan::WorkItemUnlockTCGPassword", "Unlocking device.\n"));
  if (runSedutil(withDevice({"-n", "--setLockingRange", "0", "RW", userPassword}), true, nullptr) != 0) {
    logOutcome("User password unlock failed for device {0}");
    emit unlockFail();
    emit requestTCGSecurityData(drive());
    return;
  }
  emit textUpdate(QCoreApplication::translate("qel::trestan::WorkItemUnlockTCGPassword", "Disabling MBR Shadowing."));
  if (runSedutil(withDevice({"-n", "--setMBREnable", "off", userPassword}), false, nullptr) != 0) {
    // The password was right and the range is open: a failure here is no failed unlock,
    // which the page would count toward the drive's lock-out.
    logOutcome("MBR shadowing could not be disabled on device {0} after its unlock");
    logDebug("TCG: disable MBR failed\n");
  } else {
    logOutcome("User password unlocked for device {0}");
  }
  emit textUpdate(QCoreApplication::translate("qel::trestan::WorkItemUnlockTCGPassword", "Device successfully unlocked.\n"));
  emit unlockComplete();
  emit requestTCGSecurityData(drive());
}

}  // namespace qel::trestan
