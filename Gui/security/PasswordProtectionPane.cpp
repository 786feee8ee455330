/*
 * Draws the password page from the security status word of the current drive and turns the user's
 * actions into signals. refresh is the centre: it decodes the word, picks one view and records it
 * in state, which in turn decides what the main button does. A request sets a pending flag before
 * its signal goes out, and the next refresh reads that flag to tell the user whether the drive
 * accepted it. The dialogs run in nested event loops, so refresh can run while one is open;
 * removeInProgress and resultShown cover that case.
 */
#include "security/PasswordProtectionPane.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "device/DeviceImpl.h"
#include "device/MutableDevice.h"
#include "security/PageLog.h"
#include "security/SecurityStyle.h"
#include "security/WorkItemPassword.h"
#include "widgets/ClickableLabel.h"
#include "widgets/HeaderWithHelp.h"
#include "widgets/PasswordBox.h"
#include "widgets/QELMessageBox.h"

namespace qel::trestan {

namespace {
// Shortest password the page sends to the drive. It equals the default minimum of PasswordPopUp,
// which this page uses in its hint form, so the two must change together.
constexpr int kMinimum = 4;

// The macro only marks the text for translation under the HelpContent context; the pointer still
// holds the English text. The lengths named here repeat the limits that the page and the dialog
// enforce.
const char* const kHelp = QT_TRANSLATE_NOOP(
    "qel::trestan::HelpContent",
    "<h2>Password Protection</h2><ul>"
    "<li><b>Set Password:</b> choose a password of 4 to 32 letters (a to z, A to Z) and digits (0 to 9), without "
    "blanks, and a hint of at least 4 characters, which is mandatory. Once the drive is power cycled it is locked "
    "until the password is entered.</li>"
    "<li><b>What to do when you lose your password:</b> the password cannot be recovered. The drive can only be made "
    "usable again by a secure erase, which deletes all data on it.</li>"
    "<li><b>Unlocking your Portable SSD:</b> type the password into the password field and click Unlock device. On "
    "another computer the locked drive needs this program to be unlocked.</li>"
    "<li><b>Changing an existing password:</b> while the drive is unlocked, click Change Password and enter the new "
    "password and hint.</li>"
    "<li><b>Removing the Password Lock feature from your Portable SSD:</b> click Remove Password and enter the "
    "current password.</li></ul>");

QString boldSpan(const QString& text) {
  return QStringLiteral("<html><head/><body><p><span style=\" font-weight:600;\">") + text +
         QStringLiteral("</span></p></body></html>");
}
// The result is markup, so the label must be in rich text format when it is set.
QString hintLink(const QString& text) {
  return QStringLiteral(
             "<html><head/><body><p><span style=\" font-weight:600; text-decoration: underline; color:#1e2f99;\">") +
         text + QStringLiteral("</span></p></body></html>");
}
}  // namespace

// The page starts with an empty device of its own, so serial and refresh have an object to work on
// if the page is shown before a drive is selected.
PasswordProtectionPane::PasswordProtectionPane(QWidget* parent)
    : QWidget(parent), m_device(MutableDevice(new DeviceImpl())) {
  setObjectName(QStringLiteral("qel__trestan__PasswordProtectionPane"));
  setStyleSheet(securityPageStyle());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  widgetPasswordHeader = new HeaderWithHelp(this);
  widgetPasswordHeader->setObjectName(QStringLiteral("widgetPasswordHeader"));
  widgetPasswordHeader->setFixedHeight(34);
  layout->addWidget(widgetPasswordHeader);
  auto* line = new QFrame(this);
  line->setObjectName(QStringLiteral("line"));
  line->setFrameShape(QFrame::HLine);
  layout->addWidget(line);
  // The page's text and controls keep off its edges, as the other password pages' do; the
  // header and its line run the full width.
  auto* body = new QVBoxLayout;
  body->setContentsMargins(9, 0, 9, 0);
  layout->addLayout(body);
  auto* top = new QHBoxLayout;
  labelPasswordSplash = new QLabel(this);
  labelPasswordSplash->setObjectName(QStringLiteral("labelPasswordSplash"));
  labelPasswordSplash->setWordWrap(true);
  labelPasswordSplash->setMinimumWidth(200);
  top->addWidget(labelPasswordSplash, 1);
  auto picture = [&](const char* name, int w, int h) {
    auto* p = new QWidget(this);
    p->setObjectName(QLatin1String(name));
    p->setMinimumSize(w, h);
    // Lets a style sheet paint a background on this otherwise empty widget.
    p->setAttribute(Qt::WA_StyledBackground);
    return p;
  };
  widgetLock = picture("widgetLock", 100, 100);
  widgetUnlock = picture("widgetUnlock", 100, 100);
  top->addWidget(widgetLock);
  top->addWidget(widgetUnlock);
  body->addLayout(top);
  widgetCaution = picture("widgetCaution", 100, 80);
  body->addWidget(widgetCaution, 0, Qt::AlignHCenter);
  labelWarning = new QLabel(this);
  labelWarning->setObjectName(QStringLiteral("labelWarning"));
  labelWarning->setWordWrap(true);
  body->addWidget(labelWarning);
  auto* entry = new QHBoxLayout;
  entry->addStretch();
  lablePassword = new QLabel(boldSpan(tr("Password")), this);
  lablePassword->setObjectName(QStringLiteral("lablePassword"));
  lablePassword->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  entry->addWidget(lablePassword);
  lineEditEnterPassword = new PasswordBox(this);
  lineEditEnterPassword->setObjectName(QStringLiteral("lineEditEnterPassword"));
  lineEditEnterPassword->setMaxLength(32);
  lineEditEnterPassword->setMinimumWidth(200);
  lineEditEnterPassword->setAccessibleName(tr("Password"));
  entry->addWidget(lineEditEnterPassword);
  pushButtonCreatePassword = new QPushButton(tr("Create Password"), this);
  pushButtonCreatePassword->setObjectName(QStringLiteral("pushButtonCreatePassword"));
  entry->addWidget(pushButtonCreatePassword);
  labelHint = new ClickableLabel(this);
  labelHint->setObjectName(QStringLiteral("labelHint"));
  labelHint->setTextFormat(Qt::RichText);
  labelHint->setCursor(Qt::PointingHandCursor);
  labelHint->setText(hintLink(tr("Hint")));
  entry->addWidget(labelHint);
  entry->addStretch();
  body->addLayout(entry);
  auto* removeRow = new QHBoxLayout;
  removeRow->addStretch();
  pushButtonRemovePwd = new QPushButton(tr("Remove Password"), this);
  pushButtonRemovePwd->setObjectName(QStringLiteral("pushButtonRemovePwd"));
  removeRow->addWidget(pushButtonRemovePwd);
  removeRow->addStretch();
  body->addLayout(removeRow);
  labelStatus = new QLabel(this);
  labelStatus->setObjectName(QStringLiteral("labelStatus"));
  labelStatus->setWordWrap(true);
  body->addWidget(labelStatus);
  layout->addStretch();

  widgetPasswordHeader->setTitle(tr("Password Protection"));
  widgetPasswordHeader->setTranslatedHelpText(kHelp);
  connect(widgetPasswordHeader, &HeaderWithHelp::clicked, this, &PasswordProtectionPane::displayHelp);
  // Hides the widgets just built; it needs them all to exist. The view itself is chosen by the
  // first refresh.
  hideAll();
  lineEditEnterPassword->setEchoMode(QLineEdit::Password);
  lineEditEnterPassword->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9_]+")), this));
  connect(labelHint, &ClickableLabel::clicked, this, &PasswordProtectionPane::clicked);
  connect(lineEditEnterPassword, &PasswordBox::keyPressed, this, &PasswordProtectionPane::keyPressed);
  // The cursor also moves when text is pasted with the mouse, which brings no key press, so the
  // button follows that change too.
  connect(lineEditEnterPassword, &QLineEdit::cursorPositionChanged, this,
          &PasswordProtectionPane::on_lineEditEnterPassword_cursorPositionChanged);
  connect(pushButtonCreatePassword, &QPushButton::clicked, this,
          &PasswordProtectionPane::on_pushButtonCreatePassword_clicked);
  connect(pushButtonRemovePwd, &QPushButton::released, this, &PasswordProtectionPane::on_RemovePwdButtonClicked);
  connect(&removePasswordPopUp, &RemovePasswordPopUp::RemoveUserPassword, this,
          &PasswordProtectionPane::ProcessRemoveUserPassword);
  connect(&removePasswordPopUp, &RemovePasswordPopUp::goToSecureErase, this, &PasswordProtectionPane::goToSecureErase);
  connect(&removePasswordPopUp, &RemovePasswordPopUp::RemovePasswordCancel, this,
          &PasswordProtectionPane::closePopUps);
  // Only the context-help button goes: these two keep their close button.
  decoratePopUp(&passwordPopUp, &passwordPopUp, true);
  decoratePopUp(&removePasswordPopUp, &passwordPopUp, true);
  removeInProgress = false;
}

PasswordProtectionPane::~PasswordProtectionPane() = default;

QString PasswordProtectionPane::serial() const { return m_device->serialNumber(); }

// Common start of the four views. The remove button is not in the list, so each view must show or
// hide it itself. The signal brings secure erase back, and a view that wants it hidden has to say
// so afterwards.
void PasswordProtectionPane::hideAll() {
  for (QWidget* w : std::initializer_list<QWidget*>{pushButtonCreatePassword, labelPasswordSplash, lablePassword,
                                                    lineEditEnterPassword, labelStatus, labelWarning, widgetCaution,
                                                    widgetLock, widgetUnlock, labelHint})
    w->hide();
  emit hideSecureErase(false);
}

void PasswordProtectionPane::showNoPasswordView() {
  hideAll();
  state = NoPassword;
  labelPasswordSplash->setText(
      tr("A Password has not been set on your Portable SSD, and the device is currently unlocked.  If you would like "
         "to set a password, please click the \"Set Password\" button to begin the security lock process."));
  labelPasswordSplash->show();
  labelWarning->setText(
      QStringLiteral("<b>") +
      tr("CAUTION: Once your device has been locked with a password, you will not be able to access your Portable SSD "
         "without it.  Please be sure to not lose your password.  Resetting your password will result in data loss, "
         "as your portable SSD will need to be reformatted and a Secure Erase performed.") +
      QStringLiteral("</b><br><br>"));
  labelWarning->show();
  widgetCaution->show();
  pushButtonCreatePassword->setText(tr("Set Password"));
  pushButtonCreatePassword->setEnabled(true);
  pushButtonCreatePassword->show();
  pushButtonRemovePwd->setEnabled(false);
  pushButtonRemovePwd->hide();
}

void PasswordProtectionPane::showRetriesExceededView() {
  hideAll();
  state = RetriesExceeded;
  labelPasswordSplash->setText(tr("Maximum retries exceeded, power cycle drive by removing from USB port and "
                                  "reinserting, to try again."));
  labelPasswordSplash->show();
  widgetLock->show();
  // The frozen note may have left this label in plain text format, which would show the tags below
  // as characters.
  labelStatus->setTextFormat(Qt::RichText);
  labelStatus->setText(tr("Incorrect password entered 5 times. If you are unable to remember the password secure "
                          "erase can be used to clear the password. Drive will need to be power cycled by removing "
                          "from USB port and reinserting, before it can be erased.") +
                       QStringLiteral("<br><br><b>") +
                       tr("WARNING: THIS WILL RESULT IN TOTAL DATA LOSS FROM THE DEVICE") + QStringLiteral("</b>"));
  labelStatus->show();
  pushButtonRemovePwd->hide();
  // Must come after hideAll, which has just emitted false.
  emit hideSecureErase(true);
}

void PasswordProtectionPane::showLockedView() {
  hideAll();
  state = Locked;
  labelPasswordSplash->setText(tr("Please enter your password"));
  labelPasswordSplash->show();
  lablePassword->show();
  lineEditEnterPassword->clear();
  lineEditEnterPassword->show();
  widgetLock->show();
  labelHint->show();
  pushButtonCreatePassword->setText(tr("Unlock device"));
  // Stays off until the field holds at least four characters; keyPressed and the cursor slot turn
  // it on.
  pushButtonCreatePassword->setEnabled(false);
  pushButtonCreatePassword->show();
  pushButtonRemovePwd->setEnabled(false);
  pushButtonRemovePwd->hide();
}

void PasswordProtectionPane::showPasswordSetView() {
  hideAll();
  state = PasswordSet;
  labelPasswordSplash->setText(tr("Your Portable SSD is password protected. If you would like to change your "
                                  "password, please click the button below."));
  labelPasswordSplash->show();
  labelPasswordSplash->adjustSize();
  widgetUnlock->show();
  pushButtonCreatePassword->setText(tr("Change Password"));
  // A refresh can arrive while the remove dialog is open. The buttons then stay off, and
  // on_RemovePwdButtonClicked restores them when the dialog closes.
  pushButtonCreatePassword->setEnabled(!removeInProgress);
  pushButtonCreatePassword->show();
  pushButtonRemovePwd->setEnabled(!removeInProgress);
  pushButtonRemovePwd->show();
}

// A frozen drive takes no security command until it is power cycled: the page says so
// and offers no action that the drive would refuse.
void PasswordProtectionPane::showFrozenNote() {
  labelStatus->setTextFormat(Qt::PlainText);
  labelStatus->setText(tr("The drive's security is frozen: no password can be set, changed, removed or checked until "
                          "the drive is power cycled by removing it from the USB port and reinserting it."));
  labelStatus->show();
  // The views enable these buttons, so the note has to be applied after the view is drawn.
  pushButtonCreatePassword->setEnabled(false);
  pushButtonRemovePwd->setEnabled(false);
}

// Blocks until the user closes the window, while events, and so further calls to refresh, are
// still handled. Callers therefore clear their pending flag first.
void PasswordProtectionPane::showPopUp(const QString& title, int mode) {
  // One result at a time: an answer that arrives while a result is shown (a second query of
  // the same drive) draws the view but opens no second window over the first.
  if (resultShown) return;
  resultShown = true;
  passwordPopUp.setWindowTitle(title);
  passwordPopUp.setMode(mode);
  passwordPopUp.adjustSize();
  passwordPopUp.exec();
  resultShown = false;
}

// Tests the word in a fixed order: tries exhausted, locked, password set, and otherwise no
// password. The first match wins, so a drive that is both locked and out of tries gets the retries
// view, not a password field.
void PasswordProtectionPane::refresh() {
  TRESTAN_PAGE_DEBUG("QJ355 refresh called for device {0}", serial());
  pushButtonRemovePwd->hide();
  // An entry dialog still open belongs to the state before this word, so it goes; a result window
  // stays until the user closes it.
  if (!resultShown) dismiss(&passwordPopUp);
  securityInfo.setFromWord(m_device->ataSecurityStatus());
  if (securityInfo.isCountExpired()) {
    // Dropped here so that a later locked word is not announced as the answer to this attempt.
    unlockPending = false;
    removeInProgress = false;
    showRetriesExceededView();
    return;
  }
  if (securityInfo.isLocked()) {
    showLockedView();
    // Still locked after an unlock request means that the password was refused. The early return
    // skips the hint reset below, so a hint the user has revealed stays readable for the next try.
    if (unlockPending) {
      unlockPending = false;
      lineEditEnterPassword->clear();
      showPopUp(tr("Password Rejected"), 2);
      return;
    }
    // Undoes what clicked did to the label. The format is set before the text because the link is
    // markup.
    labelHint->setStyleSheet(QStringLiteral("font-weight:600; text-decoration: underline; color:#1e2f99;"));
    labelHint->setTextFormat(Qt::RichText);
    labelHint->setText(hintLink(tr("hint")));
    hintRevealed = false;
    return;
  }
  // A password is set when the security-enabled bit says so, whatever level it was set at.
  if (securityInfo.isEnabled()) {
    removePasswordPopUp.showAttemptResult();
    showPasswordSetView();
    if (securityInfo.isFrozen()) showFrozenNote();
    // The drive is no longer locked, so the pending attempt succeeded. unlockDrive goes out before
    // the message, the rescan only after the user has closed it.
    if (unlockPending) {
      unlockPending = false;
      emit unlockDrive(m_device);
      showPopUp(tr("Password Accepted"), 3);
      emit rescanDrives(1);
      pushButtonRemovePwd->show();
    }
    // Serves a first password and a changed one alike, since both are sent from the same branch of
    // the main button.
    if (newPasswordPending) {
      newPasswordPending = false;
      showPopUp(tr("New Password Set"), 7);
      pushButtonRemovePwd->show();
    }
    emit driveUnlocked();
    return;
  }
  showNoPasswordView();
  // Requires the supported bit as well, so a drive without this security feature gets no note
  // about it.
  if (securityInfo.isSupported() && securityInfo.isFrozen()) showFrozenNote();
  // A set the drive did not take leaves no pending announcement for a later one.
  newPasswordPending = false;
  // The password vanished while a removal was running, so the removal worked and the attempts
  // counted for this drive no longer matter. This must be tested before the flag is reset below.
  if (removeInProgress) removePasswordPopUp.forgetAttempts(serial());
  dismiss(&removePasswordPopUp);
  removeInProgress = false;
  emit driveUnlocked();
}

// Drives that have no ATA password, and the portable Gen2 ones, are ignored, and the page keeps
// the drive it had. The device must not be null, as it is dereferenced at once.
void PasswordProtectionPane::deviceSelected(Device device, QString) {
  if (!WorkItemPassword::hasAtaPassword(*device) || device->isPortableGen2()) return;
  m_device = device;
  // The remove dialog must know the drive before refresh, which may ask it to show an attempt's
  // result.
  removePasswordPopUp.setDrive(serial());
  TRESTAN_PAGE_DEBUG("call refresh for device {0}", serial());
  refresh();
}

// Both arguments are ignored: the word is read from m_device, so it must already be stored there
// when this is called.
void PasswordProtectionPane::receiveSecurityData(ushort, QString) { refresh(); }

// A drive that has just been attached starts with a clean count of remove attempts.
void PasswordProtectionPane::storageDeviceAdded(Device device) {
  if (!!device.data()) removePasswordPopUp.forgetAttempts(device->serialNumber());
}

void PasswordProtectionPane::storageDeviceRemoved(Device device) {
  if (!device.data()) return;
  removePasswordPopUp.forgetAttempts(device->serialNumber());
  // The same drive may be represented by another object, so the unique id is compared when the
  // pointers differ. Windows about a drive that is gone are closed; removal of another drive
  // leaves them open.
  if (device.data() == m_device.data() || device->uniqueId() == m_device->uniqueId()) {
    dismiss(&passwordPopUp);
    dismiss(&removePasswordPopUp);
  }
}

// One button with several meanings, chosen by state: set, change or unlock. Both buttons go off
// first so that a second request cannot be started while this one runs.
void PasswordProtectionPane::on_pushButtonCreatePassword_clicked() {
  pushButtonCreatePassword->setEnabled(false);
  pushButtonRemovePwd->setEnabled(false);
  passwordPopUp.setWindowTitle(state == PasswordSet ? tr("Change Password") : tr("Create Password"));
  // Relies on NoPassword being 1 and PasswordSet being 4, the dialog's numbers for its two entry
  // forms. Renumbering the enum would open the wrong form.
  passwordPopUp.setMode(state);
  // The dialog keeps these pointers after it closes, which works because both strings are members
  // of this page.
  passwordPopUp.setPasswordOutput(&userPassword);
  passwordPopUp.setHintOutput(&passwordHint);
  passwordPopUp.adjustSize();
  switch (state) {
    case NoPassword:
    case PasswordSet:
      if (state == PasswordSet) passwordPopUp.setMode(PasswordSet);
      // Cancelled or dismissed: nothing is sent, and the buttons come back. Remove is enabled only
      // if the current view shows it.
      if (passwordPopUp.exec() != QDialog::Accepted) {
        pushButtonCreatePassword->setEnabled(true);
        if (pushButtonRemovePwd->isVisible()) pushButtonRemovePwd->setEnabled(true);
        return;
      }
      // Set before the signal, because a directly connected receiver could lead back to refresh
      // before emit returns.
      newPasswordPending = true;
      emit setNewPassword(m_device, userPassword, passwordHint, false);
      // The signal took the password by value, so the page's copy can go at once.
      userPassword.clear();
      break;
    case RetriesExceeded:
    case Locked: {
      const QString password = lineEditEnterPassword->text();
      // An empty field asks the drive for its state (told as a rejected password); one to
      // three characters spend none of the drive's tries.
      if (!password.isEmpty() && password.size() < kMinimum) {
        // Called with dummy positions just to set the button from the text length: "abc" has 3
        // characters, fewer than 4, so it stays off.
        on_lineEditEnterPassword_cursorPositionChanged(0, 0);
        return;
      }
      unlockPending = true;
      // The final true marks this as a check of an existing password, so no hint goes with it.
      emit setNewPassword(m_device, password, QString(), true);
      break;
    }
    default:
      break;
  }
}

// Cleans the text before measuring it, so dropped characters do not count towards the minimum.
void PasswordProtectionPane::keyPressed(QKeyEvent* event) {
  dropIllegalCharacters(lineEditEnterPassword);
  const int key = event->key();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (key == Qt::Key_Escape) lineEditEnterPassword->clear();
  // Enter with one to three characters spends none of the drive's tries.
  const qsizetype typed = lineEditEnterPassword->text().size();
  // Calls the slot directly, so it works even though the button is disabled for an empty field.
  // Lengths 0 and 4 or more are sent on; 1 to 3 are not.
  if (enter && (typed == 0 || typed >= kMinimum)) on_pushButtonCreatePassword_clicked();
  // The state is read again because the call above may already have led to another view. After
  // Enter the button stays off, so the same attempt is not sent twice.
  if (state == Locked) pushButtonCreatePassword->setEnabled(!enter && lineEditEnterPassword->text().size() >= kMinimum);
}

void PasswordProtectionPane::on_lineEditEnterPassword_cursorPositionChanged(int, int) {
  pushButtonCreatePassword->setEnabled(lineEditEnterPassword->text().size() >= kMinimum);
}

// removeInProgress spans the whole time the dialog is open, so a refresh in between redraws the
// page with its buttons off.
void PasswordProtectionPane::on_RemovePwdButtonClicked() {
  pushButtonCreatePassword->setEnabled(false);
  pushButtonRemovePwd->setEnabled(false);
  removeInProgress = true;
  removePasswordPopUp.setDrive(serial());
  removePasswordPopUp.prepare();
  removePasswordPopUp.exec();
  // State may have changed while the dialog ran. If the password is gone, the new view has set its
  // own buttons and they are left alone; a frozen drive keeps them off.
  if (state == PasswordSet) {
    pushButtonCreatePassword->setEnabled(!securityInfo.isFrozen());
    pushButtonRemovePwd->setEnabled(!securityInfo.isFrozen());
  }
  removeInProgress = false;
}

// Reached when the remove dialog is cancelled. The flag is cleared first, so a refresh from here
// on draws the buttons enabled.
void PasswordProtectionPane::closePopUps() {
  removeInProgress = false;
  pushButtonCreatePassword->setEnabled(true);
  if (pushButtonRemovePwd->isVisible()) pushButtonRemovePwd->setEnabled(true);
  dismiss(&passwordPopUp);
  dismiss(&removePasswordPopUp);
}

void PasswordProtectionPane::clicked() {
  if (hintRevealed) {
    hintRevealed = false;
    return;
  }
  labelHint->setStyleSheet(QStringLiteral("font-weight:300; text-decoration: none; color:grey;"));
  // The hint is the user's own text, so it is shown literally and not read as markup. The format
  // is switched before the text is set.
  labelHint->setTextFormat(Qt::PlainText);
  labelHint->setText(m_device->passwordHint());
  labelHint->setCursor(Qt::ArrowCursor);
  hintRevealed = true;
}

// The dialog passes only the password; the page adds the drive it belongs to.
void PasswordProtectionPane::ProcessRemoveUserPassword(QString password) {
  emit removeUserPassword(m_device, password, false);
}

void PasswordProtectionPane::goToSecureErase() {
  // The dialog is closed before the switch, since it would otherwise stay open over the secure
  // erase page.
  dismiss(&removePasswordPopUp);
  emit switchToSecureErase();
}

void PasswordProtectionPane::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Restores the hand that clicked replaced with an arrow. The refresh that follows catches a
  // status word that changed while the page was hidden.
  labelHint->setCursor(Qt::PointingHandCursor);
  refresh();
}

}  // namespace qel::trestan
