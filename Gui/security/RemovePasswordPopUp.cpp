/*
 * Asks for the current password before a removal and, in a second dialog, shows a master password.
 * Each accepted press in the first dialog raises the count of the current drive, empties the field
 * and hands the password out by signal; the page does the removal and can report back through
 * showAttemptResult or showRetriesExceeded. The count alone decides whether the dialog still takes
 * passwords. A page has to call setDrive and setTCGMode before prepare, because prepare chooses
 * its texts and its exhausted view from them. The second dialog keeps one flag that tells the
 * first press of Close from the second.
 */
#include "security/RemovePasswordPopUp.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/LogRecord.h"
#include "app/LoggerNames.h"
#include "security/SecurityStyle.h"
#include "widgets/PasswordBox.h"
#include "widgets/QELMessageBox.h"

namespace qel::trestan {

RemovePasswordPopUp::RemovePasswordPopUp(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("qel__trestan__RemovePasswordPopUp"));
  setWindowTitle(tr("Remove Password"));
  setStyleSheet(securityDialogStyle() + QStringLiteral("QLabel#labelWrongPassword { color: red; }"
                                                       "QPushButton { min-width: 105px; }"));
  auto* layout = new QVBoxLayout(this);
  labelRemovePassword = new QLabel(tr("Are you sure you want to remove password protection?"), this);
  labelRemovePassword->setObjectName(QStringLiteral("labelRemovePassword"));
  labelRemovePassword->setWordWrap(true);
  labelRemovePassword->setMinimumWidth(320);
  layout->addWidget(labelRemovePassword);
  auto* row = new QHBoxLayout;
  labelPassword = new QLabel(tr("Password:"), this);
  labelPassword->setObjectName(QStringLiteral("labelPassword"));
  row->addWidget(labelPassword);
  lineEditPassword = new PasswordBox(this);
  lineEditPassword->setObjectName(QStringLiteral("lineEditPassword"));
  lineEditPassword->setEchoMode(QLineEdit::Password);
  // Leaves room for the 32-character master password, which MasterPasswordPopUp describes as
  // needed for a removal.
  lineEditPassword->setMaxLength(32);
  // Asks input methods not to predict or capitalise: a letter they changed would go unseen behind
  // the masked echo.
  lineEditPassword->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase |
                                        Qt::ImhNoPredictiveText);
  // Its name stays when the label beside it turns into the retries warning.
  lineEditPassword->setAccessibleName(QCoreApplication::translate("qel::trestan::PasswordPages", "Password"));
  row->addWidget(lineEditPassword);
  layout->addLayout(row);
  labelWrongPassword = new QLabel(tr("Password incorrect"), this);
  labelWrongPassword->setObjectName(QStringLiteral("labelWrongPassword"));
  layout->addWidget(labelWrongPassword);
  pushButtonRemovePassword = new QPushButton(tr("Remove Password"), this);
  pushButtonRemovePassword->setObjectName(QStringLiteral("pushButtonRemovePassword"));
  layout->addWidget(pushButtonRemovePassword, 0, Qt::AlignHCenter);
  pushButtonCancel = new QPushButton(tr("Close"), this);
  pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
  layout->addWidget(pushButtonCancel, 0, Qt::AlignHCenter);

  connect(lineEditPassword, &PasswordBox::keyPressed, this, &RemovePasswordPopUp::keyPressed);
  // Also catches changes made without a key, such as a paste with the mouse, which keyPressed does
  // not report.
  connect(lineEditPassword, &QLineEdit::cursorPositionChanged, this,
          &RemovePasswordPopUp::on_lineEditPassword_cursorPositionChanged);
  connect(pushButtonRemovePassword, &QPushButton::released, this,
          &RemovePasswordPopUp::onPushButtonRemovePasswordClicked);
  connect(pushButtonCancel, &QPushButton::released, this, &RemovePasswordPopUp::onPushButtonCancelClicked);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  pushButtonRemovePassword->setEnabled(false);
  labelWrongPassword->hide();
}

// The button needs both a long enough password and an attempt left: with a minimum of 8, seven
// characters leave it off and eight turn it on while the count is below 5.
void RemovePasswordPopUp::updateButton() {
  pushButtonRemovePassword->setEnabled(lineEditPassword->text().size() >= minimumLength &&
                                       attempts() < kMaximumAttempts);
}

void RemovePasswordPopUp::keyPressed(QKeyEvent* event) {
  labelWrongPassword->hide();
  // Dropped before updateButton runs, so that only characters that stay in the field count towards
  // the minimum length.
  dropIllegalCharacters(lineEditPassword);
  if (event->key() == Qt::Key_Escape) lineEditPassword->clear();
  updateButton();
}

void RemovePasswordPopUp::on_lineEditPassword_cursorPositionChanged(int, int) { updateButton(); }

// Undoes everything showExhausted and showRetriesExceeded may have left behind from an earlier
// use: the hidden label, the disabled field, the changed texts. A widget that either of them
// changes in future needs its reset here too.
void RemovePasswordPopUp::prepare() {
  lineEditPassword->clear();
  lineEditPassword->setEnabled(true);
  // Lifts the width of 0 by which showExhausted takes the field out of view.
  lineEditPassword->setMaximumWidth(2000);
  labelPassword->setText(tr("Password:"));
  labelPassword->show();
  labelWrongPassword->hide();
  pushButtonRemovePassword->setText(tr("Remove Password"));
  pushButtonRemovePassword->setEnabled(false);
  pushButtonRemovePassword->show();
  pushButtonCancel->setText(tr("Close"));
  pushButtonCancel->setEnabled(true);
  labelRemovePassword->setText(tcgMode ? tr("Enter password")
                                       : tr("Are you sure you want to remove password protection?"));
  // Comes last because it overrides the reset above: a drive that has used up its attempts opens
  // straight in the exhausted view.
  if (attempts() >= kMaximumAttempts) showExhausted();
  adjustSize();
}

// Serves two meanings of one button. While attempts are left, it sends the password; once they are
// used up, the same button reads Secure Erase outside TCG mode, and the press ends in
// goToSecureErase.
void RemovePasswordPopUp::onPushButtonRemovePasswordClicked() {
  // Turned off first, since the signal below can run a whole removal with message boxes before it
  // returns. Emptying the field keeps it off until a new password has been typed.
  pushButtonRemovePassword->setEnabled(false);
  if (tcgMode)
    TRESTAN_LOG(namedLogger(LoggerNames::kGui), spdlog::level::debug, "Remove password called for TCG device");
  else
    TRESTAN_LOG(namedLogger(LoggerNames::kGui), spdlog::level::info, "Remove password called for QJ355 device");
  // Copied before the field is emptied, so the password is not left in the field while the removal
  // runs.
  const QString password = lineEditPassword->text();
  lineEditPassword->clear();
  lineEditPassword->setFocus();
  if (attempts() >= kMaximumAttempts) {
    TRESTAN_LOG(namedLogger(LoggerNames::kGui), spdlog::level::info, "Remove password - too many attempts for device");
    if (!tcgMode) emit goToSecureErase();
    return;
  }
  // A password that is too short costs no attempt.
  if (password.size() < minimumLength) return;
  // Counted before the signal goes out, whatever the outcome: a slot may finish the removal and
  // call forgetAttempts before emit returns, and counting afterwards would charge an attempt to a
  // drive whose count was just cleared. The fifth password still goes out, raising 4 to 5; the
  // next press stops at the test above.
  attemptsByDrive[drive] = attempts() + 1;
  emit RemoveUserPassword(password);
}

void RemovePasswordPopUp::onPushButtonCancelClicked() {
  lineEditPassword->clear();
  TRESTAN_LOG(namedLogger(LoggerNames::kGui), spdlog::level::info, "Remove password request cancelled");
  emit RemovePasswordCancel();
  // Qualified on purpose: a plain reject() would reach the override below, which calls this method
  // again without end.
  QDialog::reject();
}

// QDialog sends Escape here, so leaving by key tells the page of the cancel just as the button
// does. A page that wants to close the dialog silently uses dismiss, which calls done instead.
void RemovePasswordPopUp::reject() { onPushButtonCancelClicked(); }

// Call it only once the count has reached kMaximumAttempts. It changes the look of the dialog, but
// it is the count that makes onPushButtonRemovePasswordClicked treat a press as a wish for a
// secure erase.
void RemovePasswordPopUp::showExhausted() {
  lineEditPassword->setMaximumWidth(0);
  labelPassword->hide();
  labelWrongPassword->hide();
  if (tcgMode) {
    labelRemovePassword->setText(
        tr("Maximum retries reached. Power cycle the device by removing it from the USB port and reinserting it to "
           "try again."));
    // TCG mode offers no erase from this dialog, so the button stays off and only Close is left.
    pushButtonRemovePassword->setEnabled(false);
    return;
  }
  pushButtonRemovePassword->setText(tr("Secure Erase"));
  labelRemovePassword->setText(
      tr("Maximum retries reached. In order to remove the password secure erase could be performed but this will "
         "delete all user data. Alternatively power cycle the device to reset password attempts."));
  pushButtonRemovePassword->setEnabled(true);
  pushButtonRemovePassword->setFocus();
}

// Reads the outcome from the count: 1 to 4 show the wrong-password line, 5 switches to the
// exhausted view, and 0 means that no attempt is on record, so nothing but the emptied field
// changes.
void RemovePasswordPopUp::showAttemptResult() {
  const int n = attempts();
  lineEditPassword->clear();
  if (n <= 0) return;
  if (n < kMaximumAttempts) {
    labelWrongPassword->show();
    return;
  }
  showExhausted();
}

// For a lock-out reported by the drive itself, which can come before the dialog's own count is
// used up; the count is not touched. The password label carries the caution, and it is shown again
// because showExhausted may have hidden it.
void RemovePasswordPopUp::showRetriesExceeded() {
  setCursor(Qt::ArrowCursor);
  const QString text = tr("CAUTION!\n Maximum password retries exceeded.\n Power cycle device to reset the retry count.");
  labelPassword->setText(text);
  labelPassword->show();
  // Blocks until the user answers; the button and the field are turned off only after that.
  QELMessageBox::warning(this, tr("Remove Password"), text, QMessageBox::Ok);
  pushButtonRemovePassword->setEnabled(false);
  pushButtonCancel->setText(tr("Close"));
  pushButtonCancel->setEnabled(true);
  lineEditPassword->setEnabled(false);
}

MasterPasswordPopUp::MasterPasswordPopUp(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("qel__trestan__MasterPasswordPopUp"));
  setWindowTitle(tr("Master Password"));
  setStyleSheet(securityDialogStyle() + QStringLiteral("QLabel#labelFinalWarning { color: red; font-weight: normal; }"
                                                       "QTextBrowser { font-family: \"Courier\"; }"
                                                       "QPushButton { min-width: 105px; }"));
  auto* layout = new QVBoxLayout(this);
  labelImportExportPassword = new QLabel(this);
  labelImportExportPassword->setObjectName(QStringLiteral("labelImportExportPassword"));
  labelImportExportPassword->setWordWrap(true);
  labelImportExportPassword->setFixedWidth(380);
  labelImportExportPassword->setText(
      QStringLiteral("<html><head/><body><p>") + tr("Master password is displayed below. ") +
      QStringLiteral("</p><p>") +
      tr("If you forget the user and master password the drive will be permanently locked and unusable. ") +
      QStringLiteral("</p><p>") + tr("The master password is required to remove user password.") +
      QStringLiteral("</p><p>") +
      tr("The master password is 32 characters. The first 12 characters are the drive serial number. The final 20 "
         "characters are uppercase / lowercase letters.") +
      QStringLiteral("</p><p>") +
      tr("Note: For the final 20 characters care is required for any character which is 'I/l', this could be either "
         "uppercase 'i' or lowercase 'L'.") +
      QStringLiteral("</p></body></html>"));
  layout->addWidget(labelImportExportPassword);
  textBrowser = new QTextBrowser(this);
  textBrowser->setObjectName(QStringLiteral("textBrowser"));
  textBrowser->setAccessibleName(windowTitle());
  textBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  textBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  textBrowser->setFixedHeight(36);
  QFont courier(QStringLiteral("Courier"));
  // Lets Qt choose another fixed-pitch font where Courier is not installed.
  courier.setStyleHint(QFont::Monospace);
  textBrowser->setFont(courier);
  layout->addWidget(textBrowser);
  labelRecovery = new QLabel(this);
  labelRecovery->setObjectName(QStringLiteral("labelRecovery"));
  labelRecovery->setWordWrap(true);
  labelRecovery->setFixedWidth(380);
  // Plain text, so the note appears exactly as the page passes it.
  labelRecovery->setTextFormat(Qt::PlainText);
  labelRecovery->hide();
  layout->addWidget(labelRecovery);
  labelFinalWarning = new QLabel(this);
  labelFinalWarning->setObjectName(QStringLiteral("labelFinalWarning"));
  labelFinalWarning->setAlignment(Qt::AlignCenter);
  labelFinalWarning->setWordWrap(true);
  labelFinalWarning->setFixedWidth(380);
  labelFinalWarning->setText(tr("WARNING! \nThe master password will not be displayed again. \nClick close button "
                                "again after made sure you have saved it."));
  layout->addWidget(labelFinalWarning);
  pushButtonClose = new QPushButton(tr("Close"), this);
  pushButtonClose->setObjectName(QStringLiteral("pushButtonClose"));
  layout->addWidget(pushButtonClose, 0, Qt::AlignHCenter);
  connect(pushButtonClose, &QPushButton::released, this, &MasterPasswordPopUp::onPushButtonCloseClicked);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  labelFinalWarning->hide();
}

// Does not touch the two-press state: warningShown goes back to false only when the second press
// of Close ends the dialog.
void MasterPasswordPopUp::setMasterPassword(const QString& text) {
  pushButtonClose->show();
  textBrowser->setPlainText(text);
}

void MasterPasswordPopUp::setRecoveryNote(const QString& text) {
  labelRecovery->setText(text);
  labelRecovery->setVisible(!text.isEmpty());
  adjustSize();
}

// The first press only shows the red warning and sets the flag; the second clears the flag and
// hides the warning again, so that the next master password gets its own two presses, and then
// accepts.
void MasterPasswordPopUp::onPushButtonCloseClicked() {
  if (!warningShown) {
    labelFinalWarning->show();
    warningShown = true;
    adjustSize();
    return;
  }
  labelFinalWarning->hide();
  warningShown = false;
  // Shown once only: the text leaves the window with it.
  textBrowser->clear();
  QDialog::accept();
}

// Escape counts as a press of Close: the password is not lost by a stray key.
void MasterPasswordPopUp::reject() { onPushButtonCloseClicked(); }

}  // namespace qel::trestan
