/*
 * Shows an HTML help text above a footer strip, both in text browsers taken from the form. The
 * behaviour setters apply one value to both browsers so that they stay alike, and resizeEvent lays
 * the two out by hand.
 */
#include "help/PopUpHelpWindow.h"

#include <QResizeEvent>
#include <QTextBrowser>

#include "ui_PopUpHelpWindow.h"

namespace qel::trestan {

PopUpHelpWindow::PopUpHelpWindow(QWidget* parent) : QWidget(parent), ui(new Ui_PopUpHelpWindow) {
  ui->setupUi(this);
  ui->footerText->setStyleSheet(QStringLiteral(
      "QTextEdit{ color: black; font-size: 8pt; padding-bottom: 2px; background-color: rgb(255, 255, 255); }"));
  ui->helpText->setStyleSheet(
      QStringLiteral("QTextEdit{ color: black; font-size: 8pt; padding-top: 0px; padding-right: 0px; "
                     "padding-bottom: 0px; padding-left: 4px; background-color: rgb(255, 255, 255); }"));
}

PopUpHelpWindow::~PopUpHelpWindow() { delete ui; }

QTextBrowser* PopUpHelpWindow::helpTextBrowser() const { return ui->helpText; }
QTextBrowser* PopUpHelpWindow::footerTextBrowser() const { return ui->footerText; }

void PopUpHelpWindow::setHelpText(QString text) { ui->helpText->setHtml(text); }
// Despite its general name, this sets the footer only.
void PopUpHelpWindow::setText(QString text) { ui->footerText->setHtml(text); }

// QTextEdit replaces its interaction flags when read-only is set, so setTextInteractionFlags() has
// to come after this call to last.
void PopUpHelpWindow::setReadOnly(bool accept) {
  ui->helpText->setReadOnly(accept);
  ui->footerText->setReadOnly(accept);
}

void PopUpHelpWindow::setAcceptRichText(bool accept) {
  ui->helpText->setAcceptRichText(accept);
  ui->footerText->setAcceptRichText(accept);
}

void PopUpHelpWindow::setOpenExternalLinks(bool accept) {
  ui->helpText->setOpenExternalLinks(accept);
  ui->footerText->setOpenExternalLinks(accept);
}

void PopUpHelpWindow::setTextInteractionFlags(Qt::TextInteractionFlags flags) {
  ui->helpText->setTextInteractionFlags(flags);
  ui->footerText->setTextInteractionFlags(flags);
}

void PopUpHelpWindow::resizeEvent(QResizeEvent* event) {
  ui->footerText->setMinimumHeight(kFooterHeight);
  QWidget::resizeEvent(event);
  const QSize size = event->size();
  // A QRect built from two points includes both corners, hence height - 1: in a window 200 high
  // the footer covers rows 179 to 199, which is 21, and the help text gets a height of 179.
  ui->footerText->setGeometry(QRect(QPoint(0, size.height() - kFooterHeight), QPoint(size.width(), size.height() - 1)));
  ui->helpText->resize(size.width(), size.height() - kFooterHeight);
}

}  // namespace qel::trestan
