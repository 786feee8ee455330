/*
 * Changes two passwords on one drive with two runs of the tool, first for Admin1 and then for the
 * SID. Both runs pass the old password, and the second starts only if the first returned 0. Each
 * way out emits one result signal and requestTCGSecurityData.
 */
#include "security/WorkItemChangeTCGPassword.h"

#include <QCoreApplication>

#include "app/CoreLog.h"
#include "app/LogRecord.h"
#include "app/LoggerNames.h"

namespace qel::trestan {

void WorkItemChangeTCGPassword::doWork() {
  logDebug("WorkItemChangeTCGPassword::doWork::process button pressed for %s\n", drive().uniqueId.toUtf8().constData());
  const auto debugLine = [this](const QString& errors) {
    TRESTAN_LOG(namedLogger(LoggerNames::kGui), spdlog::level::debug, "Change Password failed for device {0} with error {1}",
                drive().serialNumber.toStdString(), errors.toStdString());
  };
  emit textUpdate(QCoreApplication::translate("qel::trestan::WorkItemChangeTCGPassword", "Changing password.\n"));
  QString errors;
  if (runSedutil(withDevice({"-n", "--setPassword", oldPwd, "Admin1", newPwd}), false, &errors) != 0) {
    logOutcome("Change Password failed for device {0}");
    debugLine(errors);
    emit requestTCGSecurityData(drive());
    emit changeFail_1();
    return;
  }
  // Keeps text of the first run out of the second run's log lines.
  errors.clear();
  // Admin1 already has newPwd here, so after changeFail_2 the two passwords may differ.
  if (runSedutil(withDevice({"-n", "--setSIDPassword", oldPwd, newPwd}), false, &errors) != 0) {
    logOutcome("Change Password failed for device {0} with error {1}", errors);
    debugLine(errors);
    emit requestTCGSecurityData(drive());
    emit changeFail_2();
    return;
  }
  logOutcome("Password changed for device {0}");
  emit textUpdate(QCoreApplication::translate("qel::trestan::WorkItemChangeTCGPassword", "Password changed.\n"));
  emit changeComplete();
  emit requestTCGSecurityData(drive());
}

}  // namespace qel::trestan
