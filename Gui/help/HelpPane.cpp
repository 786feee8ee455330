/*
 * Builds the help page from its form, fills the section headers and wires everything so that
 * signals from the headers and the report section leave again as the page's own. Folding is kept
 * entirely in the collapse buttons: a checked button means its section is hidden, and each click
 * slot copies that state to the widgets. Showing the page unchecks the buttons, reveals the
 * sections and scrolls to the top, so folding lasts only while the page stays shown.
 */
#include "help/HelpPane.h"

#include <QCoreApplication>
#include <QScrollBar>

#include "system/HostReportSaveLogPane.h"
#include "ui_HelpPane.h"

namespace qel::trestan {

namespace {

// QT_TRANSLATE_NOOP only marks this text for extraction under the HelpContent context and leaves
// it in English. The constructor passes it raw to setTranslatedHelpText(), whereas the About text
// goes through tr() first and then to setHelpText().
const char* const kContactHelp = QT_TRANSLATE_NOOP(
    "qel::trestan::HelpContent",
    "<h2>Contact us</h2><p>If you do not find the information you need in the Help or in the Installation Guide, "
    "you can contact VEDRIX Customer Support.<p>");
const char* const kReportHelp = QT_TRANSLATE_NOOP(
    "qel::trestan::HelpContent",
    "<h2>Save support package </h2><p>If you contact VEDRIX Customer Support to request help with a possible fault "
    "on your SSD, the VEDRIX Customer Support team may ask you to save and send to us a zip file containing "
    "details about your computer and your SSD. The zip file also contains SSD operational logs for any SSDs that "
    "provide them. <p>Note: the preview of the support package report will be displayed in your selected user "
    "interface language, but the report contained in the support package itself will always be in English. The "
    "same information is however available in both cases.<p>");

}  // namespace

QString HelpPane::copyrightText() {
  return QStringLiteral("Copyright \u00a9 2026 VEDRIX Corporation. All rights reserved.");
}

HelpPane::HelpPane(QWidget* parent) : QWidget(parent), ui(new Ui_HelpPane) {
  ui->setupUi(this);
  ui->aboutUsHeader->setTitle(tr("About"));
  ui->aboutUsHeader->setHelpText(
      tr("<h2>About</h2><p>The current version of Drive Steward is shown here. If an update is available this will "
         "also be displayed here."));
  connect(ui->aboutUsHeader, &HeaderWithHelp::clicked, this, &HelpPane::displayHelp);
  ui->contactUsHeader->setTitle(tr("Contact Us"));
  ui->contactUsHeader->setTranslatedHelpText(kContactHelp);
  connect(ui->contactUsHeader, &HeaderWithHelp::clicked, this, &HelpPane::displayHelp);
  ui->saveReportHeader->setTitle(tr("Save Support Package"));
  ui->saveReportHeader->setTranslatedHelpText(kReportHelp);
  connect(ui->saveReportHeader, &HeaderWithHelp::clicked, this, &HelpPane::displayHelp);
  // Read once, so the application version must be set before this page is constructed.
  ui->labelVersion->setText(tr("Drive Steward version: ") + QCoreApplication::applicationVersion());
  ui->labelCopyright->setText(copyrightText());
  connect(ui->widgetReport, &HostReportSaveLogPane::generateReport, this, &HelpPane::generateReport);
  connect(ui->widgetReport, &HostReportSaveLogPane::saveReport, this, &HelpPane::saveReport);
  ui->contactUsHeader->nameSectionToggle(ui->pushButtonCollapseContact);
  ui->aboutUsHeader->nameSectionToggle(ui->pushButtonCollapseAbout);
  ui->saveReportHeader->nameSectionToggle(ui->pushButtonCollapseReport);
}

HelpPane::~HelpPane() { delete ui; }

void HelpPane::on_pushButtonCollapseContact_clicked() {
  // A click has already flipped the button when this runs, so isChecked() gives the new state.
  ui->widgetContactUs->setVisible(!ui->pushButtonCollapseContact->isChecked());
}

void HelpPane::on_pushButtonCollapseAbout_clicked() {
  const bool shown = !ui->pushButtonCollapseAbout->isChecked();
  ui->labelVersion->setVisible(shown);
  ui->labelCopyright->setVisible(shown);
}

void HelpPane::on_pushButtonCollapseReport_clicked() {
  ui->widgetReport->setVisible(!ui->pushButtonCollapseReport->isChecked());
}

void HelpPane::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // setChecked() does not emit clicked, so the collapse slots do not run and each section has to
  // be shown explicitly.
  ui->pushButtonCollapseContact->setChecked(false);
  ui->widgetContactUs->show();
  ui->pushButtonCollapseReport->setChecked(false);
  ui->widgetReport->show();
  ui->pushButtonCollapseAbout->setChecked(false);
  ui->labelCopyright->show();
  ui->labelVersion->show();
  ui->scrollAreaHelpSupport->verticalScrollBar()->setValue(0);
}

}  // namespace qel::trestan
