/*
 * Collects the current, new and confirmed password and emits changePassword once the checks pass,
 * or cancelChangePassword. Two routes check the entries: cursorMoved runs as the user edits and
 * decides by the focused field, while Tab or Return runs oldComplete, newComplete and
 * confirmComplete, which lead from field to field. Both may enable OK, yet its click handler
 * checks everything again before emitting. Earlier fields govern later ones, so editing one clears
 * those after it. Programmatic clearing goes through quietClear, which uses the shared clearing
 * flag to keep cursorMoved from reacting.
 */
#include "security/ChangePasswordPopUp.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/LogRecord.h"
#include "app/LoggerNames.h"
#include "security/SecurityStyle.h"

namespace qel::trestan {

namespace {
// Only the minimum is tested as a rule when entries are checked; the maximum is enforced by
// setMaxLength() on each box, so a longer paste is cut to 32 characters.
constexpr int kMinimum = 8;
constexpr int kMaximum = 32;
QString bold(const QString& text) {
  return QStringLiteral("<html><head/><body><p><span style=\" font-weight:600;\">") + text +
         QStringLiteral("</span></p></body></html>");
}
}  // namespace

// Only Tab and Return are the dialog's; paste works (the masked field copies nothing).
void ChangePasswordBox::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Tab:
      emit tabPressed();
      return;
    // Return stops here because QDialog would otherwise take it as a click on its default button.
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit returnPressed();
      return;
    default:
      break;
  }
  // The base class edits the text first, so a slot on keyPressed sees the field with the key
  // applied.
  QLineEdit::keyPressEvent(event);
  emit keyPressed(event);
}

ChangePasswordPopUp::ChangePasswordPopUp(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("qel__trestan__ChangePasswordPopUp"));
  setWindowTitle(tr("Change Password"));
  setStyleSheet(changePasswordDialogStyle());
  auto* layout = new QVBoxLayout(this);
  labelMessage = new QLabel(this);
  labelMessage->setObjectName(QStringLiteral("labelMessage"));
  labelMessage->setAlignment(Qt::AlignCenter);
  layout->addWidget(labelMessage);
  auto* grid = new QGridLayout;
  auto field = [&](int row, QLabel*& label, const QString& text, ChangePasswordBox*& box, const char* labelName,
                   const char* boxName) {
    label = new QLabel(bold(text), this);
    label->setObjectName(QLatin1String(labelName));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box = new ChangePasswordBox(this);
    box->setObjectName(QLatin1String(boxName));
    box->setAccessibleName(text);
    label->setBuddy(box);
    box->setMaxLength(kMaximum);
    box->setMinimumWidth(240);
    box->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase |
                             Qt::ImhNoPredictiveText);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
  };
  field(0, labelOldPwd, tr("Current Password"), oldPassword, "labelOldPwd", "oldPassword");
  field(1, labelNewPwd, tr("New Password"), newPassword, "labelNewPwd", "newPassword");
  field(2, labelConfirmPwd, tr("Confirm Password"), confirmPassword, "labelConfirmPwd", "confirmPassword");
  layout->addLayout(grid);
  labelNoMatch = new QLabel(this);
  labelNoMatch->setObjectName(QStringLiteral("labelNoMatch"));
  labelNoMatch->setTextFormat(Qt::PlainText);
  labelNoMatch->setStyleSheet(QStringLiteral("color: #ff0000;"));
  labelNoMatch->setAlignment(Qt::AlignCenter);
  layout->addWidget(labelNoMatch);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  pushButtonOK = new QPushButton(tr("OK"), this);
  pushButtonOK->setObjectName(QStringLiteral("pushButtonOK"));
  pushButtonCancel = new QPushButton(tr("Cancel"), this);
  pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
  buttons->addWidget(pushButtonOK);
  buttons->addWidget(pushButtonCancel);
  layout->addLayout(buttons);
  // The dialog follows its size hint and cannot be resized by hand, so it adapts as the error line
  // appears or goes.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  hideAll();
  for (ChangePasswordBox* box : {oldPassword, newPassword, confirmPassword}) {
    connect(box, &ChangePasswordBox::keyPressed, this, &ChangePasswordPopUp::keyPressed);
    connect(box, &QLineEdit::cursorPositionChanged, this, &ChangePasswordPopUp::cursorMoved);
  }
  connect(oldPassword, &ChangePasswordBox::tabPressed, this, &ChangePasswordPopUp::oldComplete);
  connect(oldPassword, &ChangePasswordBox::returnPressed, this, &ChangePasswordPopUp::oldComplete);
  connect(newPassword, &ChangePasswordBox::tabPressed, this, &ChangePasswordPopUp::newComplete);
  connect(newPassword, &ChangePasswordBox::returnPressed, this, &ChangePasswordPopUp::newComplete);
  connect(confirmPassword, &ChangePasswordBox::tabPressed, this, &ChangePasswordPopUp::confirmComplete);
  connect(confirmPassword, &ChangePasswordBox::returnPressed, this, &ChangePasswordPopUp::confirmComplete);
  connect(pushButtonOK, &QPushButton::clicked, this, &ChangePasswordPopUp::on_pushButtonOK_clicked);
  connect(pushButtonCancel, &QPushButton::clicked, this, &ChangePasswordPopUp::on_pushButtonCancel_clicked);
  reset();
}

QString ChangePasswordPopUp::guideCurrent() const { return tr("Enter your current password (8-32 characters)"); }
QString ChangePasswordPopUp::guideNew() const { return tr("Enter your new password (8-32 characters)"); }
QString ChangePasswordPopUp::guideConfirm() const { return tr("Please confirm your new password (8-32 characters)"); }

void ChangePasswordPopUp::hideAll() {
  for (QWidget* w : std::initializer_list<QWidget*>{labelMessage, labelOldPwd, oldPassword, labelNewPwd, newPassword,
                                                    labelConfirmPwd, confirmPassword, labelNoMatch, pushButtonOK,
                                                    pushButtonCancel})
    w->hide();
}

// clear() emits cursorPositionChanged at once when the cursor moves, which would run cursorMoved()
// in the middle of another check; the flag makes that nested call return immediately.
void ChangePasswordPopUp::quietClear(QLineEdit* field) {
  clearing = true;
  field->clear();
  clearing = false;
}

// Restores the opening state. Cancel leaves the entries in place, so this has to run before the
// dialog is shown again if it is to start empty.
void ChangePasswordPopUp::reset() {
  labelNoMatch->hide();
  pushButtonOK->setEnabled(false);
  pushButtonOK->show();
  pushButtonCancel->setEnabled(true);
  pushButtonCancel->show();
  for (auto [label, box] : {std::pair<QLabel*, ChangePasswordBox*>{labelOldPwd, oldPassword},
                            {labelNewPwd, newPassword},
                            {labelConfirmPwd, confirmPassword}}) {
    label->show();
    box->setEchoMode(QLineEdit::Password);
    quietClear(box);
    box->show();
  }
  oldPassword->setFocus();
  guide(guideCurrent());
  labelMessage->show();
}

void ChangePasswordPopUp::showError(const QString& text) {
  labelNoMatch->setText(text);
  labelNoMatch->show();
}

void ChangePasswordPopUp::guide(const QString& text) { labelMessage->setText(text); }

// Checks the fields from first to last, stops at the first bad one, focuses it and clears those
// after it. It only sets the error text; the caller shows or hides the line.
bool ChangePasswordPopUp::checkCharacters() {
  if (!isLettersAndDigits(oldPassword->text())) {
    labelNoMatch->setText(tr("Illegal character in current password"));
    oldPassword->setFocus();
    quietClear(newPassword);
    quietClear(confirmPassword);
    return false;
  }
  if (!isLettersAndDigits(newPassword->text())) {
    labelNoMatch->setText(tr("Illegal character in new password"));
    newPassword->setFocus();
    quietClear(confirmPassword);
    return false;
  }
  if (!isLettersAndDigits(confirmPassword->text())) {
    labelNoMatch->setText(tr("Illegal character in confirm password"));
    confirmPassword->setFocus();
    return false;
  }
  return true;
}

// QDialog also calls reject() for the same Escape, but by then the dialog is hidden and reject()
// does nothing, so only one cancel is signalled.
void ChangePasswordPopUp::keyPressed(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) on_pushButtonCancel_clicked();
}

// Connected to cursor movement, so moving with the arrow keys counts as editing too. Each such
// move disables OK, and only a matching confirmation enables it again.
void ChangePasswordPopUp::cursorMoved(int, int) {
  if (clearing) return;
  pushButtonOK->setEnabled(false);
  const QString current = oldPassword->text();
  const QString fresh = newPassword->text();
  const QString confirm = confirmPassword->text();
  QWidget* focus = focusWidget();
  if (focus == oldPassword) {
    quietClear(newPassword);
    quietClear(confirmPassword);
    guide(guideCurrent());
    labelNoMatch->setVisible(!checkCharacters());
    return;
  }
  if (focus == newPassword) {
    quietClear(confirmPassword);
    guide(guideNew());
    if (!checkCharacters()) {
      labelNoMatch->show();
    } else if (current.size() < kMinimum) {
      showError(tr("Current password has fewer than 8 characters"));
    } else if (fresh == current) {
      newPassword->setFocus();
      showError(tr("New password is the same as current password"));
    } else if (fresh.size() >= kMaximum) {
      // A notice rather than a refusal: 32 characters are allowed, and newComplete() accepts them
      // and hides the line.
      showError(tr("Maximum length for new password reached"));
    } else {
      labelMessage->show();
      labelNoMatch->hide();
    }
    return;
  }
  guide(guideConfirm());
  if (!checkCharacters()) {
    labelNoMatch->show();
  } else if (current.size() < kMinimum) {
    showError(tr("Current password has fewer than 8 characters"));
  } else if (fresh.size() < kMinimum) {
    showError(tr("New password has fewer than 8 characters"));
  } else if (fresh == current) {
    newPassword->setFocus();
    quietClear(confirmPassword);
    showError(tr("New password is the same as current password"));
  } else if (confirm.size() == fresh.size()) {
    // Compared only at equal length: with a 10-character new password, 7 characters typed show no
    // error, the 10th brings the verdict, and an 11th after a mismatch is still reported as one
    // below.
    if (confirm == fresh) {
      pushButtonOK->setEnabled(true);
      pushButtonOK->setFocus();
      guide(QString());
      labelNoMatch->hide();
    } else {
      confirmPassword->setFocus();
      showError(tr("Passwords do not match"));
    }
  } else if (confirm.size() < fresh.size()) {
    labelNoMatch->hide();
  } else {
    confirmPassword->setFocus();
    showError(tr("Passwords do not match"));
  }
}

// If the new password is already long enough, control passes on to newComplete() and from there
// perhaps to confirmComplete(), so one key press rechecks the chain and stops at the first check
// that fails.
void ChangePasswordPopUp::oldComplete() {
  oldPassword->setFocus();
  if (oldPassword->text().size() < kMinimum) {
    showError(tr("Current password has fewer than 8 characters"));
  } else if (!checkCharacters()) {
    labelNoMatch->show();
  } else if (newPassword->text().size() >= kMinimum) {
    newComplete();
  } else {
    newPassword->setFocus();
    guide(guideNew());
    labelNoMatch->hide();
  }
}

void ChangePasswordPopUp::newComplete() {
  newPassword->setFocus();
  if (newPassword->text().size() < kMinimum) {
    showError(tr("New password has fewer than 8 characters"));
  } else if (!checkCharacters()) {
    labelNoMatch->show();
  } else if (newPassword->text() == oldPassword->text()) {
    quietClear(confirmPassword);
    showError(tr("New password is the same as current password"));
  } else if (confirmPassword->text().size() >= kMinimum) {
    confirmComplete();
  } else {
    confirmPassword->setFocus();
    guide(guideConfirm());
    labelNoMatch->hide();
  }
}

// The new password needs no length check here: the confirmation has at least 8 characters and must
// equal it. That it differs from the current one is tested in newComplete(), cursorMoved() and the
// OK handler instead.
void ChangePasswordPopUp::confirmComplete() {
  confirmPassword->setFocus();
  if (confirmPassword->text().size() < kMinimum) {
    showError(tr("Confirm password has fewer than 8 characters"));
  } else if (!checkCharacters()) {
    labelNoMatch->show();
  } else if (oldPassword->text().size() < kMinimum) {
    oldPassword->setFocus();
    pushButtonOK->setEnabled(false);
    guide(guideCurrent());
    showError(tr("Current password has fewer than 8 characters"));
  } else if (confirmPassword->text() == newPassword->text()) {
    pushButtonOK->setEnabled(true);
    labelNoMatch->hide();
    guide(QString());
    pushButtonOK->setFocus();
  } else {
    confirmPassword->setFocus();
    pushButtonOK->setEnabled(false);
    showError(tr("Passwords do not match"));
  }
}

void ChangePasswordPopUp::on_pushButtonOK_clicked() {
  pushButtonOK->setEnabled(false);
  const QString current = oldPassword->text();
  const QString fresh = newPassword->text();
  const QString confirm = confirmPassword->text();
  if (!checkCharacters()) {
    labelNoMatch->show();
  } else if (current.size() < kMinimum) {
    showError(tr("Current password has fewer than 8 characters"));
  } else if (fresh.size() < kMinimum) {
    showError(tr("New password has fewer than 8 characters"));
  } else if (confirm.size() < kMinimum || confirm != fresh) {
    // The trailing space makes this a different translation source text from the message used
    // elsewhere, so removing it changes which entry tr() looks up.
    showError(tr("Passwords do not match "));
  } else if (fresh == current) {
    newPassword->setFocus();
    showError(tr("New password is the same as current password"));
  } else {
    // hide() rather than accept(), so no accepted() signal is emitted and the result travels in
    // changePassword. That signal goes last and carries the local copies, because the fields are
    // empty by then.
    hide();
    // The entries leave the dialog with the signal; nothing of them stays on screen.
    quietClear(oldPassword);
    quietClear(newPassword);
    quietClear(confirmPassword);
    emit changePassword(current, fresh);
  }
}

void ChangePasswordPopUp::on_pushButtonCancel_clicked() {
  pushButtonOK->setEnabled(false);
  TRESTAN_LOG(namedLogger(LoggerNames::kGui), spdlog::level::info, "Change Password request cancelled");
  emit cancelChangePassword();
  // Called with its class name because the override of reject() comes back here while the dialog
  // is visible and would recurse.
  QDialog::reject();
}

// Escape and the window's close button arrive here, so they cancel just as the button does; the
// visibility test keeps a hidden dialog from signalling a second cancel.
void ChangePasswordPopUp::reject() {
  if (isVisible()) on_pushButtonCancel_clicked();
}

// Refusing the focus move lets Tab reach ChangePasswordBox::keyPressEvent, where it becomes
// tabPressed; otherwise Qt would move the focus before the box saw the key.
bool ChangePasswordPopUp::focusNextPrevChild(bool) { return false; }

}  // namespace qel::trestan
