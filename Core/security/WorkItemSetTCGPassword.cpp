/*
 * Sets up TCG password protection by running a fixed table of sedutil commands, where each step
 * relies on the one before it. The first failure ends the chain and leads to setRecover when the
 * drive is unchanged or was brought back, or to setFail when the undo did not succeed. Only a full
 * run asks for the security state again.
 */
#include "security/WorkItemSetTCGPassword.h"

#include <QCoreApplication>

#include "app/CoreLog.h"
#include "security/TCGSecInfo_.h"

namespace qel::trestan {

namespace {
// One command of the chain with its messages. The text is shown before the command runs, so from
// the second step on it also announces that the previous one is done.
struct Step {
  const char* text;
  QStringList arguments;  // before the password
  const char* failure;
  const char* debug;  // may be null
  const char* reverterFailure;
};
}  // namespace

void WorkItemSetTCGPassword::doWork() {
  logDebug("WorkItemSetTCGPassword::doWork::process button pressed for %s\n", drive().uniqueId.toUtf8().constData());
  const Step steps[] = {
      {QT_TRANSLATE_NOOP("qel::trestan::WorkItemSetTCGPassword", "Initial Setup commencing.\n"),
       {"-n", "--takeOwnership"}, "Failed to set user password for device {0}", "TCG takOwnership failed\n",
       "Failed to clear user password for device {0} after failed set."},
      {QT_TRANSLATE_NOOP("qel::trestan::WorkItemSetTCGPassword", "Configuring user password.\nActivating SP."),
       {"-n", "--activateLockingSP"}, "Failed to set user password for device {0}", "TCG activateLockingSP failed\n",
       "Failed to clear user password for device {0} after failed set"},
      {QT_TRANSLATE_NOOP("qel::trestan::WorkItemSetTCGPassword", "Configuring user password complete.\nSetting up locking range."),
       {"-n", "--enableLockingRange", "0"}, "Failed to activate user password for device {0}", "TCG enableLockingRange failed\n",
       "Failed to clear user password for device {0} after failed activation"},
      {QT_TRANSLATE_NOOP("qel::trestan::WorkItemSetTCGPassword", "Locking enabled.\nActivating locking."),
       {"-n", "--setLockingRange", "0", "RW"}, "Failed to activate user password for device {0}", nullptr,
       "Failed to clear user password for device {0} after failed activation."},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& step = steps[i];
    emit textUpdate(QCoreApplication::translate("qel::trestan::WorkItemSetTCGPassword", step.text));
    // The password and then the device path are appended to a copy, as the table is const: the
    // last step becomes -n --setLockingRange 0 RW, password, path. Each step is run once, without
    // a retry.
    if (runSedutil(withDevice(QStringList(step.arguments) << passText), true, nullptr) == 0) continue;
    logOutcome(step.failure);
    if (step.debug) logDebug("%s", step.debug);
    // A drive that still has no owner was not changed: reverting it would only spend the
    // tries of a password it does not have. One that may have taken the password is undone.
    if (i == 0) {
      // Only the first step needs this question: a failure further on means takeOwnership
      // succeeded, so there is something to undo.
      const int state = queryState();
      if (state == static_cast<int>(TCGSecInfo_::NotSet) || state == static_cast<int>(TCGSecInfo_::NoSecurity)) {
        logDebug("TCG: recovered\n");
        emit setRecover();
        return;
      }
    }
    // One password serves for both reverts, since the chain uses passText for every step.
    if (reverter(passText) == 0) {
      logDebug("TCG: recovered\n");
      emit setRecover();
    } else {
      logOutcome(step.reverterFailure);
      logDebug("TCG: reverter failed\n");
      emit setFail();
    }
    return;
  }
  emit textUpdate(QCoreApplication::translate("qel::trestan::WorkItemSetTCGPassword",
                                              "Activate locking.\n\nPassword Protection setup complete."));
  logOutcome("User password set for device {0}");
  emit setComplete();
  emit requestTCGSecurityData(drive());
}

}  // namespace qel::trestan
