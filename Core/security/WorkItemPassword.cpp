/*
 * Serves one password request for a portable drive and then reports what the drive holds. The
 * constructor's flags and the presence of a password pick one branch, which reads the hint or
 * sends a single ATA command; its status is kept while the security word is read back, since the
 * failure text is chosen from both. A refused command therefore still refreshes the page's state
 * before the error arrives.
 */
#include "security/WorkItemPassword.h"

#include <QCoreApplication>

#include "app/CoreLog.h"
#include "common/Status.h"
#include "device/DeviceImpl.h"
#include "security/SecurityInfo.h"

namespace qel::trestan {

using namespace zazorucore;

bool WorkItemPassword::hasAtaPassword(const DeviceImpl& device) { return device.identity().isUsbSataBridge != 0; }
bool WorkItemPassword::hasNvmePassword(const DeviceImpl& device) { return device.identity().isUsbNvmeBridge != 0; }

// The order of the tests decides which reason wins: frozen, then attempts used up, then no
// security feature, and only after these the action's own text. The state's flags count only when
// it reports support, while a matching status is enough by itself. For example, an unlock answered
// with STATUS_DRIVE_LOCKED on a drive whose count has expired gives the power-cycle text, not "The
// password is not correct."
QString WorkItemPassword::failureText(Action action, int status, const SecurityInfo& state) {
  // What the drive holds explains a refusal best; the command's status comes next.
  if ((state.isSupported() && state.isFrozen()) || status == STATUS_DRIVE_FROZEN)
    return QCoreApplication::translate(
        "WorkItemPassword",
        "The drive's security is frozen: no password can be set, removed or checked until the drive is "
        "power cycled.");
  if ((state.isSupported() && state.isCountExpired()) || status == STATUS_PASSWORD_RETRIES_EXCEEDED)
    return QCoreApplication::translate(
        "WorkItemPassword", "Too many wrong passwords: the drive accepts no further attempt until it is power cycled.");
  if (status == STATUS_NO_SECURITY_FEATURE)
    return QCoreApplication::translate("WorkItemPassword", "The drive does not support password protection.");
  switch (action) {
    case Action::Unlock:
      if (status == STATUS_DRIVE_LOCKED)
        return QCoreApplication::translate("WorkItemPassword", "The password is not correct.");
      return QCoreApplication::translate("WorkItemPassword", "The drive could not be unlocked (status %1).")
          .arg(status);
    case Action::Remove:
      return QCoreApplication::translate("WorkItemPassword",
                                         "The drive did not remove the password. Check the password and try again.");
    case Action::Set:
      return QCoreApplication::translate("WorkItemPassword", "The drive did not accept the new password (status %1).")
          .arg(status);
    // A query leaves status at STATUS_SUCCESS, so doWork never asks for its text; the case keeps
    // the switch complete and falls through to the general message.
    case Action::Query:
      break;
  }
  return QCoreApplication::translate("WorkItemPassword", "The drive refused the security command (status %1).")
      .arg(status);
}

void WorkItemPassword::doWork() {
  const MutableDevice& drive = mutableDevice();
  logDebug("WorkItemPassword::doWork::process button pressed for %s", drive->uniqueId().toUtf8().constData());
  // Either flag marks a portable drive, and a portable drive is served.
  if (!hasAtaPassword(*drive) && !hasNvmePassword(*drive)) {
    logDebug("Trying to check password for a non-removable device\n");
    return;
  }
  logDebug("Device is removable\n");

  Action action = Action::Query;
  int status = STATUS_SUCCESS;
  QString hintToSend;
  // An unreadable hint changes only the text to show. It does not touch status, so it is not
  // reported as a refused command.
  if (!modify && password.isEmpty()) {
    if (drive->readPasswordHint(hintToSend) != STATUS_SUCCESS)
      hintToSend = QCoreApplication::translate("WorkItemPassword", "Hint corrupted");
  } else if (!modify) {
    action = Action::Unlock;
    status = drive->unlockAtaPassword(password);
  } else if (removePassword) {
    action = Action::Remove;
    status = drive->removeAtaPassword(password);
    if (status != STATUS_SUCCESS) {
      // The password is still there: the page goes on showing its hint.
      if (drive->readPasswordHint(hintToSend) != STATUS_SUCCESS) hintToSend.clear();
    }
  } else {
    action = Action::Set;
    status = drive->setAtaPassword(password, hint);
  }
  if (status != STATUS_SUCCESS) logDebug("WorkItemPassword: security command failed, status %d\n", status);

  // A negative answer is an error status, so the sign must be tested before the value is cut to 16
  // bits: -1 masked with 0xFFFF would be 65535 and pass for a state.
  const int word = drive->readSecurityWord();
  if (word < 0) {
    logDebug("WorkItemPassword: security state not read, status %d\n", word);
    emit SecurityError(
        QCoreApplication::translate("WorkItemPassword", "The drive's security state could not be read (status %1).")
            .arg(word),
        word, device());
    return;
  }
  SecurityInfo state;
  state.setFromWord(static_cast<ushort>(word & 0xFFFF));
  emit SecurityData(static_cast<ushort>(word & 0xFFFF), hintToSend, device());
  if (status != STATUS_SUCCESS) emit SecurityError(failureText(action, status, state), status, device());
}

}  // namespace qel::trestan
