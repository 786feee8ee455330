// The program's own update: the bar that offers a newer version, the install window before
// and during an install, and the prompts to restart or shut down after an update.
#include <QCoreApplication>
#include <QLabel>

#include "ScreenRegistry.h"
#include "app/MyWorkItemControl.h"
#include "app/ProgressListener.h"
#include "update/InstallPellWindow.h"
#include "update/ShutdownRestartCommon.h"
#include "update/SoftwareSpecifier.h"
#include "update/UpdatePellPane.h"
#include "widgets/QELMessageBox.h"

using namespace qel::trestan;

namespace {

SoftwareSpecifier offer() {
  SoftwareSpecifier s("DriveSteward", "9.0.0", "windows", "10", "x86_64", "tools_9");
  LibNetSoftwareInfoX r = s.snapshot();
  std::snprintf(r.category, sizeof r.category, "%s", "3");
  std::snprintf(r.releaseNotes, sizeof r.releaseNotes, "%s", "notes.txt");
  s.assign(r);
  return s;
}

// The window owns nothing the screen program must keep: its control lives as long as it.
class StandaloneInstallWindow : public InstallPellWindow {
 public:
  StandaloneInstallWindow() : InstallPellWindow(&control) { deviceSelected(Device(), offer()); }
  MyWorkItemControl control;
};

}  // namespace

TRESTAN_SCREEN("install-window") { return std::make_unique<StandaloneInstallWindow>(); }

TRESTAN_SCREEN("install-window-installing") {
  auto window = std::make_unique<StandaloneInstallWindow>();
  window->on_pushButtonInstallPell_clicked();  // no core: the request goes nowhere
  emit window->receiver()->updateProgress(40);
  return window;
}

TRESTAN_SCREEN("tools-update-bar") {
  auto pane = std::make_unique<UpdatePellPane>();
  pane->updateToolsGUI(offer());
  return pane;
}

TRESTAN_SCREEN("complete-update-restart") { return ShutdownRestartCommon(false).makePrompt(); }

TRESTAN_SCREEN("complete-update-shutdown") { return ShutdownRestartCommon(true).makePrompt(); }

TRESTAN_SCREEN("update-pending") {
  return std::make_unique<QELMessageBox>(
      QMessageBox::Information, QCoreApplication::translate("qel::trestan::ShutdownRestartCommon", "Update pending"),
      QCoreApplication::translate("qel::trestan::ShutdownRestartCommon",
                                  "To complete the update later, a full system shut down is required, and not just a "
                                  "restart."),
      QMessageBox::Ok);
}

TRESTAN_SCREEN("restart-request-failed") {
  const char* const context = "qel::trestan::ShutdownRestartCommon";
  return std::make_unique<QELMessageBox>(
      QMessageBox::Warning, QCoreApplication::translate(context, "Restart request failed"),
      QCoreApplication::translate(context, "The current user has insufficient privileges to perform the operation") +
          QCoreApplication::translate(context, "\nTo complete the update later, a restart is required."),
      QMessageBox::Ok);
}
