/*
 * Shows the password state of one NVMe drive and runs the setting, unlocking and removing of its
 * password. refresh() turns the retry records and the state recorded in m_device into one view,
 * and the member `state` left by that view decides what the main button does. Requests leave as
 * signals carrying the drive; outcomes come back through the Complete, Error and Recover slots,
 * for a setup or a removal while the progress window runs its own event loop. During a setup the
 * master password lives in masterPassword and, if it could be written, in a recovery file that is
 * deleted once the password was shown or the setup undone.
 */
#include "security/NVMePasswordProtectionPane.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QCryptographicHash>
#include <QStandardPaths>

#include "app/LogStream.h"
#include "device/DeviceImpl.h"
#include "device/MutableDevice.h"
#include "security/PageLog.h"
#include "security/SecurityStyle.h"
#include "security/UnfinishedPasswordSetups.h"
#include "security/WorkItemPassword.h"
#include "widgets/HeaderWithHelp.h"
#include "widgets/PasswordBox.h"
#include "widgets/QELMessageBox.h"

namespace qel::trestan {

namespace {
// Both texts are searched for inside the error output, and the second is the beginning of the
// first, so the order of the tests in textUpdateErrorFromPassword matters.
const char* const kLockedOut = "Session start failed rc = 18";
const char* const kWrongPassword = "Session start failed rc = 1";

// The macro just marks the text for translation; the lookup happens in the constructor and has to
// name the same context.
const char* const kHelp = QT_TRANSLATE_NOOP(
    "qel::trestan::HelpContent",
    "<h2>Password Protection</h2><ul>"
    "<li><b>Set password:</b> the user password has 8 to 32 characters: a to z, A to Z and 0 to 9, no space. "
    "Setting it makes the program generate a master password of 32 characters, the drive's serial number followed "
    "by 20 letters. The master password is shown only once and is the only way to remove the user password: keep it "
    "safe.</li>"
    "<li><b>What to do when you lose your user password:</b> remove the password protection with the master "
    "password.</li>"
    "<li><b>Unlocking your Portable SSD:</b> type the password into the password field and click the Unlock device "
    "button. On another computer the locked drive needs this program to be unlocked.</li>"
    "<li><b>Removing the Password Protection feature from your Portable SSD:</b> click Remove Password and enter the "
    "master password.</li></ul>");
}  // namespace

// m_device starts as an empty drive object, so that serial() and refresh() have something to read
// before the first selection.
NVMePasswordProtectionPane::NVMePasswordProtectionPane(QWidget* parent)
    : QWidget(parent), m_device(MutableDevice(new DeviceImpl())) {
  setObjectName(QStringLiteral("qel__trestan__NVMePasswordProtectionPane"));
  form.setupUi(this, "widgetHeaderNvmePassword", false);
  form.pushButtonCreatePassword->setText(tr("Create Password"));
  form.labelRemove->setText(tr("If you have forgotten your user password you can remove password protection with "
                               "the master password."));
  form.pushButtonRemovePwd->setText(tr("Remove Password"));
  form.header->setTitle(tr("Password Protection"));
  form.header->setHelpText(QCoreApplication::translate("qel::trestan::HelpContent", kHelp));
  connect(form.header, &HeaderWithHelp::clicked, this, &NVMePasswordProtectionPane::displayHelp);
  hideAll();
  form.lineEditEnterPassword->setEchoMode(QLineEdit::Password);
  form.lineEditEnterPassword->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9_]+")), this));
  connect(form.lineEditEnterPassword, &PasswordBox::keyPressed, this, &NVMePasswordProtectionPane::keyPressed);
  connect(form.lineEditEnterPassword, &QLineEdit::cursorPositionChanged, this,
          &NVMePasswordProtectionPane::on_lineEditEnterPassword_cursorPositionChanged);
  connect(form.pushButtonCreatePassword, &QPushButton::clicked, this,
          &NVMePasswordProtectionPane::on_pushButtonCreatePassword_clicked);
  connect(form.pushButtonRemovePwd, &QPushButton::released, this, &NVMePasswordProtectionPane::on_RemovePwdButtonClicked);
  connect(&masterRemovePopUp, &MasterRemovePasswordPopUp::RemoveMasterPassword, this,
          &NVMePasswordProtectionPane::ProcessRemoveMasterPassword);
  connect(&masterRemovePopUp, &MasterRemovePasswordPopUp::goToFormatNVMe, this,
          &NVMePasswordProtectionPane::goToFormatNVMe);
  connect(&masterRemovePopUp, &MasterRemovePasswordPopUp::cancelRemovePassword, this,
          &NVMePasswordProtectionPane::closePopUps);
  connect(&passwordPopUp, &PasswordPopUp::cancelSet, this, &NVMePasswordProtectionPane::cancelSet);
  for (QWidget* popUp : std::initializer_list<QWidget*>{&passwordPopUp, &masterPasswordPopUp, &masterRemovePopUp,
                                                        &progressPopUp})
    decoratePopUp(popUp, &passwordPopUp);
}

NVMePasswordProtectionPane::~NVMePasswordProtectionPane() {
  // The box is created on first use and may still be null, which delete accepts. It is a child of
  // the page; deleting it here takes it out of the child list before the base class deletes the
  // rest.
  delete warningBox;
  // A setup whose outcome never came (the page goes with the program): the file stays,
  // as the user may need it; nothing else of the master password outlives the page.
  masterPassword.fill(QLatin1Char(' '));
}

QString NVMePasswordProtectionPane::serial() const { return m_device->serialNumber(); }

// Draws from the operating system's generator, so the letters cannot be worked out from earlier
// ones. A master password needs 20 of them: offerLeftoverRecoveryFile and the removal dialog both
// count on that length.
QString NVMePasswordProtectionPane::randomLetters(int count) {
  // 51 letters: lower-case z is never drawn.
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxy";
  QString out;
  // sizeof counts the closing zero, hence the minus 1: 26 + 25 letters give 51, and bounded(51)
  // yields the indexes 0 to 50.
  for (int i = 0; i < count; ++i)
    out += QLatin1Char(kLetters[QRandomGenerator::system()->bounded(static_cast<quint32>(sizeof kLetters - 1))]);
  return out;
}

// The name depends on the serial alone, so that setup, a later removal and the offer of a leftover
// file all arrive at the same path. Files written under an earlier naming rule would no longer be
// found if this changed.
QString NVMePasswordProtectionPane::recoveryFileFor(const QString& serial) {
  // The serial comes from the drive: only letters, digits, "-" and "_" of it go into the
  // name, so that no "/", ".." or drive can put the file elsewhere. A serial that had to be
  // changed also gets a digest of itself, so two drives never share one file.
  QString name;
  for (const QChar c : serial) {
    const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                       c == u'-' || c == u'_';
    name += plain ? c : QChar(u'_');
  }
  // AB12 gives AB12-recovery.txt. AB/12 becomes AB_12 and so gets 16 hex digits of its digest
  // added, which keeps it apart from AB.12, which also becomes AB_12. An empty serial takes the
  // digest too.
  if (name != serial || name.isEmpty())
    name += QLatin1Char('-') +
            QString::fromLatin1(QCryptographicHash::hash(serial.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') + name +
         QStringLiteral("-recovery.txt");
}

// Returns true when a master password was found and shown, and false when there is no file, it
// cannot be read or its content does not fit the drive. In the false cases the file stays where it
// is.
bool NVMePasswordProtectionPane::offerLeftoverRecoveryFile(const QString& serial, QWidget* parent) {
  const QString path = recoveryFileFor(serial);
  QFile file(path);
  if (!file.exists()) return false;
  if (!file.open(QIODevice::ReadOnly)) {
    LogStream(0) << "The recovery file " << path << " cannot be read: " << file.errorString() << "\n";
    return false;
  }
  // The two lines of text, an empty line, then the master password.
  const QByteArray content = file.readAll();
  file.close();
  // The first empty line ends the explanation, and start + 2 steps over its two line feeds.
  // Without such a line the master password stays empty and fails the length test below.
  const qsizetype start = content.indexOf("\n\n");
  QString master = start < 0 ? QString() : QString::fromUtf8(content.mid(start + 2));
  // For a serial of 12 characters exactly 32 must follow the empty line; even one line feed at the
  // end would make the file count as foreign.
  if (!master.startsWith(serial) || master.size() != serial.size() + 20) {
    LogStream(0) << "The recovery file " << path << " holds no master password of " << serial << "; left as it is\n";
    master.fill(QLatin1Char(' '));
    return false;
  }
  LogStream(1) << "A recovery file of " << serial << " was left by a password setup that did not finish\n";
  MasterPasswordPopUp popUp(parent);
  popUp.setMasterPassword(master);
  popUp.setRecoveryNote(tr("A password setup of the drive with serial number %1 did not finish: the program ended "
                           "during it. If the drive now asks for a password that you do not have, this master "
                           "password removes it. Write it down: it is not kept anywhere once you close this "
                           "window.")
                            .arg(serial));
  // Blocks until the user closes the window. The file is deleted after that, so if the program
  // ends while the window is open the password is still on disk.
  popUp.exec();
  master.fill(QLatin1Char(' '));
  if (!QFile::remove(path)) LogStream(0) << "Failed to delete recovery file " << path << "\n";
  return true;
}

// The blank page from which each view starts. The Remove button is not in the list, so a view has
// to show or hide it itself, or it keeps what the previous view left.
void NVMePasswordProtectionPane::hideAll() {
  for (QWidget* w : std::initializer_list<QWidget*>{form.pushButtonCreatePassword, form.labelPasswordSplash,
                                                    form.lablePassword, form.lineEditEnterPassword, form.labelStatus,
                                                    form.labelWarning, form.widgetCaution, form.widgetLock,
                                                    form.widgetUnlock, form.labelRemove, form.lineRemove})
    w->hide();
}

void NVMePasswordProtectionPane::showNoPasswordView() {
  hideAll();
  // With this state the main button starts a setup; in the locked view the same button unlocks.
  state = NoPassword;
  form.labelPasswordSplash->setText(
      tr("A Password has not been set on your Portable SSD, and the device is currently unlocked.  If you would like "
         "to set a password, please click the \"Set Password\" button to begin the security lock process."));
  form.labelPasswordSplash->show();
  form.labelWarning->setText(QStringLiteral("<b>") +
                             tr("CAUTION: Once your device has been locked with a password, you will not be able to "
                                "access your Portable SSD without it.") +
                             QStringLiteral("</b><br><br>"));
  form.labelWarning->show();
  form.widgetCaution->show();
  form.pushButtonCreatePassword->setText(tr("Set Password"));
  form.pushButtonCreatePassword->setEnabled(true);
  form.pushButtonCreatePassword->show();
  form.pushButtonRemovePwd->setEnabled(false);
  form.pushButtonRemovePwd->hide();
  emit hideSecureEraseButton(false);
}

// Runs on every refresh of a locked drive, so a half-typed password is cleared and Enter may
// submit once more.
void NVMePasswordProtectionPane::showLockedView() {
  hideAll();
  state = Locked;
  autoSubmitted = false;
  form.lineEditEnterPassword->clear();
  form.labelPasswordSplash->setText(tr("Please enter user password.<br><br>If you have forgotten your user password, "
                                       "you can remove the passwords using the master password."));
  form.labelPasswordSplash->show();
  form.lablePassword->show();
  form.lineEditEnterPassword->show();
  form.widgetLock->show();
  form.pushButtonCreatePassword->setText(tr("Unlock device"));
  // Comes after the field was cleared, as clearing can move the cursor and so run the handler that
  // also sets this button.
  form.pushButtonCreatePassword->setEnabled(false);
  form.pushButtonCreatePassword->show();
  form.lineRemove->show();
  form.labelRemove->setText(tr("If you have forgotten your user password you can remove password protection with "
                               "the master password."));
  form.labelRemove->show();
  form.pushButtonRemovePwd->setEnabled(true);
  form.pushButtonRemovePwd->show();
  form.lineEditEnterPassword->setFocus();
  emit hideSecureEraseButton(true);
}

void NVMePasswordProtectionPane::showPasswordSetView() {
  hideAll();
  state = PasswordSet;
  form.labelPasswordSplash->setText(tr("Your Portable SSD is password protected."));
  form.labelPasswordSplash->show();
  form.labelPasswordSplash->adjustSize();
  form.widgetUnlock->show();
  form.lineRemove->show();
  form.labelRemove->setText(tr(" If you would like to remove your password, please click the button below."));
  form.labelRemove->show();
  // removeLocked is set by the Remove button's handler and cleared in closePopUps; in between this
  // view shows the button disabled.
  form.pushButtonRemovePwd->setEnabled(!removeLocked);
  form.pushButtonRemovePwd->show();
  emit hideSecureEraseButton(false);
}

void NVMePasswordProtectionPane::showRetriesExceededView() {
  hideAll();
  state = RetriesExceeded;
  form.labelPasswordSplash->setText(
      tr("Maximum retries exceeded, power cycle drive by removing from USB port and reinserting, to try again."));
  form.labelPasswordSplash->show();
  // Read from the drive and not from securityInfo: refresh comes here before it updates
  // securityInfo, which may still hold an older state.
  const int nvme = m_device->nvmeSecurityState();
  if (nvme == 1) form.widgetLock->show();
  if (nvme == 2) form.widgetUnlock->show();
  form.pushButtonRemovePwd->hide();
}

void NVMePasswordProtectionPane::showUnknownStateView() {
  hideAll();
  // In this state the main button's handler has no branch to run, and the button is hidden;
  // removing the password is what the view offers.
  state = UnknownOrNoLocking;
  form.labelPasswordSplash->setText(tr("Password settings of your Portable SSD are in an unknown state. Power cycle "
                                       "drive by removing from USB port and reinserting."));
  form.labelPasswordSplash->show();
  form.pushButtonRemovePwd->setEnabled(true);
  form.pushButtonRemovePwd->show();
}

// Reached from state 4 and directly from setPasswordError, which does not wait for the drive to
// report that state.
void NVMePasswordProtectionPane::showNoLockingView() {
  hideAll();
  state = UnknownOrNoLocking;
  form.labelPasswordSplash->setText(tr("Your Portable SSD is not password protected. If you would like to reconfigure "
                                       "your password, please click the button below."));
  form.labelPasswordSplash->show();
  form.lineRemove->show();
  form.labelRemove->show();
  form.pushButtonRemovePwd->setEnabled(true);
  form.pushButtonRemovePwd->show();
}

// Differs from showRetriesExceededView in that the Remove button stays: the password field is
// gone, but the master password can still be entered.
void NVMePasswordProtectionPane::showUnlockRetriesExceededView() {
  hideAll();
  state = UnlockRetriesExceeded;
  form.labelPasswordSplash->setText(
      tr("Maximum retries exceeded, power cycle drive by removing from USB port and reinserting, to try again. The "
         "user password can also be removed by providing the master password."));
  form.labelPasswordSplash->show();
  form.widgetLock->show();
  form.lineRemove->show();
  form.labelRemove->setText(tr("If you have forgotten your user password you can remove password protection with "
                               "the master password."));
  form.labelRemove->show();
  form.pushButtonRemovePwd->setEnabled(true);
  form.pushButtonRemovePwd->show();
  emit hideSecureEraseButton(true);
}

void NVMePasswordProtectionPane::showSedutilMissingView() {
  LogStream(0) << "sedutil not found, reinstall Drive Steward immediately.\n";
  hideAll();
  state = SedutilMissing;
  form.labelPasswordSplash->setText(
      tr("Drive Steward cannot access supported executable files.\nPlease reinstall Drive Steward immediately."));
  form.labelPasswordSplash->show();
  form.pushButtonRemovePwd->hide();
  emit hideSecureEraseButton(true);
}

void NVMePasswordProtectionPane::refresh() {
  TRESTAN_PAGE_DEBUG("NVMe refresh called for device {0}", serial());
  setCursor(Qt::ArrowCursor);
  // The retry records come before the drive's own state, which says just locked or not: a drive in
  // state 1 whose serial is listed here gets this view and not the password field. This list is
  // tested first because its view withdraws removal as well.
  if (retriesExceededSerials.contains(serial())) {
    LogStream(3) << "NVMeSecInfo_::RetriesExceeded\n";
    showRetriesExceededView();
    return;
  }
  if (unlockRetriesExceeded()) {
    LogStream(3) << "NVMeSecInfo_::UnlockRetriesExceeded\n";
    showUnlockRetriesExceededView();
    return;
  }
  securityInfo.setState(m_device->nvmeSecurityState());
  switch (securityInfo.state()) {
    case 0:
    case 7:
      LogStream(3) << (securityInfo.state() == 0 ? "NVMeSecInfo_::NoSecurity\n" : "NVMeSecInfo_::NotSet\n");
      // A drive that reports no password while one of these windows is open is taken as a finished
      // removal, so the windows are brought to their end before the view changes.
      if (masterRemovePopUp.isVisible() || progressPopUp.isVisible()) {
        masterRemovePopUp.showRemoved();
        dismiss(&progressPopUp);
        dismiss(&masterPasswordPopUp);
      }
      showNoPasswordView();
      return;
    case 1:
      LogStream(3) << "NVMeSecInfo_::SecuritySetLocked\n";
      showLockedView();
      return;
    case 2:
      LogStream(3) << "NVMeSecInfo_::SecuritySetNotLocked\n";
      // Locking is reported from the setup's first command on; whether the range locks
      // at all only shows after a power cycle.
      if (UnfinishedPasswordSetups::contains(m_device)) {
        LogStream(3) << "password setup of " << serial() << " did not finish\n";
        showUnknownStateView();
        return;
      }
      showPasswordSetView();
      return;
    case 4:
      LogStream(3) << "NVMeSecInfo_::PasswordSetNoLocking\n";
      showNoLockingView();
      return;
    case 8:
      // The state could not be told: for want of the program, or from the drive.
      if (sedutilPresent())
        showUnknownStateView();
      else
        showSedutilMissingView();
      return;
    default:
      LogStream(3) << "something wrong with the state for device " << serial() << " - state set to "
                   << securityInfo.state() << "\n";
      showUnknownStateView();
      return;
  }
}

void NVMePasswordProtectionPane::deviceSelected(Device device, QString text) {
  // A drive of another kind leaves the page on the drive it had. The pointer is used unchecked, so
  // the caller has to pass a drive.
  if (!WorkItemPassword::hasNvmePassword(*device)) return;
  m_device = device;
  description = text;
  TRESTAN_PAGE_DEBUG("call refresh for device {0}", serial());
  refresh();
}

// A drive that arrives starts with a clean retry record, matching the advice to remove and
// reinsert it. The entry made here is also what lets failures::add count: without one it does
// nothing.
void NVMePasswordProtectionPane::storageDeviceAdded(Device device) {
  if (!device.data() || !WorkItemPassword::hasNvmePassword(*device)) return;
  const QString s = device->serialNumber();
  retriesExceededSerials.removeOne(s);
  failures::arrive(unlockFailures, s);
}

void NVMePasswordProtectionPane::storageDeviceRemoved(Device device) {
  if (!device.data()) return;
  const QString s = device->serialNumber();
  retriesExceededSerials.removeOne(s);
  failures::drop(unlockFailures, s);
  // The retry records are dropped for whichever drive left; the windows below are closed just when
  // it is the page's own, recognised by the same object or the same unique id. The window showing
  // the master password is not closed here.
  if (device.data() != m_device.data() && device->uniqueId() != m_device->uniqueId()) return;
  dismiss(&masterRemovePopUp);
  dismiss(&progressPopUp);
  dismiss(&passwordPopUp);
  // The recovery file is not touched, so a setup cut off by pulling the drive leaves it for
  // offerLeftoverRecoveryFile.
  masterPassword.clear();
  if (warningBox) warningBox->close();
}

void NVMePasswordProtectionPane::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The page still shows its earlier view at this point; it is brought up to date when
  // receiveNVMeSecurityData is called.
  emit requestNVMeSecurityData(m_device);
}

void NVMePasswordProtectionPane::receiveNVMeSecurityData(ushort) {
  LogStream(3) << "NVMePasswordProtectionPane::receiveNVMeSecurityData\n";
  // The main window has kept the drive's answer in the drive.
  UnfinishedPasswordSetups::driveAnswered(m_device, m_device->nvmeSecurityState());
  // Has to follow driveAnswered, because refresh asks UnfinishedPasswordSetups which view a drive
  // in state 2 gets. The number passed to the slot is not used; the state is read from the drive.
  refresh();
}

void NVMePasswordProtectionPane::cancelSet() { refresh(); }

void NVMePasswordProtectionPane::closePopUps() {
  dismiss(&passwordPopUp);
  dismiss(&masterPasswordPopUp);
  dismiss(&masterRemovePopUp);
  dismiss(&progressPopUp);
  if (warningBox) warningBox->close();
  form.pushButtonRemovePwd->setEnabled(true);
  // Cleared before refresh, since showPasswordSetView reads it to enable the Remove button.
  removeLocked = false;
  refresh();
}

// Like sedutilPresent(), but tells the user when the program is missing and returns after the
// message was closed. The button handlers call it before they start anything.
bool NVMePasswordProtectionPane::isSedutilPresent() {
  if (sedutilPresent()) return true;
  QELMessageBox::warning(
      this, tr("Error"),
      tr("Drive Steward cannot access supported executable files.\nPlease reinstall Drive Steward immediately."),
      QMessageBox::Ok);
  return false;
}

void NVMePasswordProtectionPane::keyPressed(QKeyEvent* event) {
  // Runs first, so that the length tests below count the characters that are kept. A second Enter
  // does nothing until the outcome of the unlock, or a new locked view, clears autoSubmitted.
  dropIllegalCharacters(form.lineEditEnterPassword);
  const int key = event->key();
  if (key == Qt::Key_Escape) {
    form.lineEditEnterPassword->clear();
  } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && form.lineEditEnterPassword->text().size() > 7 &&
             !autoSubmitted) {
    // Enter acts as the main button does in every view: set up or unlock.
    autoSubmitted = true;
    on_pushButtonCreatePassword_clicked();
  }
  // Enter sends once (autoSubmitted); the button follows the field's length alone.
  if (state == Locked) form.pushButtonCreatePassword->setEnabled(form.lineEditEnterPassword->text().size() >= 8);
}

void NVMePasswordProtectionPane::on_lineEditEnterPassword_cursorPositionChanged(int, int) {
  // Also covers a paste, which may come without a key: 7 characters leave the button off, 8 turn
  // it on.
  form.pushButtonCreatePassword->setEnabled(form.lineEditEnterPassword->text().size() > 7);
}

void NVMePasswordProtectionPane::showPopUp(const QString& title, int mode) {
  // An empty title keeps the one set before. The mode is set ahead of adjustSize so that the size
  // fits its content, and exec returns when the user has closed the window.
  if (!title.isEmpty()) passwordPopUp.setWindowTitle(title);
  passwordPopUp.setMode(mode);
  passwordPopUp.adjustSize();
  passwordPopUp.exec();
}

QELMessageBox* NVMePasswordProtectionPane::warning(const QString& title, const QString& text) {
  // One box serves all warnings and is kept for the next one, so title and text are set again
  // below; closePopUps and storageDeviceRemoved can close it through this pointer.
  if (!warningBox)
    warningBox = new QELMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, this,
                                   Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  warningBox->setWindowTitle(title);
  warningBox->setText(text);
  warningBox->exec();
  return warningBox;
}

void NVMePasswordProtectionPane::displayWarning(QString title, QString text) { warning(title, text); }

// The master password, kept until the setup's outcome is known, in a file only the user
// can read. False when it cannot be written whole.
bool NVMePasswordProtectionPane::writeRecoveryFile() {
  // The folder may not exist before the first setup. A failure is not tested here, as opening the
  // file then fails too.
  QDir().mkpath(QFileInfo(recoveryFilePath).absolutePath());
  QSaveFile file(recoveryFilePath);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // Set before anything is written, so the password does not sit in a file with wider rights.
  // QSaveFile writes to a temporary file, and one already at this path stays whole until commit
  // replaces it.
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  // offerLeftoverRecoveryFile looks for the first empty line and takes all that follows as the
  // password: keep the explanation free of empty lines and add nothing after the password.
  const QByteArray text =
      QByteArrayLiteral("This file contains the master password, you can use this to recover your drive with Drive "
                        "Steward.\n"
                        "If you are unable to recover your drive using this password contact VEDRIX customer "
                        "services\n\n") +
      masterPassword.toUtf8();
  if (file.write(text) != text.size()) {
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) return false;
  // Applied again to the final path, which commit has just put in place.
  QFile::setPermissions(recoveryFilePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return true;
}

void NVMePasswordProtectionPane::deleteRecoveryFile() {
  // Without a path or a file there is nothing to do. A failed deletion is logged, and the path is
  // forgotten either way.
  if (!recoveryFilePath.isEmpty() && QFile::exists(recoveryFilePath) && !QFile::remove(recoveryFilePath))
    LogStream(0) << "Failed to delete recovery file " << recoveryFilePath << "\n";
  recoveryFilePath.clear();
}

void NVMePasswordProtectionPane::on_pushButtonCreatePassword_clicked() {
  form.pushButtonCreatePassword->setEnabled(false);
  if (!isSedutilPresent()) {
    LogStream(0) << "on_pushButtonCreatePassword_clicked() was unable to find sedutil.\n";
    return;
  }
  passwordPopUp.setWindowTitle(tr("Create Password"));
  passwordPopUp.setNVMeMode();
  // The pop-up is given the addresses of members, which stay valid after this method has returned.
  passwordPopUp.setPasswordOutput(&userPassword);
  passwordPopUp.setHintOutput(&passwordHint);
  if (state == NoPassword || state == 7) {
    TRESTAN_PAGE_INFO("Set Password requested for device {0}", serial());
    passwordPopUp.setMode(1);
    passwordPopUp.adjustSize();
    if (passwordPopUp.exec() != QDialog::Accepted) {
      TRESTAN_PAGE_INFO("Set Password request cancelled for device {0}", serial());
      return;
    }
    masterPassword.clear();
    // Path and master password must both be set before writeRecoveryFile, which takes them from
    // the members.
    recoveryFilePath = recoveryFileFor(serial());
    masterPassword = serial() + randomLetters();
    // The setup goes on without the file: the master password is still shown at its end.
    const bool saved = writeRecoveryFile();
    if (!saved) LogStream(0) << "Failed to create recovery file in  " << recoveryFilePath << "\n";
    progressPopUp.startSetPassword();
    if (saved)
      progressPopUp.setNote(
          tr("Until the setup has finished, the master password is kept in %1, which only you can read. The file is "
             "deleted when the setup ends.")
              .arg(QDir::toNativeSeparators(recoveryFilePath)));
    // Marked before the request goes out, because the outcome slots clear the mark; set
    // afterwards, it could stay on a setup that had already ended.
    UnfinishedPasswordSetups::set(m_device, true);
    emit setNVMeNewPassword(m_device, userPassword, masterPassword);
    // The page gives up its own copy here, before the progress window blocks for the length of the
    // setup.
    userPassword.clear();
    // Runs a nested event loop in which the outcome slots are called, so by the next line
    // masterPassword and recoveryFilePath may already be cleared.
    progressPopUp.exec();
    progressPopUp.setNote(QString());
    LogStream(3) << "device: " << serial() << " password protected \n";
    return;
  }
  if (state == Locked || state == UnlockRetriesExceeded) {
    TRESTAN_PAGE_INFO("Unlock Password requested for device {0}", serial());
    // The wait cursor stays until unlockPasswordComplete, unlockPasswordError or a refresh sets
    // the arrow again.
    setCursor(Qt::WaitCursor);
    form.pushButtonCreatePassword->setEnabled(false);
    emit unlockNVMePassword(m_device, form.lineEditEnterPassword->text());
  }
}

void NVMePasswordProtectionPane::showMasterPassword() {
  masterPasswordPopUp.setMasterPassword(masterPassword);
  masterPasswordPopUp.exec();
  // Not before exec has returned: until the user closes the window the file is the one copy that
  // survives the end of the program. It uses the path stored when the setup began.
  deleteRecoveryFile();
  masterPassword.clear();
}

void NVMePasswordProtectionPane::setPasswordComplete() {
  // Cleared first, since the refresh at the end would otherwise show a drive in state 2 as unknown
  // instead of password protected.
  UnfinishedPasswordSetups::set(m_device, false);
  progressPopUp.setPasswordSucceeded();
  showMasterPassword();
  showPopUp(tr("New Password Set"), 7);
  emit driveUnlocked();
  refresh();
}

void NVMePasswordProtectionPane::setPasswordError() {
  // Shown after a failure too, as the drive may have taken the password before the setup stopped.
  // The unfinished mark is kept, so a later refresh in state 2 gives the unknown view.
  showMasterPassword();
  progressPopUp.setPasswordFailed();
  showPopUp(QString(), 8);
  // Called directly, because refresh would go by the state recorded in the drive and might choose
  // another view.
  showNoLockingView();
}

// The setup was undone: the drive holds no password, and the master password is of no use.
void NVMePasswordProtectionPane::setPasswordRecover() {
  UnfinishedPasswordSetups::set(m_device, false);
  dismiss(&progressPopUp);
  deleteRecoveryFile();
  masterPassword.clear();
  showPopUp(QString(), 8);
  refresh();
}

void NVMePasswordProtectionPane::unlockPasswordComplete() {
  emit rescanDrives(1);
  setCursor(Qt::ArrowCursor);
  progressPopUp.unlockSucceeded();
  showPopUp(tr("Password Accepted"), 3);
  autoSubmitted = false;
  const QList<Volume> volumes = m_device->volumes();
  // Stays false without volumes as well as after a failed probe, so both lead to the same message.
  // Neither undoes the unlock: the view is refreshed and driveUnlocked sent in any case.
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

void NVMePasswordProtectionPane::unlockPasswordError() {
  setCursor(Qt::ArrowCursor);
  progressPopUp.unlockFailed();
  // Counts by serial number, and just for a drive whose arrival the page saw.
  failures::add(unlockFailures, serial());
  showPopUp(tr("Password Rejected"), 2);
  form.lineEditEnterPassword->clear();
  // Reset after the message was closed, so that Enter cannot submit the rejected password again
  // while it is open; by now the field is empty.
  autoSubmitted = false;
}

void NVMePasswordProtectionPane::on_RemovePwdButtonClicked() {
  form.pushButtonRemovePwd->setEnabled(false);
  removeLocked = true;
  if (!isSedutilPresent()) {
    LogStream(0) << "on_RemovePwdButtonClicked() was unable to find sedutil.\n";
    return;
  }
  TRESTAN_PAGE_INFO("Remove Password requested for device {0}", serial());
  // The serial goes first, as setPsidTexts takes the code length it names from it.
  masterRemovePopUp.setSerialNumber(serial());
  masterRemovePopUp.setPsidTexts();
  // Blocks for the whole removal, including the warning and the progress window that open on top
  // of it; the refresh then shows what became of the drive.
  masterRemovePopUp.exec();
  refresh();
}

void NVMePasswordProtectionPane::ProcessRemoveMasterPassword(QString password) {
  LogStream(3) << "attempt to remove with master password\n";
  // Runs inside the signal of the removal dialog, which stays open behind it. The box has an OK
  // button alone, so the removal goes on once it is closed.
  warning(tr("Remove Password"), cautionText());
  progressPopUp.startRemovePassword();
  // Kept in case the drive turns out to need an erase: removePasswordNeedsErase sends the same
  // password again without asking for it. It must be set before the request, which may be answered
  // at once.
  pendingRemoval = password;
  emit removeNVMeUserPassword(m_device, password);
  progressPopUp.exec();
}

void NVMePasswordProtectionPane::removePasswordNeedsErase(QString text) {
  const QString password = pendingRemoval;
  // Emptied before the question, so the page holds the password no longer than this method,
  // whatever the answer is.
  pendingRemoval.clear();
  const int answer = QELMessageBox::warning(this, tr("Remove Password"), text, QMessageBox::Yes | QMessageBox::No);
  // Anything but Yes counts as a refusal, as erasing cannot be undone. Without a stored password
  // there is nothing to send, so that ends the same way.
  if (answer != QMessageBox::Yes || password.isEmpty()) {
    TRESTAN_PAGE_INFO("Remove Password for device {0} cancelled by user", serial());
    dismiss(&progressPopUp);
    // Acts as the dialog's own Cancel, whose signal leads to closePopUps and so frees the Remove
    // button again.
    masterRemovePopUp.onPushButtonCancelClicked();
    return;
  }
  TRESTAN_PAGE_INFO("Remove Password with revert for device {0} confirmed by user", serial());
  // The progress window stays open and the dialog's request stays pending until an outcome slot is
  // called.
  emit removeNVMeUserPasswordErasing(m_device, password);
}

void NVMePasswordProtectionPane::removePasswordComplete() {
  UnfinishedPasswordSetups::set(m_device, false);
  pendingRemoval.clear();
  emit rescanDrives(1);
  progressPopUp.removePasswordSucceeded();
  // Failed unlocks from before the removal no longer count against a password that is set later.
  failures::reset(unlockFailures, serial());
  // A recovery file left by an interrupted setup has done its work.
  recoveryFilePath = recoveryFileFor(serial());
  // The path had to be worked out anew, because the setup that left the file may belong to an
  // earlier run of the program.
  deleteRecoveryFile();
  masterRemovePopUp.showRemoved();
  emit driveUnlocked();
}

// Error texts arrive separately. If one named a wrong password or exceeded retries, the dialog has
// already shown it and is no longer pending, so the test below keeps that message from being
// replaced.
void NVMePasswordProtectionPane::removePasswordError() {
  pendingRemoval.clear();
  progressPopUp.removePasswordFailed();
  // A failure the error text did not name: the pop-up takes the code again.
  if (masterRemovePopUp.isRequestPending()) masterRemovePopUp.showFailure();
}

void NVMePasswordProtectionPane::textUpdateFromPassword(QString text) { progressPopUp.appendText(text); }

void NVMePasswordProtectionPane::textUpdateErrorFromPassword(QString text) {
  // Has to be tested first: a text ending in rc = 18 also contains the one ending in rc = 1 and
  // would otherwise be taken for a wrong password, with another attempt offered.
  if (text.contains(QLatin1String(kLockedOut))) {
    masterRemovePopUp.showRetriesExceeded();
    // Listed once at most, as the slots for arriving and leaving drives remove a single entry. The
    // refresh that follows finds the serial here and shows the view without a Remove button.
    if (!retriesExceededSerials.contains(serial())) retriesExceededSerials.append(serial());
    refresh();
  } else if (text.contains(QLatin1String(kWrongPassword))) {
    masterRemovePopUp.showFailure();
  } else {
    progressPopUp.appendErrorText(text);
  }
}

void NVMePasswordProtectionPane::goToFormatNVMe() {
  // Closed first, because the dialog is modal and would keep the user from the page being switched
  // to.
  dismiss(&masterRemovePopUp);
  emit switchToFormat();
}

}  // namespace qel::trestan
