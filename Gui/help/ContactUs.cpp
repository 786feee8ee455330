#include "help/ContactUs.h"

#include <QDesktopServices>
#include <QKeySequence>
#include <QUrl>

#include "app/ApplicationProperties.h"
#include "app/LogStream.h"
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
  if (!isAcceptableWebsiteAddress(address)) {
    LogStream(1) << "ContactUs: the support address is not an https address and is not opened: " << address << "\n";
    return;
  }
  QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

}  // namespace qel::trestan
