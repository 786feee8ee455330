/*
 * Takes the code that lifts a drive's protection, checks its length and characters as it is typed,
 * and hands it to the owner in one of two signals chosen by revertMode. From that moment
 * requestPending blocks a second send and an Escape until the owner reports the outcome through
 * showRemoved, showFailure or showRetriesExceeded, or the entry is cancelled. The expected length
 * comes from the serial number, so the owner sets mode and serial first and then calls
 * setPsidTexts, which words the dialog for them and returns it to a fresh state for another
 * opening.
 */
#include "security/MasterRemovePasswordPopUp.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "security/SecurityStyle.h"
#include "widgets/QELMessageBox.h"

namespace qel::trestan {

void MasterPasswordBox::keyPressEvent(QKeyEvent* event) {
  // The base class goes first, so that the dialog reads the field's text with this key already
  // applied.
  QLineEdit::keyPressEvent(event);
  emit keyPressed(event);
}

MasterRemovePasswordPopUp::MasterRemovePasswordPopUp(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("qel__trestan__MasterRemovePasswordPopUp"));
  setWindowTitle(tr("Remove Password"));
  // The red message depends on the object name given to the label below; renaming one without the
  // other loses the style.
  setStyleSheet(securityDialogStyle() +
                QStringLiteral("QLabel#labelFailedPassword { color: red; font-weight: bold; font-size: 12px; }"));
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(10);
  layout->setContentsMargins(5, 5, 5, 5);
  labelImportExportPassword = new QLabel(this);
  labelImportExportPassword->setObjectName(QStringLiteral("labelImportExportPassword"));
  labelImportExportPassword->setAlignment(Qt::AlignCenter);
  labelImportExportPassword->setWordWrap(true);
  labelImportExportPassword->setFixedWidth(390);
  layout->addWidget(labelImportExportPassword);
  LineEditMaster = new MasterPasswordBox(this);
  LineEditMaster->setObjectName(QStringLiteral("LineEditMaster"));
  LineEditMaster->setFixedSize(275, 25);
  LineEditMaster->setEchoMode(QLineEdit::Password);
  // With room for 64 characters, a paste of 33 stays 33 long and is refused; a limit of 32 would
  // cut it to a length that passes.
  LineEditMaster->setMaxLength(64);
  LineEditMaster->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase |
                                      Qt::ImhNoPredictiveText);
  QFont courier(QStringLiteral("Courier"));
  courier.setStyleHint(QFont::Monospace);
  LineEditMaster->setFont(courier);
  // The text belongs to another class's translation context, so plain tr() would not find its
  // translation.
  LineEditMaster->setAccessibleName(QCoreApplication::translate("qel::trestan::MasterPasswordPopUp", "Master Password"));
  layout->addWidget(LineEditMaster, 0, Qt::AlignHCenter);
  labelFailedPassword = new QLabel(tr("Master password is incorrect"), this);
  labelFailedPassword->setObjectName(QStringLiteral("labelFailedPassword"));
  labelFailedPassword->setAlignment(Qt::AlignCenter);
  labelFailedPassword->setWordWrap(true);
  labelFailedPassword->setFixedWidth(390);
  layout->addWidget(labelFailedPassword);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  pushButtonRemove = new QPushButton(tr("Remove Password"), this);
  pushButtonRemove->setObjectName(QStringLiteral("pushButtonRemove"));
  pushButtonCancel = new QPushButton(tr("Cancel"), this);
  pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
  buttons->addWidget(pushButtonRemove);
  buttons->addWidget(pushButtonCancel);
  buttons->addStretch();
  layout->addLayout(buttons);
  layout->addStretch();
  connect(pushButtonRemove, &QPushButton::released, this, &MasterRemovePasswordPopUp::onPushButtonRemoveClicked);
  connect(pushButtonCancel, &QPushButton::released, this, &MasterRemovePasswordPopUp::onPushButtonCancelClicked);
  connect(LineEditMaster, &MasterPasswordBox::keyPressed, this, &MasterRemovePasswordPopUp::keyPressed);
  // The cursor also moves on a paste from the context menu, which sends no key. While a key is
  // handled this signal comes first and keyPressed afterwards, so keyPressed has the last word on
  // the button.
  connect(LineEditMaster, &QLineEdit::cursorPositionChanged, this,
          &MasterRemovePasswordPopUp::on_LineEditMaster_cursorPositionChanged);
  // Holds the dialog at its layout's size hint, so it grows and shrinks as labels and buttons are
  // shown or hidden.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  labelFailedPassword->hide();
  adjustSize();
}

bool MasterRemovePasswordPopUp::acceptable(const QString& text) const {
  return text.size() == codeLength() && allowedCharacters(text);
}

// Letters and digits; a master password also the other characters of the drive's serial.
bool MasterRemovePasswordPopUp::allowedCharacters(const QString& text) const {
  if (isLettersAndDigits(text)) return true;
  if (revertMode || serialNumber.isEmpty()) return false;
  // Position does not matter here: with the serial AB-12 a hyphen passes anywhere in the entry,
  // while an underscore is refused.
  for (const QChar c : text)
    if (!isLettersAndDigits(QString(c)) && !serialNumber.contains(c)) return false;
  return true;
}

// A serial of 12 characters gives 12 + 20 = 32, one of 15 gives 35. Without a serial, or for a
// PSID, 32 is expected.
int MasterRemovePasswordPopUp::codeLength() const {
  if (revertMode || serialNumber.isEmpty()) return kCodeLength;
  return static_cast<int>(serialNumber.size()) + kMasterLetters;
}

void MasterRemovePasswordPopUp::setSerialNumber(const QString& serial) {
  serialNumber = serial;
  // A serial of 50 characters needs a code of 70, which a fixed limit of 64 would cut short;
  // serials of up to 44 characters keep the 64.
  LineEditMaster->setMaxLength(std::max(64, codeLength()));
}

void MasterRemovePasswordPopUp::setRevertMode() {
  // Nothing in the class sets this back, so a dialog once in revert mode stays in it.
  revertMode = true;
  pushButtonRemove->setText(tr("Revert Device"));
  LineEditMaster->setAccessibleName(tr("PSID"));
}

void MasterRemovePasswordPopUp::setPsidTexts() {
  if (revertMode) {
    labelImportExportPassword->setText(
        QStringLiteral("<html>") +
        tr("Please enter the PSID to remove password protection from this device and reset it. The PSID is 32 "
           "characters.<p><p>") +
        tr("It is shown on the device label as Opal PSID or can be read from the 2D code (Data Matrix) (shown as "
           "Serial Number,PSID)<p><p>") +
        tr("Care is required for any character which is 'I/l', this could be either uppercase 'i' or lowercase "
           "'L'.<p><p>") +
        tr("<b>NOTE: ALL DATA ON THE DEVICE WILL BE ERASED, IF THE DEVICE IS PASSWORD PROTECTED.</b></html>"));
    pushButtonRemove->setText(tr("Revert Device"));
  } else {
    // The fixed text names 12 and 20 characters and also serves when no serial is known; a serial
    // of 15 takes the other text, with 35 and 15 filled in.
    if (codeLength() == kCodeLength)
      labelImportExportPassword->setText(
          tr("Please enter the master password to remove password protection from the device.The master password is "
             "32 characters.\n\nThe first 12 characters are the drive serial number. The final 20 characters are "
             "uppercase / lowercase letters.\n\nNote: For the final 20 characters care is required for any "
             "character which is 'I/l', this could be either uppercase 'i' or lowercase 'L'."));
    else
      labelImportExportPassword->setText(
          tr("Please enter the master password to remove password protection from the device. The master password "
             "is %1 characters.\n\nThe first %2 characters are the drive serial number. The final 20 characters "
             "are uppercase / lowercase letters.\n\nNote: For the final 20 characters care is required for any "
             "character which is 'I/l', this could be either uppercase 'i' or lowercase 'L'.")
              .arg(codeLength())
              .arg(serialNumber.size()));
    pushButtonRemove->setText(tr("Remove Password"));
  }
  // From here on the changes made by showRemoved and showRetriesExceeded are undone: hidden
  // widgets, the Close caption, the disabled entry and the replaced message.
  labelFailedPassword->setText(tr("Master password is incorrect"));
  labelFailedPassword->hide();
  pushButtonCancel->setText(tr("Cancel"));
  pushButtonCancel->setEnabled(true);
  pushButtonRemove->show();
  pushButtonRemove->setEnabled(false);
  LineEditMaster->show();
  LineEditMaster->clear();
  LineEditMaster->setEnabled(true);
  requestPending = false;
  adjustSize();
}

void MasterRemovePasswordPopUp::on_LineEditMaster_cursorPositionChanged(int, int) {
  pushButtonRemove->setEnabled(acceptable(LineEditMaster->text()) && !requestPending);
}

void MasterRemovePasswordPopUp::illegalCharacter() {
  labelFailedPassword->hide();
  QELMessageBox::warning(this, tr("Illegal character"), tr("Illegal character entered."), QMessageBox::Ok);
}

void MasterRemovePasswordPopUp::keyPressed(QKeyEvent* event) {
  const QString text = LineEditMaster->text();
  const int key = event->key();
  // The field has no use for Escape, so the key also reaches the dialog, whose reject() decides
  // about closing.
  if (key == Qt::Key_Escape) {
    LineEditMaster->clear();
    return;
  }
  // Deleting ends here, before the character check: otherwise taking out one of two illegal
  // characters would bring the warning up again.
  if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
    labelFailedPassword->hide();
    if (text.size() != codeLength()) pushButtonRemove->setEnabled(false);
    return;
  }
  // Return on an incomplete entry, or during a request, sends nothing and falls through to the
  // checks below.
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && acceptable(text) && !requestPending) {
    onPushButtonRemoveClicked();
    return;
  }
  if (allowedCharacters(text)) {
    if (requestPending || text.size() != codeLength()) {
      pushButtonRemove->setEnabled(false);
    } else {
      labelFailedPassword->hide();
      pushButtonRemove->setEnabled(true);
    }
  } else {
    illegalCharacter();
  }
}

// The length is not checked here: that is left to the enabling of the button and to keyPressed.
void MasterRemovePasswordPopUp::onPushButtonRemoveClicked() {
  setCursor(Qt::WaitCursor);
  pushButtonRemove->setEnabled(false);
  pushButtonCancel->setEnabled(false);
  const QString text = LineEditMaster->text();
  if (!allowedCharacters(text)) {
    setCursor(Qt::ArrowCursor);
    pushButtonCancel->setEnabled(true);
    illegalCharacter();
    return;
  }
  // Set before the signal, since a directly connected receiver may report the outcome before emit
  // returns; set afterwards, it would mark a finished request as pending and lock the dialog.
  requestPending = true;
  if (revertMode)
    emit RevertMasterPassword(text);
  else
    emit RemoveMasterPassword(text);
}

// Unlike Escape, this tells the owner through cancelRemovePassword. It also works during a
// request: the NVMe page calls it when the user declines a removal that needs an erase.
void MasterRemovePasswordPopUp::onPushButtonCancelClicked() {
  setCursor(Qt::ArrowCursor);
  LineEditMaster->clear();
  labelFailedPassword->hide();
  pushButtonRemove->setEnabled(false);
  emit cancelRemovePassword();
  requestPending = false;
  QDialog::reject();
}

void MasterRemovePasswordPopUp::resetAfterError() { onPushButtonCancelClicked(); }

// Escape: the entry is cleared and the dialog closes; a request under way is not
// abandoned by a stray key.
void MasterRemovePasswordPopUp::reject() {
  // Closing the window by its frame arrives here as well, so that too is ignored during a request.
  if (requestPending) return;
  LineEditMaster->clear();
  QDialog::reject();
}

void MasterRemovePasswordPopUp::showRemoved() {
  setCursor(Qt::ArrowCursor);
  requestPending = false;
  if (revertMode) {
    LineEditMaster->clear();
    labelFailedPassword->hide();
    dismiss(this);
    return;
  }
  // The dialog now becomes a message with a single Close button. That is still the Cancel button,
  // so closing it sends cancelRemovePassword.
  LineEditMaster->clear();
  labelImportExportPassword->setText(tr("Both user and master passwords removed."));
  labelFailedPassword->hide();
  pushButtonRemove->hide();
  LineEditMaster->hide();
  pushButtonCancel->setText(tr("Close"));
  pushButtonCancel->setEnabled(true);
  adjustSize();
}

// Another attempt is open in both modes: the entry keeps what was typed, and Remove comes
// back with the next key of an acceptable entry.
void MasterRemovePasswordPopUp::showFailure() {
  setCursor(Qt::ArrowCursor);
  // As long as this is set, Return sends nothing and Escape is ignored, so an outcome must clear
  // it.
  requestPending = false;
  labelFailedPassword->setText(
      revertMode
          ? tr("Revert Device did not complete successfully. Please check the PSID and try Revert Device again.")
          : tr("Master password is incorrect"));
  pushButtonCancel->setEnabled(true);
  labelFailedPassword->show();
  LineEditMaster->setFocus();
  adjustSize();
}

void MasterRemovePasswordPopUp::showRetriesExceeded() {
  setCursor(Qt::ArrowCursor);
  labelFailedPassword->setText(
      tr("WARNING!\n Maximum password retries exceeded.\n Power cycle device to reset the retry count."));
  labelFailedPassword->show();
  pushButtonRemove->setEnabled(false);
  pushButtonCancel->setText(tr("Close"));
  pushButtonCancel->setEnabled(true);
  // No further attempt is possible in this opening of the dialog; setPsidTexts enables the entry
  // again.
  LineEditMaster->setEnabled(false);
  requestPending = false;
  adjustSize();
}

}  // namespace qel::trestan
