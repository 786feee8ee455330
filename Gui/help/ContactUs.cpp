#include "help/ContactUs.h"

#include <QDesktopServices>
#include <QKeySequence>
#include <QUrl>

#include "app/ApplicationProperties.h"
#include "devices/WebsiteAddress.h"
#include "ui_ContactUs.h"

namespace qel::trestan {

ContactUs::ContactUs(QWidget* parent) : QWidget(parent), ui(new Ui_ContactUs) {
  ui->setupUi(this);
  // The button takes no focus: a shortcut for the keyboard.
  ui->support->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));
}

ContactUs::~ContactUs() { delete ui; }

void ContactUs::on_support_clicked() {
  const QString address = appPropertyString(AppProperty::SUPPORT_URL);
  // Only an https address is opened; any other does nothing visible.
  if (!isAcceptableWebsiteAddress(address)) return;
  QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

}  // namespace qel::trestan
