// The program's message box in its four kinds.
#include "ScreenRegistry.h"
#include "widgets/QELMessageBox.h"

using qel::trestan::QELMessageBox;

namespace {

std::unique_ptr<QWidget> box(QMessageBox::Icon icon, const char* title, const char* text,
                             QMessageBox::StandardButtons buttons) {
  return std::make_unique<QELMessageBox>(icon, QString::fromUtf8(title), QString::fromUtf8(text), buttons);
}

}  // namespace

TRESTAN_SCREEN("message-box-question") {
  return box(QMessageBox::Question, "Secure erase",
             "All data on the drive will be lost. Do you want to continue?", QMessageBox::Yes | QMessageBox::No);
}

TRESTAN_SCREEN("message-box-information") {
  return box(QMessageBox::Information, "Information", "The firmware was updated. Restart the computer to finish.",
             QMessageBox::Ok);
}

TRESTAN_SCREEN("message-box-warning") {
  return box(QMessageBox::Warning, "Warning", "The drive is locked. Unlock it to see its volumes.",
             QMessageBox::Ok | QMessageBox::Cancel);
}

TRESTAN_SCREEN("message-box-critical") {
  return box(QMessageBox::Critical, "Error", "Error: the drive did not answer: [Device I/O error]",
             QMessageBox::Ok);
}
