// The program's message box in its four kinds.
#include <QCoreApplication>

#include "ScreenRegistry.h"
#include "widgets/QELMessageBox.h"

using qel::trestan::QELMessageBox;

namespace {

// The boxes carry texts the program shows, so each language's picture has its translation.
QString text(const char* context, const char* source) { return QCoreApplication::translate(context, source); }

const char* const kSettings = "qel::trestan::SettingsPane";
const char* const kUpdate = "qel::trestan::UpdatePane";

}  // namespace

TRESTAN_SCREEN("message-box-question") {
  return std::make_unique<QELMessageBox>(
      QMessageBox::Question, text(kSettings, "Restart %1").arg(QStringLiteral("Drive Steward")),
      text(kSettings, "Do you wish to restart using the selected language?<br><br>Press OK to restart %1")
          .arg(QStringLiteral("Drive Steward")),
      QMessageBox::Ok | QMessageBox::Cancel);
}

TRESTAN_SCREEN("message-box-information") {
  return std::make_unique<QELMessageBox>(QMessageBox::Information, text(kUpdate, "Firmware Download Complete"),
                                         text(kUpdate, "A restart is required for the update to complete."),
                                         QMessageBox::Ok);
}

TRESTAN_SCREEN("message-box-warning") {
  return std::make_unique<QELMessageBox>(
      QMessageBox::Warning, text(kUpdate, "Network not available"),
      text(kUpdate, "Unable to update from a location as the network connection has failed"), QMessageBox::Ok);
}

TRESTAN_SCREEN("message-box-critical") {
  return std::make_unique<QELMessageBox>(
      QMessageBox::Critical, text(kUpdate, "Firmware Update"),
      text(kUpdate,
           "Error: Drive Steward does not support FW updates to NVMe SSD using Intel\u00ae RST drivers before v20."),
      QMessageBox::Ok);
}
