/*
 * Runs the password page for one TCG drive at a time. refresh chooses the view, first from the
 * page's own retry records and then from the security state kept in the drive object. The button
 * handlers ask the user and emit a signal with the drive and the passwords; output and outcome
 * come back through the text, Complete and Error methods while a modal window keeps the event loop
 * running. Failure counts are kept by serial number, so they belong to a drive and not to the
 * page. operationBusy holds the Change and Remove buttons off during an operation, and
 * autoSubmitted stops Enter from sending a password twice.
 */
#include "security/TCGPasswordProtectionPane.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "app/LogStream.h"
#include "device/DeviceImpl.h"
#include "device/MutableDevice.h"
#include "security/PageLog.h"
#include "security/SecurityStyle.h"
#include "security/UnfinishedPasswordSetups.h"
#include "widgets/HeaderWithHelp.h"
#include "widgets/PasswordBox.h"
#include "widgets/QELMessageBox.h"

namespace qel::trestan {

namespace {
constexpr int kLimit = 4;  // a count above this blocks the operation
// The piece of error output that textUpdateErrorFromPassword takes for a lock-out. It is matched
// letter for letter, so it must be neither translated nor reworded.
const char* const kLockedOut = "Session start failed rc = 18";

// The macro only marks the text for the translation tools; the English text is the key of the
// lookup, so changing a word here needs a new translation.
const char* const kHelp = QT_TRANSLATE_NOOP(
    "qel::trestan::HelpContent",
    "<h2>Password Protection</h2><ul>"
    "<li><b>Set Password:</b> choose a password of 8 to 32 characters: a to z, A to Z and 0 to 9, no space. Once "
    "the drive is power cycled it is locked until the password is entered.</li>"
    "<li><b>What to do when you lose your password:</b> the password cannot be recovered. The drive can only be "
    "reset by reverting it from the Secure Erase page with its PSID, which is printed on the drive as 32 "
    "alphanumeric characters or can be read from its 2D code. A revert erases all data on the drive.</li>"
    "<li><b>Unlocking your Portable SSD:</b> type the password into the password field and click the Unlock device "
    "button.</li>"
    "<li><b>Changing an existing password:</b> click Change Password and enter the current and the new "
    "password.</li>"
    "<li><b>Removing the Password Lock feature from your Portable SSD:</b> click Remove Password and enter the "
    "current password.</li></ul>");
}  // namespace

// An empty DeviceImpl fills m_device until deviceSelected brings a drive, so methods such as
// serial and showEvent can use it without a null test.
TCGPasswordProtectionPane::TCGPasswordProtectionPane(QWidget* parent)
    : QWidget(parent), m_device(MutableDevice(new DeviceImpl())) {
  setObjectName(QStringLiteral("qel__trestan__TCGPasswordProtectionPane"));
  form.setupUi(this, "widgetHeaderTCGPassword", true);
  form.labelWarning->setStyleSheet(QStringLiteral("font-weight: bold;"));
  form.pushButtonCreatePassword->setText(tr("Create Password"));
  form.labelChange->setText(tr("If you want to change your user password, click the button below."));
  form.pushButtonChangePwd->setText(tr("Change Password"));
  form.pushButtonRemovePwd->setText(tr("Remove Password"));
  form.header->setTitle(tr("Password Protection"));
  form.header->setTranslatedHelpText(kHelp);
  connect(form.header, &HeaderWithHelp::clicked, this, &TCGPasswordProtectionPane::displayHelp);
  hideAll();
  form.lineEditEnterPassword->setEchoMode(QLineEdit::Password);
  form.lineEditEnterPassword->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9_]+")), this));
  // Replaces the pop-up's default minimum of 4 characters.
  removePasswordPopUp.setMinimumLength(8);
  removePasswordPopUp.setTCGMode(true);
  connect(form.pushButtonCreatePassword, &QPushButton::clicked, this,
          &TCGPasswordProtectionPane::on_pushButtonCreatePassword_clicked);
  connect(form.lineEditEnterPassword, &QLineEdit::cursorPositionChanged, this,
          &TCGPasswordProtectionPane::on_lineEditEnterPassword_cursorPositionChanged);
  connect(form.lineEditEnterPassword, &PasswordBox::keyPressed, this, &TCGPasswordProtectionPane::keyPressed);
  connect(form.pushButtonChangePwd, &QPushButton::released, this, &TCGPasswordProtectionPane::on_ChangePwdButton_clicked);
  connect(form.pushButtonRemovePwd, &QPushButton::released, this, &TCGPasswordProtectionPane::on_RemovePwdButtonClicked);
  connect(&removePasswordPopUp, &RemovePasswordPopUp::RemoveUserPassword, this,
          &TCGPasswordProtectionPane::ProcessRemovePassword);
  connect(&removePasswordPopUp, &RemovePasswordPopUp::goToSecureErase, this,
          &TCGPasswordProtectionPane::PasswordLockedOut);
  connect(&removePasswordPopUp, &RemovePasswordPopUp::RemovePasswordCancel, this,
          &TCGPasswordProtectionPane::cancelChange);
  connect(&changePasswordPopUp, &ChangePasswordPopUp::cancelChangePassword, this,
          &TCGPasswordProtectionPane::cancelChange);
  connect(&changePasswordPopUp, &ChangePasswordPopUp::changePassword, this,
          &TCGPasswordProtectionPane::ProcessChangePassword);
  connect(&passwordPopUp, &PasswordPopUp::cancelSet, this, &TCGPasswordProtectionPane::cancelSet);
  // Takes the close button out of the title bars, so the pop-ups end through their own buttons,
  // Escape or the page.
  for (QWidget* popUp : std::initializer_list<QWidget*>{&passwordPopUp, &changePasswordPopUp, &removePasswordPopUp,
                                                        &progressPopUp})
    decoratePopUp(popUp, &passwordPopUp);
}

TCGPasswordProtectionPane::~TCGPasswordProtectionPane() = default;

QString TCGPasswordProtectionPane::serial() const { return m_device->serialNumber(); }

// The second test recognises the same drive when it arrives as another object.
bool TCGPasswordProtectionPane::isPageDrive(const Device& other) const {
  return other.data() == m_device.data() || other->uniqueId() == m_device->uniqueId();
}

// Each view starts from here and shows only what it needs, so a widget added to the form has to
// join this list or it stays visible from the view before. Only visibility is reset: whether a
// button is enabled carries over, which is why the views set that themselves.
void TCGPasswordProtectionPane::hideAll() {
  for (QWidget* w : std::initializer_list<QWidget*>{
           form.pushButtonCreatePassword, form.labelPasswordSplash, form.lablePassword, form.lineEditEnterPassword,
           form.labelStatus, form.labelWarning, form.widgetCaution, form.widgetLock, form.widgetUnlock,
           form.lineChange, form.labelChange, form.labelRemove, form.lineRemove, form.pushButtonChangePwd,
           form.pushButtonRemovePwd})
    w->hide();
}

// Runs on each refresh of a locked drive, so a refresh also wipes what the user has typed so far
// and lets Enter send again.
void TCGPasswordProtectionPane::showLockedView() {
  hideAll();
  state = Locked;
  autoSubmitted = false;
  form.lineEditEnterPassword->clear();
  form.labelPasswordSplash->setText(
      tr("Please enter your password.<br><br>If you have forgotten your password, you can reset the device using "
         "revert from the Secure Erase tab, <b> but this will erase all your data.</b>"));
  form.labelPasswordSplash->show();
  form.lablePassword->show();
  form.lineEditEnterPassword->show();
  form.widgetLock->show();
  form.pushButtonCreatePassword->setText(tr("Unlock device"));
  // Off because the field is empty; keyPressed and the cursor slot turn it on from the eighth
  // character.
  form.pushButtonCreatePassword->setEnabled(false);
  form.pushButtonCreatePassword->show();
  form.pushButtonChangePwd->setEnabled(false);
  form.pushButtonRemovePwd->setEnabled(false);
  form.lineEditEnterPassword->setFocus();
}

void TCGPasswordProtectionPane::showPasswordSetView() {
  hideAll();
  state = PasswordSet;
  form.labelPasswordSplash->setText(tr("Your Portable SSD is password protected."));
  form.labelPasswordSplash->show();
  form.labelPasswordSplash->adjustSize();
  form.widgetUnlock->show();
  form.lineChange->show();
  form.labelChange->setText(tr(" If you would like to change your password, please click the button below."));
  form.labelChange->show();
  form.pushButtonChangePwd->show();
  form.lineRemove->show();
  form.labelRemove->setText(tr(" If you would like to remove your password, please click the button below."));
  form.labelRemove->show();
  form.pushButtonRemovePwd->show();
  // Decides whether the two buttons can be pressed, since other views leave them disabled.
  updatePasswordButtons();
}

// Also ends whatever was running. Dismissing the progress window lets the handler that waits in
// its exec return, and clearing the flags leaves the page ready for the drive's next arrival.
void TCGPasswordProtectionPane::showRetriesExceededView() {
  hideAll();
  state = RetriesExceeded;
  form.labelPasswordSplash->setText(
      tr("Maximum retries exceeded, power cycle drive by removing from USB port and reinserting, to try again."));
  form.labelPasswordSplash->show();
  form.pushButtonChangePwd->setEnabled(false);
  autoSubmitted = false;
  operationBusy = false;
  dismiss(&passwordPopUp);
  dismiss(&removePasswordPopUp);
  dismiss(&progressPopUp);
}

void TCGPasswordProtectionPane::showUnknownStateView() {
  hideAll();
  state = UnknownOrNoLocking;
  form.labelPasswordSplash->setText(tr("Password settings of your Portable SSD are in an unknown state. Power cycle "
                                       "drive by removing from USB port and reinserting."));
  form.labelPasswordSplash->show();
  form.pushButtonChangePwd->setEnabled(false);
  form.pushButtonRemovePwd->setEnabled(false);
}

// A setup of this page began and did not tell its end: the drive reports locking enabled
// from the Locking SP's activation on, but only a power cycle shows whether its range
// locks. If it does not, the password the setup was given removes what the setup made.
void TCGPasswordProtectionPane::showUnfinishedSetupView() {
  // Starts from the unknown view and adds the Remove button, so state stays UnknownOrNoLocking and
  // not PasswordSet.
  showUnknownStateView();
  form.lineRemove->show();
  form.labelRemove->setText(tr("A password setup of this drive did not finish. If the drive is still not locked after "
                               "a power cycle, remove the password you chose for that setup with the button below."));
  form.labelRemove->show();
  form.pushButtonRemovePwd->show();
  updatePasswordButtons();
  // Must follow updatePasswordButtons, which sets both buttons by their counts and would enable
  // this one again.
  form.pushButtonChangePwd->setEnabled(false);
}

// The drive holds an owner password without locking. Only a set that this page saw fail is
// told as a failed set; otherwise the drive's state is described as it is.
void TCGPasswordProtectionPane::showNoLockingView(bool afterFailedSet) {
  hideAll();
  state = UnknownOrNoLocking;
  const QString note =
      tr("<p><b>NOTE: If you want to preserve any data on the device you should copy it off the device before calling "
         "Revert Device.</b>");
  if (afterFailedSet)
    form.labelPasswordSplash->setText(tr("<b>Failed to Set Password. Please reconnect your device and use Revert "
                                         "Device to clear any failed passwords before trying to Set Password "
                                         "again.</b>") +
                                      note);
  else
    form.labelPasswordSplash->setText(tr("<b>An owner password is set on your Portable SSD, but locking is not "
                                         "enabled. Use Revert Device on the Secure Erase page to clear it before you "
                                         "set a password.</b>") +
                                      note);
  form.labelPasswordSplash->show();
  form.pushButtonChangePwd->setEnabled(false);
  form.pushButtonRemovePwd->setEnabled(false);
}

// Reached through the page's own count of rejected unlocks. The password field stays hidden, so no
// further try can be typed, and the line and label of the remove section carry the advice about a
// revert.
void TCGPasswordProtectionPane::showUnlockRetriesExceededView() {
  hideAll();
  state = UnlockRetriesExceeded;
  form.labelPasswordSplash->setText(
      tr("Maximum retries exceeded, power cycle drive by removing from USB port and reinserting, to try again."));
  form.labelPasswordSplash->show();
  form.widgetLock->show();
  form.lineRemove->show();
  form.labelRemove->setText(tr("If you have forgotten your user password you can reset the device using revert from "
                               "the Secure Erase page, <b>but this will erase all your data.</b>"));
  form.labelRemove->show();
  form.pushButtonChangePwd->setEnabled(false);
  form.pushButtonRemovePwd->setEnabled(false);
}

// Uses the same button as the locked view under another text; on_pushButtonCreatePassword_clicked
// tells the two apart by state, so text and state have to change together.
void TCGPasswordProtectionPane::showNoPasswordView() {
  hideAll();
  state = NoPassword;
  form.labelPasswordSplash->setText(
      tr("A Password has not been set on your Portable SSD, and the device is currently unlocked.  If you would like "
         "to set a password, please click the \"Set Password\" button to begin the security lock process."));
  form.labelPasswordSplash->show();
  form.labelWarning->setText(
      QStringLiteral("<b>") +
      tr("CAUTION: Once your device has been locked with a password, you will not be able to access your Portable SSD "
         "without it. <br><br>If you forget your password, you will not be able to recover your data. You will be "
         "able to reset the device using revert from the Secure Erase page, but this will erase all your data.") +
      QStringLiteral("</b><br><br>"));
  form.labelWarning->show();
  form.widgetCaution->show();
  form.pushButtonCreatePassword->setText(tr("Set Password"));
  form.pushButtonCreatePassword->setEnabled(true);
  form.pushButtonCreatePassword->show();
  form.pushButtonChangePwd->setEnabled(false);
  form.pushButtonRemovePwd->setEnabled(false);
}

// refresh comes here only when the drive's state could not be told and the program is absent. With
// a known state the normal view is shown, and each button tests for the program itself.
void TCGPasswordProtectionPane::showSedutilMissingView() {
  LogStream(0) << "sedutil not found, reinstall Drive Steward immediately.\n";
  hideAll();
  state = SedutilMissing;
  form.labelPasswordSplash->setText(
      tr("Drive Steward cannot access supported executable files.\nPlease reinstall Drive Steward immediately."));
  form.labelPasswordSplash->show();
  form.pushButtonChangePwd->setEnabled(false);
}

// The limit is inclusive: a count of 4 still leaves the button on, and the fifth failure turns it
// off. Changes and removals are counted apart, so using up one does not block the other.
void TCGPasswordProtectionPane::updatePasswordButtons() {
  form.pushButtonRemovePwd->setEnabled(removeFailureCount() <= kLimit && !operationBusy);
  form.pushButtonChangePwd->setEnabled(changeFailureCount() <= kLimit && !operationBusy);
}

// The retry records are asked before the drive's state. A drive that has used up its tries can
// still be reported as locked, and going by the state first would offer the password field again.
void TCGPasswordProtectionPane::refresh() {
  TRESTAN_PAGE_DEBUG("TCG refresh called for device {0}", serial());
  setCursor(Qt::ArrowCursor);
  if (retriesExceededSerials.contains(serial())) {
    LogStream(3) << "TCGSecInfo_::RetriesExceeded\n";
    showRetriesExceededView();
    return;
  }
  if (unlockRetriesExceeded()) {
    LogStream(3) << "TCGSecInfo_::UnlockRetriesExceeded\n";
    showUnlockRetriesExceededView();
    return;
  }
  // Takes the state already kept in the drive object and sends no request; showEvent asks for a
  // new one, and receiveTCGSecurityData calls refresh again when it comes.
  securityInfo.setState(m_device->tcgSecurityState());
  switch (securityInfo.state()) {
    case 0:
    case 7:
      LogStream(3) << (securityInfo.state() == 0 ? "TCGSecInfo_::NoSecurity\n" : "TCGSecInfo_::NotSet\n");
      // A removal that was reported as failed leaves this window open with the promise to close if
      // the password is gone after all; here that promise is kept.
      dismiss(&progressPopUp);
      showNoPasswordView();
      break;
    case 1:
      LogStream(3) << "TCGSecInfo_::SecuritySetLocked\n";
      showLockedView();
      break;
    case 2:
      LogStream(3) << "testTCGSecInfo_::SecuritySetNotLocked\n";
      // The drive reports the same state for a finished setup as for one that never told its end;
      // the record written before the setup makes the difference.
      if (UnfinishedPasswordSetups::contains(m_device)) {
        LogStream(3) << "password setup of " << serial() << " did not finish\n";
        showUnfinishedSetupView();
        break;
      }
      showPasswordSetView();
      break;
    case 4:
      LogStream(3) << "TCGSecInfo_::PasswordSetNoLocking\n";
      showNoLockingView(false);
      break;
    case 8:
      // The state could not be told: for want of the program, or from the drive.
      if (sedutilPresent())
        showUnknownStateView();
      else
        showSedutilMissingView();
      break;
    default:
      LogStream(3) << "something wrong with the state for device " << serial() << " - state set to "
                   << securityInfo.state() << "\n";
      showUnknownStateView();
      break;
  }
}

void TCGPasswordProtectionPane::deviceSelected(Device device, QString text) {
  // Other drives are ignored, and the page keeps the drive it had.
  if (!device->isPortableGen2()) return;
  m_device = device;
  description = text;
  TRESTAN_PAGE_DEBUG("call refresh for device {0}", serial());
  // The flag belonged to the drive shown before; left set, it would keep both buttons off for the
  // new one.
  operationBusy = false;
  refresh();
}

// The argument is not used: the state is read from the drive object. The record of unfinished
// setups has to hear the answer before refresh, which reads that record to choose the view.
void TCGPasswordProtectionPane::receiveTCGSecurityData(ushort) {
  LogStream(3) << "TCGPasswordProtectionPane::receiveTCGSecurityData\n";
  // The main window has kept the drive's answer in the drive.
  UnfinishedPasswordSetups::driveAnswered(m_device, m_device->tcgSecurityState());
  refresh();
}

// A drive that is plugged in has been power cycled, so its lock-out is lifted. This covers drives
// other than the one on the page, and the view is not refreshed here.
void TCGPasswordProtectionPane::storageDeviceAdded(Device device) {
  if (!device.data() || !device->isPortableGen2()) return;
  const QString s = device->serialNumber();
  retriesExceededSerials.removeOne(s);
  failures::arrive(unlockFailures, s);
  failures::arrive(changeFailures, s);
  failures::arrive(removeFailures, s);
}

void TCGPasswordProtectionPane::storageDeviceRemoved(Device device) {
  if (!device.data()) return;
  const QString s = device->serialNumber();
  retriesExceededSerials.removeOne(s);
  failures::drop(unlockFailures, s);
  failures::drop(changeFailures, s);
  failures::drop(removeFailures, s);
  // Records are dropped for any drive that leaves, but pop-ups close only if the page's own drive
  // is gone, so pulling another drive does not disturb a running operation.
  if (isPageDrive(device)) {
    dismiss(&removePasswordPopUp);
    dismiss(&progressPopUp);
    dismiss(&passwordPopUp);
  }
}

// On failure it returns only after the user has closed the message, so the callers just log and
// leave.
bool TCGPasswordProtectionPane::isSedutilPresent() {
  if (sedutilPresent()) return true;
  QELMessageBox::warning(this, tr("Error"),
                         tr("CAUTION: Drive Steward cannot access supported executable files.\nPlease reinstall Drive "
                            "Steward immediately."),
                         QMessageBox::Ok);
  return false;
}

// Blocks until the user closes the pop-up; code after a call therefore runs late, with other
// events handled in between. An empty title keeps the previous one. The mode is set before
// adjustSize so that the size fits what that mode shows.
void TCGPasswordProtectionPane::showPopUp(const QString& title, int mode) {
  if (!title.isEmpty()) passwordPopUp.setWindowTitle(title);
  passwordPopUp.setMode(mode);
  passwordPopUp.adjustSize();
  passwordPopUp.exec();
}

// One button, two operations: without a password it asks for a new one and starts the setup, on a
// locked drive it sends the text of the page's field. The button goes off at once so that a second
// click cannot start the operation again.
void TCGPasswordProtectionPane::on_pushButtonCreatePassword_clicked() {
  form.pushButtonCreatePassword->setEnabled(false);
  if (!isSedutilPresent()) {
    LogStream(0) << "on_pushButtonCreatePassword_clicked() was unable to find sedutil.\n";
    return;
  }
  passwordPopUp.setWindowTitle(tr("Create Password"));
  passwordPopUp.setTCGMode();
  int mode = 0;
  switch (state) {
    case 0:
    case NoPassword:
      mode = 1;
      break;
    case Locked:
      mode = 3;
      break;
    case UnlockRetriesExceeded:
      mode = 2;
      break;
    default:
      break;
  }
  passwordPopUp.setMode(mode);
  // The pop-up is told where to leave its results, and userPassword is read only after exec has
  // returned Accepted.
  passwordPopUp.setPasswordOutput(&userPassword);
  passwordPopUp.setHintOutput(&passwordHint);
  passwordPopUp.adjustSize();
  if (state == 0 || state == NoPassword) {
    TRESTAN_PAGE_INFO("Set Password requested for device {0}", serial());
    if (passwordPopUp.exec() != QDialog::Accepted) {
      TRESTAN_LOG(namedLogger(LoggerNames::kGui), spdlog::level::info, "Set Password request cancelled");
      return;
    }
    setCursor(Qt::WaitCursor);
    // The window is reset before the signal goes out, since the first output may arrive at once
    // and would otherwise be cleared.
    progressPopUp.startSetPassword();
    // Recorded before the drive is asked to change, so that a setup cut short still leaves its
    // mark. setPasswordComplete, setPasswordRecover and removePasswordComplete take it back.
    UnfinishedPasswordSetups::set(m_device, true);
    emit setTCGNewPassword(m_device, userPassword);
    // Emptied before the window blocks, so the member does not hold the password for the length of
    // the setup.
    userPassword.clear();
    // Keeps the event loop running, so output and outcome reach the page's slots meanwhile. It
    // returns when the window is closed by a success, by the user or by dismiss.
    progressPopUp.exec();
    LogStream(3) << "device: " << serial() << " password protected \n";
    return;
  }
  // Unlocking opens no progress window. The wait cursor set here stays until
  // unlockPasswordComplete, unlockPasswordError or a refresh puts the arrow back.
  if (state == Locked || state == UnlockRetriesExceeded) {
    TRESTAN_PAGE_INFO("Unlock Password requested for device {0}", serial());
    setCursor(Qt::WaitCursor);
    form.pushButtonCreatePassword->setEnabled(false);
    emit unlockTCGPassword(m_device, form.lineEditEnterPassword->text());
  }
}

// Illegal characters go first, so that the length tests see only what can be sent: Enter does
// nothing with seven characters and sends with eight.
void TCGPasswordProtectionPane::keyPressed(QKeyEvent* event) {
  dropIllegalCharacters(form.lineEditEnterPassword);
  const int key = event->key();
  const QString text = form.lineEditEnterPassword->text();
  if (key == Qt::Key_Escape) {
    form.lineEditEnterPassword->clear();
  } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && text.size() > 7 && !autoSubmitted) {
    // Set before the call, because the handler can open a message box and further key presses may
    // arrive before it returns.
    autoSubmitted = true;
    on_pushButtonCreatePassword_clicked();
  }
  // Enter sends once (autoSubmitted); the button follows the field's length alone.
  if (state == Locked) form.pushButtonCreatePassword->setEnabled(form.lineEditEnterPassword->text().size() > 7);
}

// Follows changes that come without a key press, such as a paste with the mouse.
void TCGPasswordProtectionPane::on_lineEditEnterPassword_cursorPositionChanged(int, int) {
  form.pushButtonCreatePassword->setEnabled(form.lineEditEnterPassword->text().size() > 7);
}

void TCGPasswordProtectionPane::on_ChangePwdButton_clicked() {
  if (!isSedutilPresent()) {
    LogStream(0) << "on_CHangePwdButtonClicked() was unable to find sedutil.\n";
    return;
  }
  // Not cleared after exec below: changePasswordComplete, the two change errors and cancelChange
  // do that, each before it refreshes the buttons.
  operationBusy = true;
  form.pushButtonRemovePwd->setEnabled(false);
  form.pushButtonChangePwd->setEnabled(false);
  TRESTAN_PAGE_INFO("Change Password requested for device {0}", serial());
  changePasswordPopUp.reset();
  changePasswordPopUp.exec();
}

// The caution blocks until it is closed, and the drive is not asked before that. The box offers
// only OK, so the user cannot turn back here.
void TCGPasswordProtectionPane::ProcessChangePassword(QString oldPassword, QString newPassword) {
  LogStream(3) << "attempt to change password\n";
  QELMessageBox::warning(this, tr("Change Password"), cautionText(), QMessageBox::Ok);
  emit changePassword(m_device, oldPassword, newPassword);
}

void TCGPasswordProtectionPane::changePasswordComplete() {
  operationBusy = false;
  emit rescanDrives(1);
  // A successful change proves that the user knows the password, so earlier failures of all three
  // kinds stop counting.
  failures::reset(unlockFailures, serial());
  failures::reset(changeFailures, serial());
  failures::reset(removeFailures, serial());
  dismiss(&changePasswordPopUp);
  QELMessageBox::information(this, tr("Change Password"), tr("Password changed."), QMessageBox::Ok);
  refresh();
}

// The failure is added before the count is read, so n includes this one: the fourth failure asks
// to check the passwords, the fifth tells that the retries are used up. The refresh that follows
// then keeps the Change button off.
void TCGPasswordProtectionPane::changePassword1Error() {
  operationBusy = false;
  failures::add(changeFailures, serial());
  const int n = changeFailureCount();
  dismiss(&changePasswordPopUp);
  QELMessageBox::warning(this, tr("Change Password"),
                         n <= kLimit ? tr("CAUTION: Password not changed. Check passwords specified.")
                                     : tr("CAUTION: Maximum retries exceeded. Password not changed. Power cycling the "
                                          "device will refresh retry count and re-lock it. If you have forgotten your "
                                          "password, copy any data you want to keep to another device before removing "
                                          "this device."),
                         QMessageBox::Ok);
  refresh();
}

// The first step changed the administrator password; only the owner password is left as
// it was. The texts say so, below and above the limit alike.
void TCGPasswordProtectionPane::changePassword2Error() {
  operationBusy = false;
  failures::add(changeFailures, serial());
  const int n = changeFailureCount();
  dismiss(&changePasswordPopUp);
  QELMessageBox::warning(this, tr("Change Password"),
                         n <= kLimit ? tr("CAUTION: Password changed, but may require a Revert if you wish to remove it.")
                                     : tr("CAUTION: Maximum retries exceeded. Password changed, but may require a "
                                          "Revert if you wish to remove it."),
                         QMessageBox::Ok);
  refresh();
}

// Asks twice, first whether to go on and then, in the pop-up, for the password.
// ProcessRemovePassword and the outcome methods run while this method still waits in the pop-up's
// exec, so the page may look different once it returns.
void TCGPasswordProtectionPane::on_RemovePwdButtonClicked() {
  if (!isSedutilPresent()) {
    LogStream(0) << "on_RemovePwdButtonClicked() was unable to find sedutil.\n";
    return;
  }
  form.pushButtonRemovePwd->setEnabled(false);
  form.pushButtonChangePwd->setEnabled(false);
  TRESTAN_PAGE_INFO("Remove Password requested for device {0}", serial());
  const int answer = QELMessageBox::warning(
      this, tr("Remove Password"),
      QStringLiteral("<b>") +
          tr("CAUTION: This will remove password protection from the device.<p><p>Are you sure you want to continue?") +
          QStringLiteral("</b>"),
      QMessageBox::Yes | QMessageBox::No);
  if (answer != QMessageBox::Yes) {
    TRESTAN_PAGE_INFO("Remove Password for device {0} cancelled by user", serial());
    updatePasswordButtons();
    return;
  }
  TRESTAN_PAGE_INFO("Remove Password for device {0} confirmed by user", serial());
  removePasswordPopUp.setMinimumLength(8);
  // Keeps a refresh that arrives while the pop-up is open from enabling the buttons again.
  operationBusy = true;
  // Comes before prepare, which reads the attempts counted for this serial number.
  removePasswordPopUp.setDrive(serial());
  removePasswordPopUp.prepare();
  removePasswordPopUp.exec();
  operationBusy = false;
  // A refresh during exec may have switched to another view; the buttons are touched only if the
  // drive still shows its password view.
  if (state == PasswordSet) updatePasswordButtons();
}

// Runs from the pop-up's signal, with the pop-up still open behind it. The order is the same as
// for a setup: reset the progress window, send the request, then wait in exec for the outcome.
void TCGPasswordProtectionPane::ProcessRemovePassword(QString password) {
  LogStream(3) << "attempt to remove password\n";
  QELMessageBox::warning(this, tr("Remove Password"), cautionText(), QMessageBox::Ok);
  progressPopUp.startRemovePassword();
  emit removeTCGUserPassword(m_device, password);
  progressPopUp.exec();
}

void TCGPasswordProtectionPane::removePasswordComplete() {
  // With the password gone there is no setup left to finish, so a later refresh must not offer its
  // removal.
  UnfinishedPasswordSetups::set(m_device, false);
  operationBusy = false;
  emit rescanDrives(1);
  progressPopUp.removePasswordSucceeded();
  failures::reset(unlockFailures, serial());
  failures::reset(changeFailures, serial());
  failures::reset(removeFailures, serial());
  // The pop-up keeps its own count of passwords sent, apart from removeFailures; both have to be
  // cleared, or the next removal on this drive would start with attempts already used.
  removePasswordPopUp.forgetAttempts(serial());
  dismiss(&removePasswordPopUp);
  QELMessageBox::information(this, tr("Remove Password"), tr("Password removed."), QMessageBox::Ok);
  emit driveUnlocked();
}

// Up to the fourth failure the progress window stays open with its failure text and the user can
// try again in the pop-up. The fifth goes to PasswordLockedOut, which closes both windows.
void TCGPasswordProtectionPane::removePassword1Error() {
  operationBusy = false;
  failures::add(removeFailures, serial());
  if (removeFailureCount() <= kLimit) {
    QELMessageBox::warning(this, tr("Remove Password"),
                           tr("CAUTION: Password not removed. Check correct password specified."), QMessageBox::Ok);
    progressPopUp.removePasswordFailed();
  } else {
    PasswordLockedOut();
  }
  refresh();
}

// Counts like removePassword1Error, but the text says that part of the removal took effect and
// that a revert is needed for the rest.
void TCGPasswordProtectionPane::removePassword2Error() {
  operationBusy = false;
  failures::add(removeFailures, serial());
  if (removeFailureCount() <= kLimit) {
    QELMessageBox::warning(this, tr("Remove Password"),
                           tr("CAUTION: Password not removed completely. Device is unlocked and will require a Revert "
                              "to fully remove the password. REMEMBER TO COPY ANY DATA YOU WISH TO RETAIN BEFORE "
                              "REVERTING."),
                           QMessageBox::Ok);
    progressPopUp.removePasswordFailed();
  } else {
    PasswordLockedOut();
  }
  refresh();
}

// The message comes first and blocks; only after it has been read are the windows dismissed, which
// ends the exec calls still waiting in ProcessRemovePassword and on_RemovePwdButtonClicked.
void TCGPasswordProtectionPane::PasswordLockedOut() {
  QELMessageBox::warning(this, tr("Remove Password"),
                         tr("CAUTION: Maximum retries exceeded. Password not removed. Power cycling the device will "
                            "refresh retry count and re-lock it. If you have forgotten your password, copy any data "
                            "you want to keep to another device before removing this device."),
                         QMessageBox::Ok);
  operationBusy = false;
  dismiss(&progressPopUp);
  dismiss(&removePasswordPopUp);
}

void TCGPasswordProtectionPane::setPasswordComplete() {
  // Has to happen before refresh, which would otherwise show a finished setup as unfinished.
  UnfinishedPasswordSetups::set(m_device, false);
  progressPopUp.setPasswordSucceeded();
  showPopUp(tr("New Password Set"), 7);
  autoSubmitted = false;
  operationBusy = false;
  emit driveUnlocked();
  setCursor(Qt::ArrowCursor);
  refresh();
}

// Leaves the record of the unfinished setup in place, because the failed setup may have left an
// owner password on the drive.
void TCGPasswordProtectionPane::setPasswordError() {
  setCursor(Qt::ArrowCursor);
  progressPopUp.setPasswordFailed();
  showPopUp(QString(), 8);
  // Called directly and not through refresh, which passes false and would describe the drive
  // without mentioning the failed set.
  showNoLockingView(true);
}

// The setup was undone: the drive holds no password.
void TCGPasswordProtectionPane::setPasswordRecover() {
  UnfinishedPasswordSetups::set(m_device, false);
  dismiss(&progressPopUp);
  showPopUp(QString(), 8);
  // Puts the pop-up back to the mode that on_pushButtonCreatePassword_clicked uses for a new
  // password.
  passwordPopUp.setMode(1);
  refresh();
}

// Tells the user of the accepted password first and then checks whether the drive can be used. A
// missing or unwritable file system does not undo the unlock: it only adds a second pop-up, and
// driveUnlocked is emitted either way.
void TCGPasswordProtectionPane::unlockPasswordComplete() {
  emit rescanDrives(1);
  setCursor(Qt::ArrowCursor);
  progressPopUp.unlockSucceeded();
  showPopUp(tr("Password Accepted"), 3);
  autoSubmitted = false;
  operationBusy = false;
  const QList<Volume> volumes = m_device->volumes();
  // Stays false both without a volume and after a failed probe; the user sees one message for
  // both, and only the log tells them apart.
  bool writable = false;
  if (volumes.isEmpty()) {
    LogStream(0) << "No file system found on unlocked device " << serial() << "\n";
  } else {
    writable = probeFileSystem(volumes);
    if (!writable) LogStream(0) << "Unable to write to file system on " << serial() << "\n";
  }
  if (!writable) showPopUp(tr("File system unavailable"), 9);
  refresh();
  emit driveUnlocked();
}

// The pop-up blocks before the field is emptied and Enter is allowed again, so the rejected
// password cannot be sent once more while the message is open.
void TCGPasswordProtectionPane::unlockPasswordError() {
  setCursor(Qt::ArrowCursor);
  progressPopUp.unlockFailed();
  failures::add(unlockFailures, serial());
  showPopUp(tr("Password Rejected"), 2);
  form.lineEditEnterPassword->clear();
  autoSubmitted = false;
}

void TCGPasswordProtectionPane::textUpdateFromPassword(QString text) { progressPopUp.appendText(text); }

void TCGPasswordProtectionPane::textUpdateErrorFromPassword(QString text) {
  // Ordinary errors go to the progress window. The lock-out text is held back from it and handled
  // as a change of the page's view.
  if (!text.contains(QLatin1String(kLockedOut))) {
    progressPopUp.appendErrorText(text);
    return;
  }
  // The remove pop-up tells it in its own box, whichever operation met the lock-out.
  removePasswordPopUp.showRetriesExceeded();
  // Entered once only, so that the single removeOne on unplugging or plugging in lifts it
  // completely.
  if (!retriesExceededSerials.contains(serial())) retriesExceededSerials.append(serial());
  // Finds the serial number just recorded and shows the view for exceeded retries, which also
  // dismisses the open windows.
  refresh();
}

// Serves the cancel signals of both the change and the remove pop-up, and frees the buttons before
// refresh sets them.
void TCGPasswordProtectionPane::cancelChange() {
  autoSubmitted = false;
  operationBusy = false;
  closePopUps();
  refresh();
}

void TCGPasswordProtectionPane::cancelSet() {
  autoSubmitted = false;
  operationBusy = false;
  closePopUps();
  refresh();
}

// Uses dismiss because it ends a pop-up through done: reject would run the remove pop-up's cancel
// handling, which signals cancelChange and so leads back here.
void TCGPasswordProtectionPane::closePopUps() {
  autoSubmitted = false;
  operationBusy = false;
  dismiss(&passwordPopUp);
  dismiss(&removePasswordPopUp);
  dismiss(&progressPopUp);
}

void TCGPasswordProtectionPane::displayWarning(QString title, QString text) {
  QELMessageBox::warning(this, title, text, QMessageBox::Ok);
}

// Only a clear Yes counts; closing the box in another way is a refusal.
bool TCGPasswordProtectionPane::checkRemoval(QString title, QString text) {
  return QELMessageBox::warning(this, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// Asks for the drive's state each time the page appears. Until the answer reaches
// receiveTCGSecurityData, the page keeps the view it had.
void TCGPasswordProtectionPane::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  emit requestTCGSecurityData(m_device);
}

}  // namespace qel::trestan
