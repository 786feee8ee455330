/*
 * Shows a bar with a link and a button once an answer names a program version newer than the
 * running one, and opens the install window from either. checkForToolsUpdate sends the receiver
 * out with the request; its signals lead to toolsQueryResult, which stores the offer and shows the
 * bar, or to toolsQueryFail, which hides it. showInstallWindow later hands the stored offer to the
 * install window.
 */
#include "update/UpdatePellPane.h"

#include <QLabel>
#include <QPushButton>

#include "app/ApplicationProperties.h"
#include "app/LogStream.h"
#include "ui_UpdatePellPane.h"
#include "update/AbstractUpdate.h"
#include "update/SoftwareSpecReceiver.h"

namespace qel::trestan {

UpdatePellPane::UpdatePellPane(QWidget* parent)
    : QWidget(parent),
      ui(new Ui_UpdatePellPane),
      m_receiver(new SoftwareSpecReceiver(this)),
      m_installWindow(&m_workItemControl, this) {
  ui->setupUi(this);
  hide();
  // A child hidden explicitly stays hidden when its parent is shown, so updateToolsGUI has to show
  // both itself.
  ui->labelButtonUpdateTools->hide();
  ui->pushButtonUpdateTools->hide();
  connect(m_receiver, &SoftwareSpecReceiver::vantorQueryResult, this, &UpdatePellPane::toolsQueryResult);
  connect(m_receiver, &SoftwareSpecReceiver::fail, this, &UpdatePellPane::toolsQueryFail);
}

// The receiver goes with the pane as its child; the install window is a member, destroyed before
// QWidget deletes the children that remain.
UpdatePellPane::~UpdatePellPane() { delete ui; }

void UpdatePellPane::attachCore(TrestanCore* core) { m_installWindow.attachCore(core); }

void UpdatePellPane::checkForToolsUpdate() {
  m_updater.reset(new ToolsUpdate(m_device, m_spec));
  emit requestLatestToolsUpdate(*m_receiver);
}

void UpdatePellPane::toolsQueryResult(SoftwareSpecifier specifier) { updateToolsGUI(specifier); }

void UpdatePellPane::updateToolsGUI(SoftwareSpecifier specifier) {
  // Stored before the check, so offer() also returns an answer that is not newer.
  m_spec = specifier;
  const bool newer = specifier.isNewerThanApplication();
  setVisible(newer);
  if (!newer) return;
  const QString address = appPropertyString(AppProperty::SUPPORT_URL).toHtmlEscaped();
  ui->labelButtonUpdateTools->setText(QStringLiteral("<a href=\"") + address +
                                      QStringLiteral("\" style=\"color: black;\">") +
                                      tr("%1 available").arg(specifier.version().toHtmlEscaped()) + QStringLiteral("</a>"));
  ui->labelButtonUpdateTools->show();
  ui->labelButtonUpdateTools->setContextMenuPolicy(Qt::NoContextMenu);
  // Needed after a failed query too, which hides the button on its own.
  ui->pushButtonUpdateTools->show();
  emit notifyToolsUpdateAvailable(m_spec);
}

void UpdatePellPane::toolsQueryFail(ErrorCondition error, QString message) {
  // The stored offer is left as it was; only the display changes.
  hide();
  ui->labelButtonUpdateTools->setText(tr("Unable to Check"));
  ui->pushButtonUpdateTools->hide();
  LogStream(3) << "UpdatePellPane::toolsQueryFail: " << message << " for " << error.message() << "\n";
}

void UpdatePellPane::showInstallWindow() {
  m_workItemControl.abortRequested = false;
  m_installWindow.deviceSelected(m_device, m_spec);
  m_installWindow.setWindowFlags(m_installWindow.windowFlags() & ~Qt::WindowContextHelpButtonHint);
  // An install that is still running keeps its view; anything else starts afresh.
  if (!m_installWindow.isInstalling()) m_installWindow.resetView();
  // Has to follow setWindowFlags, which hides a window whose flags it changes.
  m_installWindow.show();
}

void UpdatePellPane::on_pushButtonUpdateTools_clicked() { showInstallWindow(); }

// The link's own address is not opened: the click opens the install window.
void UpdatePellPane::on_labelButtonUpdateTools_linkActivated(const QString&) { showInstallWindow(); }

}  // namespace qel::trestan
