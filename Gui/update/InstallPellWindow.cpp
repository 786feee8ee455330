/*
 * Drives one install of the program at a time, from the offered version to the result.
 * deviceSelected stores the drive and the offer, the Install button sends them to the core as a
 * ToolsUpdate, and the receiver's signals move the progress bar and end in toolsUpdateComplete.
 * m_installing blocks a second start until that result or resetView clears it. Help and release
 * notes share one separate text window. attachCore has to be called before the requests can reach
 * the core.
 */
#include "update/InstallPellWindow.h"

#include <QKeySequence>
#include <QTextBrowser>

#include "TrestanCore.h"
#include "app/ApplicationProperties.h"
#include "app/ErrorCategories.h"
#include "app/LogStream.h"
#include "app/MyWorkItemControl.h"
#include "app/ProgressListener.h"
#include "ui_InstallPellWindow.h"
#include "update/AbstractUpdate.h"
#include "widgets/QELMessageBox.h"
#include "widgets/NotesText.h"

namespace qel::trestan {

namespace {

constexpr int kOperationCancelled = 35;
constexpr int kHelpWidth = 510;
constexpr int kHelpHeight = 400;

}  // namespace

InstallPellWindow::InstallPellWindow(MyWorkItemControl* control, QWidget* parent)
    : QDialog(parent),
      ui(new Ui_InstallPellWindow),
      m_receiver(new SoftwareSpecReceiver(this)),
      m_helpWindow(std::make_unique<QTextBrowser>()),
      m_workItemControl(control) {
  ui->setupUi(this);
  // The window's buttons take no focus: each has a key of its own, which its texts keep.
  ui->pushButtonInstallPell->setShortcut(QKeySequence(Qt::ALT | Qt::Key_I));
  ui->pushButtonToolsReleaseNotes->setShortcut(QKeySequence(Qt::ALT | Qt::Key_N));
  ui->pushButtonCancelPellUpdate->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
  ui->pushButtonToolsReleaseNotes->setAccessibleName(tr("Release Notes"));
  const QString product = appPropertyString(AppProperty::PRODUCT_NAME);
  setWindowTitle(tr("Install latest %1 version").arg(product));
  ui->labelHeaderInstallPellTitle->setText(tr("New version of ") + product);

  // The window shows the server's release notes as well as the program's help.
  NotesText::openOnlyHttpsLinks(m_helpWindow.get());
  m_helpWindow->setAcceptRichText(true);
  m_helpWindow->setReadOnly(true);
  m_helpWindow->setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  // The help window has no parent to inherit a style from, so it gets a copy of the dialog's.
  m_helpWindow->setStyleSheet(styleSheet());

  connect(m_receiver, &ProgressListener::updateProgress, ui->toolsProgress, &QProgressBar::setValue);
  connect(m_receiver, &ProgressListener::taskComplete, this, &InstallPellWindow::toolsUpdateComplete);
  // This comes last because it uses both the form's widgets and the help window.
  resetView();
}

InstallPellWindow::~InstallPellWindow() { delete ui; }

// Call it once per core: a second call would connect everything again and send each request twice.
void InstallPellWindow::attachCore(TrestanCore* core) {
  connect(this, &InstallPellWindow::updateTools, core, &TrestanCore::updateTools);
  connect(this, &InstallPellWindow::saveTools, core, &TrestanCore::saveTools);
  connect(this, &InstallPellWindow::displaySoftwareReleaseNotes, core, &TrestanCore::displaySoftwareReleaseNotes);
  connect(core, &TrestanCore::displayReleaseNotesHelper, this, &InstallPellWindow::displayReleaseNotesHelper);
}

QString InstallPellWindow::importanceWord(const QString& category) {
  bool ok = false;
  const int value = category.toInt(&ok, 10);
  if (!ok) return QString();
  switch (value) {
    case 1: return tr("Optional");
    case 2: return tr("Recommended");
    case 3: return tr("Important");
    default: return QString();
  }
}

// Used for the first view and again after a failed install. It also clears m_installing, without
// which the Install button would do nothing.
void InstallPellWindow::resetView() {
  m_installing = false;
  ui->pushButtonInstallPell->setText(tr("Install"));
  ui->labelDownloadComplete->setText(
      tr("WARNING: Clicking the 'Install' button will close this instance of %1 during the install process")
          .arg(appPropertyString(AppProperty::PRODUCT_NAME)));
  ui->pushButtonToolsReleaseNotes->show();
  ui->pushButtonInstallPell->setFocus();
  ui->pushButtonInstallPell->show();
  ui->pushButtonInstallPell->setEnabled(true);
  ui->toolsProgress->setValue(0);
  ui->toolsProgress->hide();
  ui->labelDownloadComplete->show();
  ui->pushButtonCancelPellUpdate->setText(tr("Cancel"));
  ui->pushButtonCancelPellUpdate->hide();
  m_helpWindow->hide();
  adjustSize();
}

// Must come before Install or Release Notes is used, since both read what is stored here. Category
// "3" with version "2.1" reads "Important update to 2.1 available".
void InstallPellWindow::deviceSelected(Device device, SoftwareSpecifier toolsSpec) {
  m_device = device;
  m_toolsSpec = toolsSpec;
  ui->labelImportance->setText(
      tr("%1 update to %2 available").arg(importanceWord(toolsSpec.category()), toolsSpec.version()));
}

void InstallPellWindow::displayHelp(QString text) { displayHelpReleaseNotesHelper(text, true); }

void InstallPellWindow::displayReleaseNotesHelper(QString text) { displayHelpReleaseNotesHelper(text, false); }

// Closes the dialog only: an install that has started goes on (the tools page's control
// stops it).
void InstallPellWindow::on_pushButtonCancelPellUpdate_clicked() { reject(); }

void InstallPellWindow::on_pushButtonInstallPell_clicked() {
  if (m_installing) return;
  m_installing = true;
  ui->labelDownloadComplete->hide();
  ui->toolsProgress->setValue(0);
  ui->toolsProgress->show();
  ui->pushButtonCancelPellUpdate->setEnabled(true);  // stays hidden
  ui->pushButtonInstallPell->setEnabled(false);
  ui->pushButtonToolsReleaseNotes->setFocus();
  // A stop requested during an earlier install would still be set and could end this one, so it is
  // cleared before the request goes out.
  if (m_workItemControl) m_workItemControl->abortRequested = false;
  // The member keeps a reference to the update after this function returns; the next install
  // replaces it.
  m_update.reset(new ToolsUpdate(m_device, m_toolsSpec));
  // The signal carries the control by reference, so the substitute is static and still exists if
  // the work goes on after this call.
  static MyWorkItemControl noControl;
  emit updateTools(m_device, m_update, m_receiver, m_workItemControl ? *m_workItemControl : noControl);
}

void InstallPellWindow::on_pushButtonToolsReleaseNotes_clicked() {
  // The notes come back from the core through displayReleaseNotesHelper.
  emit displaySoftwareReleaseNotes(m_toolsSpec.releaseNotes());
}

void InstallPellWindow::on_pushButtonDownloadCompleteOk_clicked() { reject(); }

// A failure restores the full view before hiding, so the next showing offers Install again. After
// a success the Install button stays hidden until resetView is called. The window is hidden before
// any message box appears.
void InstallPellWindow::toolsUpdateComplete(QString message, ErrorCondition status, QString) {
  const bool failed = status.code != 0;
  if (failed) {
    resetView();
  } else {
    m_installing = false;
    ui->toolsProgress->hide();
    ui->pushButtonInstallPell->hide();
    ui->pushButtonCancelPellUpdate->hide();
  }
  adjustSize();
  hide();

  // A success shows nothing more: the installer that was started closes this program.
  if (!failed) return;
  const QString title = windowTitle();
  // A cancellation is shown as plain information with the status text alone; every other failure
  // is a warning that also carries the task's message.
  if (status == ErrorCondition(kOperationCancelled, TrestanCategory()))
    QELMessageBox::information(nullptr, title, status.message());
  else
    QELMessageBox::warning(nullptr, title, tr("Error: ") + message + QStringLiteral(" - ") + status.message());
}

void InstallPellWindow::displayHelpReleaseNotesHelper(QString text, bool isHelp) {
  m_helpWindow->setWindowTitle(isHelp ? tr("Help") : tr("Release Notes"));
  // The program's help is HTML; release notes may be a plain text file.
  if (isHelp) m_helpWindow->setHtml(text);
  else NotesText::show(m_helpWindow.get(), text);
  // A help window that is already open only changes its title and text, and keeps the place and
  // size the user gave it.
  if (m_helpWindow->isHidden()) {
    // Centres the help window on the dialog. A dialog of 310 by 200 at (300, 300) gives an offset
    // of (100, 100), so the window opens at (200, 200); a dialog wider than 510 gives a negative
    // offset and moves it right.
    const QPoint at = pos() - QPoint((kHelpWidth - width()) / 2, (kHelpHeight - height()) / 2);
    m_helpWindow->move(at);
    m_helpWindow->resize(kHelpWidth, kHelpHeight);
    m_helpWindow->show();
    m_helpWindow->raise();
    m_helpWindow->activateWindow();
  }
}

}  // namespace qel::trestan
