/*
 * Runs a single PSID revert and reports it as revertComplete or as revertFail with the tool's
 * error text.
 */
#include "security/WorkItemRevertTCGPassword.h"

#include <QCoreApplication>

#include "app/CoreLog.h"
#include "app/LogRecord.h"
#include "app/LoggerNames.h"

namespace qel::trestan {

void WorkItemRevertTCGPassword::doWork() {
  logDebug("WorkItemRevertTCGPassword::doWork::process button pressed for %s\n", drive().uniqueId.toUtf8().constData());
  emit textUpdate(QCoreApplication::translate("qel::trestan::WorkItemRevertTCGPassword", "Reverting password.\n"));
  QString errors;
  // Passing false keeps the error text from textUpdateError; it is collected in errors and travels
  // with revertFail instead. It stays empty when the run failed without any error output.
  if (runSedutil(withDevice({"-n", "--PSIDrevert", masterPassword}), false, &errors) == 0) {
    logOutcome("Revert Device complete for device {0}");
    emit textUpdate(QCoreApplication::translate("qel::trestan::WorkItemRevertTCGPassword", "Device reverted.\n"));
    emit revertComplete();
    return;
  }
  logOutcome("Revert Device failed for device {0}");
  TRESTAN_LOG(namedLogger(LoggerNames::kGui), spdlog::level::debug, "Revert Device failed for device {0} with error {1}",
              drive().serialNumber.toStdString(), errors.toStdString());
  emit revertFail(errors);
}

}  // namespace qel::trestan
