/*
 * Asks whether to finish an update by shutting down or restarting the computer, and carries the
 * answer out. promptCompleteUpdate runs the box from makePrompt; Yes goes on to
 * requestPowerAction, which ends the event loop on success and explains a failure. The flag set at
 * construction picks the wording and the platform call throughout.
 */
#include "update/ShutdownRestartCommon.h"

#include <QCoreApplication>

#include "app/LibraryLogCallbacks.h"
#include "system/PlatformSystem.h"
#include "widgets/QELMessageBox.h"

namespace qel::trestan {

namespace {

// The result for which requestPowerAction adds the sentence about insufficient privileges.
constexpr int kNoShutdownPrivilege = -47;

}  // namespace

ShutdownRestartCommon::ShutdownRestartCommon(bool shutdown) : QObject(nullptr), shutdown(shutdown) {}

std::unique_ptr<QELMessageBox> ShutdownRestartCommon::makePrompt() const {
  auto box = std::make_unique<QELMessageBox>(
      QMessageBox::Question, tr("Complete the update"),
      shutdown ? tr("To complete this update, this computer must be shut down")
               : tr("To complete this update, this computer must be restarted"),
      QMessageBox::Yes | QMessageBox::No, shutdown ? tr("Shut down now") : tr("Restart now"), tr("Later"),
      QELMessageBox::tr("Cancel"), QELMessageBox::tr("OK"), nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  // The window's close button counts as Later.
  box->setEscapeButton(QMessageBox::No);
  return box;
}

void ShutdownRestartCommon::promptCompleteUpdate() {
  const std::unique_ptr<QELMessageBox> box = makePrompt();
  if (box->exec() == QMessageBox::Yes) {
    requestPowerAction();
    return;
  }
  // No, or the box closed: only a shut down needs a reminder that a restart is not enough.
  if (shutdown)
    QELMessageBox::information(nullptr, tr("Update pending"),
                               tr("To complete the update later, a full system shut down is required, and not just a "
                                  "restart."),
                               QMessageBox::Ok);
}

bool ShutdownRestartCommon::requestPowerAction() {
  namespace Platform = zazorucore::Platform;
  const int result = shutdown ? Platform::Shutdown(corelibLogCallback) : Platform::Reboot(corelibLogCallback);
  if (result == 0) {
    // quit() just tells the event loop to end, so control returns here and the caller still gets
    // true.
    QCoreApplication::quit();
    return true;
  }
  // Stays empty for other failures, so the warning then holds the advice alone, which begins with
  // a line break.
  QString text;
  if (result == kNoShutdownPrivilege) text = tr("The current user has insufficient privileges to perform the operation");
  text += shutdown ? tr("\nTo complete the update later, a full system shut down is required, and not just a restart.")
                   : tr("\nTo complete the update later, a restart is required.");
  QELMessageBox::warning(nullptr, shutdown ? tr("Shut down request failed") : tr("Restart request failed"), text,
                         QMessageBox::Ok);
  return false;
}

}  // namespace qel::trestan
