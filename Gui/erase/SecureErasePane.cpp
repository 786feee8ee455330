/*
 * Runs the secure erase, media overwrite and PSID revert of a drive from one page: it asks for
 * confirmation and leaves the work to the receivers of its signals. An erase click passes a safety
 * check and then confirmSecureErase, which picks a route and emits a request; progress and result
 * come back through progressListener and reach secureEraseComplete. A revert is carried on while
 * the pop-up's exec() is still running. The selection can change while a job or box is open, so
 * erasingDevice, overwriteDevice and revertDevice keep the drive each job began with, apart from
 * device.
 */
#include "erase/SecureErasePane.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/ApplicationProperties.h"
#include "app/GlobalSettings.h"
#include "app/LogRecord.h"
#include "app/LogStream.h"
#include "app/LoggerNames.h"
#include "device/DeviceImpl.h"
#include "security/MasterRemovePasswordPopUp.h"
#include "security/NVMeSecInfo_.h"
#include "security/TCGSecInfo_.h"
#include "widgets/QELMessageBox.h"

namespace qel::trestan {

namespace {

// Searched for, with case, inside the error text of a failed revert. It has to match the wording
// of whoever produces that text, or a lock-out would be treated as an ordinary failure that can be
// tried again.
const char* const kLockOutText = "Session start failed rc = 18";

// The parent owns the label. The object name is more than a debugging aid, because the style sheet
// selects by it, as with #calytraDeviceLabel4.
QLabel* label(QWidget* parent, const char* name, bool wrap = true) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setWordWrap(wrap);
  return l;
}

// The serial must be a QString expression, as toStdString() is called on it.
#define logGui(text, serial) \
  TRESTAN_LOG(namedLogger(LoggerNames::kGui), spdlog::level::info, text, (serial).toStdString())

// Compares the whole name and its case. A match keeps confirmSecureErase off the direct route even
// when the drive itself can use its security commands.
bool onIntelRstDriver(const DeviceImpl& d) {
  const QString driver = d.driverName();
  return driver == QLatin1String("iaStorVD.sys") || driver == QLatin1String("iaStorAC.sys");
}

}  // namespace

SecureErasePane::SecureErasePane(QWidget* parent)
    : QWidget(parent),
      progressListener(new ProgressListener(this)),
      workItemControl(new MyWorkItemControl),
      psidPopUp(new MasterRemovePasswordPopUp) {
  if (objectName().isEmpty()) setObjectName(QStringLiteral("qel__trestan__SecureErasePane"));
  setWindowTitle(tr("Form"));
  resize(483, 620);
  setStyleSheet(QStringLiteral(
      "QLabel { color: black; font-size: 8pt; font-weight: normal; }\n"
      "QPushButton { background: rgb(26, 188, 239); border-width: 2px; border-radius: 2px; color: black; "
      "font-size: 12px; padding: 6px; }\n"
      "QPushButton:pressed { background: rgb(18, 159, 220); }\n"
      "QPushButton:disabled { background: rgb(140, 140, 140); color: white; }\n"
      "#pushButtonSecureErase { width: 195px; }\n"
      "#widgetCaution { border: none; image: url(:/ssdpell_images/caution.png); }\n"
      "#calytraDeviceLabel4 { font-weight: bold; }"));

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  scrollEraseSummary = new QScrollArea(this);
  scrollEraseSummary->setObjectName(QStringLiteral("scrollEraseSummary"));
  scrollEraseSummary->setWidgetResizable(true);
  scrollEraseSummary->setFrameShape(QFrame::NoFrame);
  scrollEraseSummaryContents = new QWidget;
  scrollEraseSummaryContents->setObjectName(QStringLiteral("scrollEraseSummaryContents"));
  scrollEraseSummary->setWidget(scrollEraseSummaryContents);
  outer->addWidget(scrollEraseSummary);
  QWidget* c = scrollEraseSummaryContents;
  auto* layout = new QVBoxLayout(c);

  labelSecureEraseLegend = label(c, "labelSecureEraseLegend");
  labelSecureEraseLegend->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  labelEraseDoesnt_2 = label(c, "labelEraseDoesnt_2");
  labelEraseDoesnt_3 = label(c, "labelEraseDoesnt_3");
  mobileDeviceLabel1 = label(c, "mobileDeviceLabel1");
  mobileDeviceLabel2 = label(c, "mobileDeviceLabel2");
  mobileDeviceLabel3 = label(c, "mobileDeviceLabel3");
  calytraDeviceLabel4 = label(c, "calytraDeviceLabel4");
  radioButtonSerase = new QRadioButton(c);
  radioButtonSerase->setObjectName(QStringLiteral("radioButtonSerase"));
  radioButtonOverwrite = new QRadioButton(c);
  radioButtonOverwrite->setObjectName(QStringLiteral("radioButtonOverwrite"));
  // The form starts with neither method checked.
  radioButtonSerase->setAutoExclusive(false);
  radioButtonOverwrite->setAutoExclusive(false);
  radioButtonSerase->setChecked(false);
  radioButtonOverwrite->setChecked(false);
  // From here Qt keeps the two exclusive again: checking one unchecks the other, which refreshView
  // relies on when it checks only radioButtonSerase. Exclusivity had to be off before, since Qt
  // refuses to uncheck the checked button of an exclusive group.
  radioButtonSerase->setAutoExclusive(true);
  radioButtonOverwrite->setAutoExclusive(true);
  labelEraseDoesnt = label(c, "labelEraseDoesnt");
  progressBar = new QProgressBar(c);
  progressBar->setObjectName(QStringLiteral("progressBar"));
  progressBar->setTextVisible(false);
  progressBar->setFixedHeight(3);
  currentTask = label(c, "currentTask", false);
  pushButtonSecureErase = new QPushButton(c);
  pushButtonSecureErase->setObjectName(QStringLiteral("pushButtonSecureErase"));
  pushButtonSecureErase->setFixedHeight(26);
  pushButtonSecureErase->setMinimumWidth(195);
  status = label(c, "status");
  widgetCaution = new QWidget(c);
  widgetCaution->setObjectName(QStringLiteral("widgetCaution"));
  widgetCaution->setMinimumSize(100, 60);
  widgetCaution->setAttribute(Qt::WA_StyledBackground);
  PSIDrevert = label(c, "PSIDrevert", false);
  PSIDrevert->setStyleSheet(QStringLiteral("font-size: 12pt; font-weight: bold; color: black;"));
  revertDevice1 = label(c, "revertDevice1");
  revertDevice1->setStyleSheet(QStringLiteral("font-size: 8pt; font-weight: bold; color: black;"));
  revertDevice2 = label(c, "revertDevice2");
  revertDevice2->setStyleSheet(QStringLiteral("font-size: 8pt; font-weight: bold; color: black;"));
  pushButtonRevertPSID = new QPushButton(c);
  pushButtonRevertPSID->setObjectName(QStringLiteral("pushButtonRevertPSID"));
  pushButtonRevertPSID->setFixedHeight(26);

  // The list order is the order on the page from top to bottom. The element type is spelled out
  // because the entries are pointers to different widget classes.
  for (QWidget* w : std::initializer_list<QWidget*>{labelSecureEraseLegend, labelEraseDoesnt_2, labelEraseDoesnt_3,
                                                    mobileDeviceLabel1, mobileDeviceLabel2, mobileDeviceLabel3,
                                                    calytraDeviceLabel4, radioButtonSerase, radioButtonOverwrite,
                                                    labelEraseDoesnt, progressBar, currentTask})
    layout->addWidget(w);
  auto* eraseRow = new QHBoxLayout;
  eraseRow->addWidget(pushButtonSecureErase);
  eraseRow->addStretch();
  layout->addLayout(eraseRow);
  layout->addWidget(status);
  auto* revertRow = new QHBoxLayout;
  revertRow->addWidget(widgetCaution);
  auto* revertTexts = new QVBoxLayout;
  revertTexts->addWidget(PSIDrevert);
  revertTexts->addWidget(revertDevice1);
  revertTexts->addWidget(revertDevice2);
  revertRow->addLayout(revertTexts, 1);
  layout->addLayout(revertRow);
  auto* revertButtonRow = new QHBoxLayout;
  revertButtonRow->addWidget(pushButtonRevertPSID);
  revertButtonRow->addStretch();
  layout->addLayout(revertButtonRow);
  layout->addStretch();

  labelSecureEraseLegend->setText(
      tr("CAUTION: Secure erase will permanently erase ALL data on this SSD, leaving it in an unformatted state."));
  labelEraseDoesnt_2->setText(
      tr("Note: For users on mobile platforms it is highly suggested that the host PC is plugged in directly to a "
         "power source/electrical outlet while performing secure erase."));
  labelEraseDoesnt_3->setText(tr("Performing a secure erase on battery is highly discouraged."));
  mobileDeviceLabel1->setText(
      tr("For Portable SSD users: It is highly recommended that the Portable SSD be plugged into a USB 3.0 port "
         "during a secure erase procedure."));
  mobileDeviceLabel2->setText(
      tr("In addition, the Portable SSD must be connected to a host PC that is plugged directly to a power "
         "source/electrical outlet. "));
  mobileDeviceLabel3->setText(tr("Performing a secure erase on battery, or on USB 2.0 is highly discouraged."));
  calytraDeviceLabel4->setText(tr("CAUTION: It is not possibe to secure erase this device as it is password locked."));
  radioButtonSerase->setText(tr("Secure Erase"));
  radioButtonOverwrite->setText(tr("Overwrite Media"));
  labelEraseDoesnt->setText(
      tr("\u201cSecure Erase\u201d of this SSD only renders the data on the drive inaccessible. To physically erase "
         "data existing in the user-accessible area of the drive, we recommend executing \u201cOverwrite Media\u201d "
         "first, followed by \u201cSecure Erase\u201d. (Note: \u201cOverwrite Media\u201d could take an hour or "
         "more to complete; this and \"Secure Erase\" may require a bootable Drive Steward)."));
  currentTask->setText(QStringLiteral("TextLabel"));
  pushButtonSecureErase->setText(tr("Erase"));
  status->setText(tr("Status..."));
  PSIDrevert->setText(tr("Revert Device"));
  revertDevice1->setText(
      tr("CAUTION: Revert will delete all user data and passwords to reset the device to its factory setting.\nIf "
         "the device has no password set, the user data will remain."));
  revertDevice2->setText(
      tr("It is highly recommended that the Portable SSD is plugged into a USB 3.0 port on a host PC that is "
         "powered from a power source/electrical outlet during the revert."));
  pushButtonRevertPSID->setText(tr("Revert Device"));

  // Connects slots named on_, object name, underscore, signal, such as
  // on_pushButtonSecureErase_clicked, to the children of that name. It must therefore run after
  // the children are created and named, and renaming either side breaks the link without a compile
  // error. An explicit connect for such a slot would make it run twice.
  QMetaObject::connectSlotsByName(this);
  progressBar->setValue(0);
  connect(progressListener, &ProgressListener::startProgress, this, &SecureErasePane::startBackgroundTask);
  connect(progressListener, &ProgressListener::stopProgress, this, &SecureErasePane::stopBackgroundTask);
  connect(progressListener, &ProgressListener::updateProgress, progressBar, &QProgressBar::setValue);
  // One listener serves the erase, the overwrite and the suspend-and-resume erase, so each of them
  // ends in secureEraseComplete. The third argument of the signal is not used.
  connect(progressListener, &ProgressListener::taskComplete, this,
          [this](QString message, ErrorCondition status, QString) { secureEraseComplete(message, status); });
  connect(psidPopUp, &MasterRemovePasswordPopUp::RevertMasterPassword, this, &SecureErasePane::ProcessRevertMasterPassword);
  connect(psidPopUp, &MasterRemovePasswordPopUp::cancelRemovePassword, this, &SecureErasePane::cancelRevert);
  // Only the close and help buttons of the title bar are taken away; the other flags are kept.
  // Changing window flags hides a visible window, so this is done here, before the pop-up is first
  // opened.
  psidPopUp->setWindowFlags(psidPopUp->windowFlags() & ~Qt::WindowCloseButtonHint &
                            ~Qt::WindowContextHelpButtonHint);
}

// Both objects were created without a parent, so Qt does not free them. progressListener and the
// widgets have one and go with the page. Requests hand out a reference to workItemControl, so an
// overwrite must not outlive this page.
SecureErasePane::~SecureErasePane() {
  delete psidPopUp;
  delete workItemControl;
}

// ---------------------------------------------------------------- selection and view

void SecureErasePane::deviceSelected(Device selected, QString text) {
  device = selected;
  description = text;
  // A hidden page can wait, because showEvent refreshes it when it comes into view.
  if (isVisible()) refreshView();
}

// Settles the erase button by kind of drive. Behind a USB-to-NVMe bridge the lock state has to be
// asked for, and the answer arrives in receiveNVMeSecurityData; a portable Gen2 drive is checked
// at once from the state it carries; any other drive has the button enabled and no lock caution.
void SecureErasePane::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (device->identity().isUsbNvmeBridge) {
    emit requestNVMeSecurityData(device);
  } else if (device->isPortableGen2()) {
    checkTCGLock();
  } else {
    pushButtonSecureErase->setEnabled(true);
    calytraDeviceLabel4->hide();
  }
  refreshView();
}

// The button is disabled as well as hidden. checkTCGLock decides on it again when a portable Gen2
// drive brings the section back.
void SecureErasePane::hideRevertSection() {
  PSIDrevert->hide();
  widgetCaution->hide();
  revertDevice1->hide();
  revertDevice2->hide();
  pushButtonRevertPSID->setEnabled(false);
  pushButtonRevertPSID->hide();
}

// Rebuilds the page for the selected drive in one of three forms: a portable Gen2 drive on USB
// gets the USB notes and the revert section, another USB drive gets the USB and battery notes, and
// a drive not on USB gets the battery notes alone. It also empties the status line, so a result
// shown there is gone after a refresh.
void SecureErasePane::refreshView() {
  const zazorucore::DeviceInfo identity = device->identity();
  if (identity.isUsbSataBridge || identity.isUsbNvmeBridge) {
    mobileDeviceLabel1->show();
    mobileDeviceLabel2->show();
    mobileDeviceLabel3->show();
    if (device->isPortableGen2()) {
      labelEraseDoesnt_2->hide();
      labelEraseDoesnt_3->hide();
      PSIDrevert->show();
      widgetCaution->show();
      revertDevice1->show();
      revertDevice2->show();
      pushButtonRevertPSID->show();
      checkTCGLock();
    } else {
      labelEraseDoesnt_2->show();
      labelEraseDoesnt_3->show();
      hideRevertSection();
    }
  } else {
    labelEraseDoesnt_2->show();
    labelEraseDoesnt_3->show();
    mobileDeviceLabel1->hide();
    mobileDeviceLabel2->hide();
    mobileDeviceLabel3->hide();
    calytraDeviceLabel4->hide();
    hideRevertSection();
  }
  const bool overwrite = identity.alternateEraseOptions != 0;
  radioButtonOverwrite->setVisible(overwrite);
  radioButtonSerase->setVisible(overwrite);
  labelEraseDoesnt->setVisible(overwrite);
  // Unchecks the overwrite button through the exclusive pair. If that one was checked, its toggled
  // slot runs now and sets the text of the erase button.
  radioButtonSerase->setChecked(true);
  currentTask->clear();
  status->clear();
  progressBar->setValue(0);
  // Has to come last, because the lines above have just cleared the status and may have changed
  // the button text. The overwrite goes on whichever drive is selected, so the status names
  // overwriteDevice and the button keeps offering Abort.
  if (overwriteRunning) {
    status->setText(tr("Overwriting %1 ...").arg(overwriteDevice->model()));
    pushButtonSecureErase->setText(tr("Abort"));
  }
}

// Derives both buttons from the drive's state. Revert is off for a serial number on the locked-out
// list or while a revert is active; erase is off, with the caution shown, while the drive is
// locked. A locked drive that is not on the list, with no revert active, thus has erase disabled
// and revert enabled, as the PSID is its way out.
void SecureErasePane::checkTCGLock() {
  if (revertLockedSerials.contains(device->serialNumber())) pushButtonRevertPSID->setEnabled(false);
  else pushButtonRevertPSID->setEnabled(!revertActive);
  pushButtonSecureErase->setText(tr("Secure Erase"));
  const bool locked = device->tcgSecurityState() == static_cast<int>(TCGSecInfo_::SecuritySetLocked);
  pushButtonSecureErase->setEnabled(!locked);
  calytraDeviceLabel4->setVisible(locked);
}

// Answers requestNVMeSecurityData. The value is kept in nvmeSecurityInfo so that restoreButtons
// can use it again later.
void SecureErasePane::receiveNVMeSecurityData(ushort data) {
  nvmeSecurityInfo.setState(data);
  const bool locked = nvmeSecurityInfo.state() == static_cast<int>(NVMeSecInfo_::SecuritySetLocked);
  pushButtonSecureErase->setEnabled(!locked);
  calytraDeviceLabel4->setVisible(locked);
}

// One slot serves both radio buttons, since they are exclusive: checking the other one arrives
// here as false. Portable Gen2 drives take their button text from checkTCGLock instead.
void SecureErasePane::on_radioButtonOverwrite_toggled(bool checked) {
  if (device->isPortableGen2()) {
    checkTCGLock();
    return;
  }
  pushButtonSecureErase->setText(checked ? tr("Overwrite") : tr("Secure erase"));
}

// Undoes the disabling done at the start of a click once the user has declined. It goes back
// through the lock checks rather than simply enabling, so a locked drive does not get its erase
// button back.
void SecureErasePane::restoreButtons() {
  if (device->isPortableGen2()) {
    checkTCGLock();
    return;
  }
  if (device->identity().isUsbNvmeBridge) {
    // Replays the last state received instead of asking the drive again.
    receiveNVMeSecurityData(static_cast<ushort>(nvmeSecurityInfo.state()));
    return;
  }
  pushButtonSecureErase->setEnabled(true);
}

// ---------------------------------------------------------------- erase

void SecureErasePane::setControlAbortTrue() { workItemControl->requestAbort(); }

// The first lines disable both buttons, so a second click cannot start another job while a box is
// open. During an overwrite this button reads Abort: the click then only requests the stop, and
// the button stays disabled until secureEraseComplete reports the end.
void SecureErasePane::on_pushButtonSecureErase_clicked() {
  pushButtonSecureErase->setEnabled(false);
  pushButtonRevertPSID->setEnabled(false);
  status->clear();
  if (overwriteRunning) {
    LogStream(2) << "Aborting media overwrite of " << overwriteDevice->model() << "\n";
    workItemControl->requestAbort();
    return;
  }
  // The drive this click is about, whatever is selected while a box below is open.
  const Device target = device;
  // Asked always: with the suspend-and-resume tool present the erase is no less final.
  bool safe = false;
  const ErrorCondition asked = target->isSafeToErase(safe);
  if (!asked.succeeded()) {
    LogStream(0) << "Warning: Failed to determine if disk is safe to erase\n";
    // A failed query counts as not safe, whatever it left in the variable, so doubt leads to
    // bootable media and never to a direct erase.
    safe = false;
  }
  if (!safe) {
    const int answer = QELMessageBox::information(
        this, tr("Secure erase"),
        tr("Secure erase is not supported on primary drives or drives in use. Please use USB bootmedia to perform "
           "the secure erase."),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer == QMessageBox::Ok) emit changeToBootmediaSecureErase();
    else restoreButtons();
    return;
  }
  // Clears a request left from an earlier abort, which would otherwise still be raised when the
  // next overwrite starts. It must happen before the control is handed out again.
  workItemControl->abortRequested.store(false, std::memory_order_relaxed);
  confirmSecureErase(target);
}

// Tries the routes in order and takes the first that fits: overwrite if chosen, direct erase,
// suspend and resume if the tool is present, and bootable media last. For example, a drive on
// iaStorAC.sys skips the direct erase, uses the tool if there is one, and otherwise reaches the
// plain bootable media box, since both controller tests apply to iaStorVD.sys only.
void SecureErasePane::confirmSecureErase(const Device& target) {
  if (radioButtonOverwrite->isChecked()) {
    if (!showConfirmDialog(target, false)) {
      restoreButtons();
      return;
    }
    erasingDevice = target;
    // The control goes out by reference, so a later click on Abort acts on the very object the
    // overwrite was given.
    emit requestOverwriteMedia(target, progressListener, *workItemControl);
    pushButtonSecureErase->setText(tr("Abort"));
    pushButtonSecureErase->setEnabled(true);
    overwriteRunning = true;
    overwriteDevice = target;
    // The method cannot be changed during the overwrite; secureEraseComplete enables the choice
    // again.
    radioButtonOverwrite->setEnabled(false);
    radioButtonSerase->setEnabled(false);
    return;
  }
  if (target->canUseSecurity() && !onIntelRstDriver(*target)) {
    if (showConfirmDialog(target, false)) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      // Stored before the emit: a receiver called directly may finish inside it, and
      // secureEraseComplete reads erasingDevice to know which drive was erased.
      erasingDevice = target;
      emit requestSecureErase(target, progressListener);
    } else {
      checkTCGLock();
      restoreButtons();
    }
    return;
  }
  const uint16_t controller = target->intelControllerDeviceId();
  const QString driver = target->driverName();
  if (isSuspendResumeToolPresent()) {
    if (showConfirmDialog(target, true)) {
      erasingDevice = target;
      emit suspendResumeErase(target, progressListener);
    } else {
      restoreButtons();
    }
    return;
  }
  // Both Intel drivers come this far when the tool is absent, but the controller is judged only
  // for this one.
  if (driver == QLatin1String("iaStorVD.sys") && isControllerBlocked(controller)) {
    TRESTAN_LOG(namedLogger(LoggerNames::kGui), spdlog::level::info, "Controller {0:x} Blocked", controller);
    QELMessageBox::information(
        this, tr("Secure erase"),
        tr("Your system configuration does not allow secure erase to be performed directly on this drive. "),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    // The answer to the box is not read, because no route is left for this controller. The button
    // stays disabled, unlike after a declined confirmation.
    pushButtonSecureErase->setEnabled(false);
    return;
  }
  int answer = QMessageBox::Cancel;
  // An unsupported controller differs from a blocked one in that bootable media are still offered,
  // with a warning that they may fail. In both branches here OK leads to the boot-media page and
  // Cancel gives the buttons back.
  if (driver == QLatin1String("iaStorVD.sys") && !isControllerSupported(controller)) {
    TRESTAN_LOG(namedLogger(LoggerNames::kGui), spdlog::level::info, "Controller {0:x} Not Supported", controller);
    answer = QELMessageBox::warning(
        this, tr("Secure erase"),
        tr("CAUTION: Your system configuration may not allow secure erase to be performed on this drive.<br><br>You "
           "may use USB bootable media to attempt the secure erase, but it may fail.<br><br><b>Are you sure you "
           "want to continue?</b>"),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
  } else {
    answer = QELMessageBox::information(
        this, tr("Secure erase"),
        tr("Your system configuration does not allow secure erase to be performed directly on this drive.  Please "
           "use USB bootmedia to perform the secure erase."),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
  }
  if (answer == QMessageBox::Ok) emit changeToBootmediaSecureErase();
  else restoreButtons();
}

// Describes the drive passed in rather than the one selected, so the text agrees with what will be
// erased. Model and serial number are escaped because the box shows HTML: a model named A&B is
// inserted as A&amp;B. Both are filled in by a single arg call, so a percent sign and digit inside
// the model are not taken for a placeholder.
bool SecureErasePane::showConfirmDialog(const Device& target, bool suspendResume) {
  QString text = tr("Drive: <b>%1</b>, serial number <b>%2</b><br><br>")
                     .arg(target->model().toHtmlEscaped(), target->serialNumber().toHtmlEscaped());
  text += tr("CAUTION: Secure erase will permanently erase ALL data on this SSD, leaving it in an unformatted "
             "state.<br><br>Please ensure no applications currently have files or folders open on this SSD before "
             "proceeding. Failure to do so may cause your operating system to refuse the operation.<br><br>");
  // Left out for an overwrite, which the page itself says can take an hour or more.
  if (!radioButtonOverwrite->isChecked())
    text += tr("<b>This process may take approximately ten minutes to complete. Drive Steward may report it has "
               "become unresponsive, however do NOT close the application until secure erase has been reported as "
               "complete. </b><br><br>");
  if (suspendResume)
    text += tr("In order to secure erase this drive, %1 must suspend and resume your system. If your system does not "
               "resume or restart within 2 minutes, please manually wake up your system.<br><br>")
                .arg(appPropertyString(AppProperty::PRODUCT_NAME));
  text += tr("Press OK to start the secure erase.");
  // Cancel is the default button, so pressing Enter does not start the erase, and any answer but
  // OK counts as a refusal.
  return QELMessageBox::warning(this, tr("Confirm Secure Erase"), text, QMessageBox::Ok | QMessageBox::Cancel,
                                QMessageBox::Cancel) == QMessageBox::Ok;
}

void SecureErasePane::startBackgroundTask(QString operation) { currentTask->setText(operation); }

void SecureErasePane::stopBackgroundTask() {
  currentTask->clear();
  progressBar->setValue(0);
  // Only the direct erase sets a wait cursor here. The end of a job may restore it both here and
  // in secureEraseComplete; with no override cursor left, Qt ignores the call.
  QApplication::restoreOverrideCursor();
}

// Common end of the erase, overwrite and suspend-and-resume jobs. overwriteRunning tells whether
// an overwrite has ended, and erasingDevice which drive it was, even if another is selected by
// now.
void SecureErasePane::secureEraseComplete(QString message, ErrorCondition result) {
  QApplication::restoreOverrideCursor();
  QString shown = message;
  if (!result.succeeded()) {
    LogStream(2) << "secureEraseComplete" << " message: " << message << " error message: " << result.message()
                 << "\n";
    // The prefix is for the status line only; the log above gets the bare message together with
    // the error's own text.
    shown = tr("Error: ") + message;
  }
  status->setText(shown);
  // Takes back what confirmSecureErase changed for the overwrite. The toggled slot is called by
  // hand to replace the Abort text, since the radio button itself has not changed.
  if (overwriteRunning) {
    radioButtonOverwrite->setEnabled(true);
    radioButtonSerase->setEnabled(true);
    on_radioButtonOverwrite_toggled(radioButtonOverwrite->isChecked());
    pushButtonSecureErase->setEnabled(true);
    overwriteRunning = false;
  }
  // A copy, because the box below runs an event loop in which the member could be given another
  // drive.
  const Device erased = erasingDevice;
  // Only a successful job on a USB-to-SATA drive needs a follow-up. A portable Gen2 drive gets a
  // rescan, sent before the box so it does not wait for the user, and the others have their
  // security data read again.
  if (erased->identity().isUsbSataBridge && result.succeeded()) {
    if (erased->isPortableGen2()) {
      emit rescanDrives(1);
      QELMessageBox::information(this, tr("Secure Erase"),
                                 tr("Secure Erase Complete. Please power cycle the device to resynchronise."),
                                 QMessageBox::Ok);
    } else {
      emit requestSecurityData(erased);
    }
  }
}

// ---------------------------------------------------------------- PSID revert

bool SecureErasePane::checkRevert(QString title, QString text) {
  return QELMessageBox::warning(this, title, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) ==
         QMessageBox::Ok;
}

// Blocks in exec() for the whole revert. The slots for the PSID, the result and the cancellation
// run in the pop-up's event loop meanwhile, so the code after exec() is reached only once the
// pop-up has closed.
void SecureErasePane::on_pushButtonRevertPSID_clicked() {
  pushButtonRevertPSID->setEnabled(false);
  pushButtonSecureErase->setEnabled(false);
  // The drive the revert is for, whatever is selected while the boxes are open.
  const Device target = device;
  logGui("Revert Device requested for device {0}", target->serialNumber());
  const int answer = QELMessageBox::warning(
      this, tr("Confirm Revert Device"),
      tr("<b>CAUTION: Revert will erase ALL data and remove passwords from the device, if a password has been "
         "set.</b><p><b>Are you sure you want to continue?</b>"),
      QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
  if (answer != QMessageBox::Ok) {
    logGui("Revert Device cancelled for device {0}", target->serialNumber());
    checkTCGLock();
    return;
  }
  logGui("Revert Device confirmed for device {0}", target->serialNumber());
  psidPopUp->setRevertMode();
  // Set before the pop-up opens, as the slots that run during exec() read revertDevice, and
  // checkTCGLock keeps the revert button off while revertActive is true.
  revertActive = true;
  revertDevice = target;
  psidPopUp->setWindowTitle(tr("Revert Device"));
  psidPopUp->setPsidTexts();
  psidPopUp->exec();
  // Cleared here as well, so the flag cannot stay set however the pop-up was closed. checkTCGLock
  // then judges the drive selected at that moment.
  revertActive = false;
  checkTCGLock();
}

// Warns before anything is sent: the request goes out only after the box is closed. The box has
// the pop-up as its parent so that it opens above that modal window. The log line says that an
// attempt is made but leaves the PSID out.
void SecureErasePane::ProcessRevertMasterPassword(QString masterPassword) {
  LogStream(2) << "attempt to revert with PSID\n";
  QELMessageBox::warning(
      psidPopUp, tr("Revert Device"),
      tr("<b>CAUTION! DO NOT REMOVE YOUR DEVICE DURING THIS PROCESS AS IT MAY PERMANENTLY DISABLE THE DEVICE!</b>"),
      QMessageBox::Ok);
  emit PSIDRevert(revertDevice, masterPassword);
}

// Clears the flag first, because the refresh at the end goes through checkTCGLock, which would
// otherwise keep the revert button disabled. The new security state and the rescan are requested
// before the box, so they do not wait for the user.
void SecureErasePane::revertTCGPasswordComplete() {
  revertActive = false;
  psidPopUp->showRemoved();
  emit requestTCGSecurityData(revertDevice);
  emit rescanDrives(1);
  QELMessageBox::information(this, tr("Revert Device"),
                             tr("Device reverted. Please power cycle the device to resynchronise."), QMessageBox::Ok);
  refreshView();
}

// Tells a lock-out from a failure worth another try. An error text containing the kLockOutText
// wording ends the attempt and bars this serial number; any other text leaves revertActive set and
// lets the pop-up show the failure.
void SecureErasePane::revertTCGPasswordError(QString error) {
  if (error.contains(QLatin1String(kLockOutText), Qt::CaseSensitive)) {
    // Recorded before the pop-up is reset and the page refreshed, since checkTCGLock looks the
    // serial number up to keep the revert button disabled.
    revertLockedSerials.append(revertDevice->serialNumber());
    psidPopUp->resetAfterError();
    QELMessageBox::warning(this, tr("Revert Device"),
                           tr("CAUTION: Revert failed. Too many attempts. Please power cycle device to try again."),
                           QMessageBox::Ok);
  } else {
    psidPopUp->showFailure();
    // The box belongs to the pop-up while that is open, so it is not hidden behind it, and
    // otherwise to this page. The cast gives both choices a common pointer type.
    QELMessageBox::warning(psidPopUp->isVisible() ? static_cast<QWidget*>(psidPopUp) : this, tr("Revert Device"),
                           tr("CAUTION: Revert failed."), QMessageBox::Ok);
  }
  refreshView();
}

// Reached from the pop-up and, through the enclosing page, from outside. It needs a revertDevice,
// so a revert must have been started before. The flag is cleared ahead of the refresh so the
// button can come back.
void SecureErasePane::cancelRevert() {
  logGui("Revert Device cancelled for device {0}", revertDevice->serialNumber());
  revertActive = false;
  refreshView();
}

// Unplugging the drive lifts its lock-out, in line with the power cycle the lock-out message asks
// for. The match is by serial number, so it does not depend on being given the same device object.
// A drive that was not locked out gives index -1 and nothing is removed.
void SecureErasePane::storageDeviceRemoved(Device removed) {
  const int at = revertLockedSerials.indexOf(removed->serialNumber());
  if (at >= 0) revertLockedSerials.removeAt(at);
}

}  // namespace qel::trestan
