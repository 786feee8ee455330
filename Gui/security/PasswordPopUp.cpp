/*
 * Builds one dialog that either takes a new password with its confirmation and hint, or shows a
 * short result message with OK alone. The constructor creates the widgets and hides them; setMode
 * then picks which to show, so it must run before the dialog is opened, and after setTCGMode or
 * setNVMeMode, whose flags it reads. While the user types, keyPressed cleans the fields and check
 * decides whether OK is enabled. On OK the entries go to the strings the caller registered;
 * cancelling clears them and emits cancelSet.
 */
#include "security/PasswordPopUp.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "security/SecurityStyle.h"
#include "widgets/PasswordBox.h"

namespace qel::trestan {

namespace {
QString bold(const QString& text) {
  return QStringLiteral("<html><head/><body><p><span style=\" font-weight:600;\">") + text +
         QStringLiteral("</span></p></body></html>");
}
}  // namespace

PasswordPopUp::PasswordPopUp(QWidget* parent) : QDialog(parent) {
  if (objectName().isEmpty()) setObjectName(QStringLiteral("qel__trestan__PasswordPopUp"));
  setWindowTitle(tr("Dialog"));
  setMinimumSize(250, 130);
  setStyleSheet(securityDialogStyle());
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(10);
  auto* top = new QHBoxLayout;
  labelMessage = new QLabel(this);
  labelMessage->setObjectName(QStringLiteral("labelMessage"));
  labelMessage->setAlignment(Qt::AlignCenter);
  labelMessage->setWordWrap(true);
  labelMessage->setMinimumWidth(260);
  top->addWidget(labelMessage, 1);
  widgetLock = new QWidget(this);
  widgetLock->setObjectName(QStringLiteral("widgetLock"));
  widgetLock->setFixedSize(60, 60);
  widgetLock->setAttribute(Qt::WA_StyledBackground);
  top->addWidget(widgetLock);
  widgetUnlock = new QWidget(this);
  widgetUnlock->setObjectName(QStringLiteral("widgetUnlock"));
  widgetUnlock->setFixedSize(60, 60);
  widgetUnlock->setAttribute(Qt::WA_StyledBackground);
  top->addWidget(widgetUnlock);
  layout->addLayout(top);
  // Label and box come in by reference so that the call fills the matching members. The rows must
  // be built before the code below sets echo modes and connects the boxes.
  auto row = [&](QLabel*& label, const QString& text, PasswordBox*& box, const char* labelName, const char* boxName,
                 int width) {
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    line->addStretch();
    label = new QLabel(bold(text), this);
    label->setObjectName(QLatin1String(labelName));
    line->addWidget(label);
    box = new PasswordBox(this);
    box->setObjectName(QLatin1String(boxName));
    // 32 is the upper end of the range in the prompts; the box takes no further characters.
    box->setMaxLength(32);
    box->setFixedWidth(width);
    line->addWidget(box);
    layout->addLayout(line);
  };
  row(labelP1, tr("New Password"), passwordOne, "labelP1", "passwordOne", 280);
  labelWhyNoTextMatch = new QLabel(this);
  labelWhyNoTextMatch->setObjectName(QStringLiteral("labelWhyNoTextMatch"));
  labelWhyNoTextMatch->setTextFormat(Qt::PlainText);
  labelWhyNoTextMatch->setStyleSheet(QStringLiteral("color: #ff0000;"));
  layout->addWidget(labelWhyNoTextMatch);
  row(labelP2, tr("Confirm"), password2, "labelP2", "password2", 280);
  row(labelHint, tr("Password Hint"), hintText, "labelHint", "hintText", 150);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  pushButtonOK = new QPushButton(tr("OK"), this);
  pushButtonOK->setObjectName(QStringLiteral("pushButtonOK"));
  pushButtonOK->setMinimumWidth(73);
  // Without auto-default QDialog does not press a button by itself on Enter. Enter in a field
  // reaches the OK handler through keyPressed instead.
  pushButtonOK->setAutoDefault(false);
  pushButtonCancel = new QPushButton(tr("Cancel"), this);
  pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
  pushButtonCancel->setMinimumWidth(73);
  pushButtonCancel->setAutoDefault(false);
  buttons->addWidget(pushButtonOK);
  buttons->addWidget(pushButtonCancel);
  layout->addLayout(buttons);

  passwordOne->setEchoMode(QLineEdit::Password);
  password2->setEchoMode(QLineEdit::Password);
  hintText->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9 ]+")), this));
  // Only possible once the widgets exist, as hideAll uses them without a null test.
  hideAll();
  labelWhyNoTextMatch->hide();
  for (PasswordBox* box : {password2, passwordOne, hintText})
    connect(box, &PasswordBox::keyPressed, this, &PasswordPopUp::keyPressed);
  connect(pushButtonOK, &QPushButton::clicked, this, &PasswordPopUp::on_pushButtonOK_clicked);
  connect(pushButtonCancel, &QPushButton::clicked, this, &PasswordPopUp::on_pushButtonCancel_clicked);
  resize(366, 345);
}

// Call before setMode. Nothing here switches back to the form with a hint, so an instance stays in
// the mode it was given.
void PasswordPopUp::setTCGMode() {
  hintText->hide();
  labelHint->hide();
  minLength = 8;
  nvmeMode = false;
  tcgMode = true;
}

void PasswordPopUp::setNVMeMode() {
  hintText->hide();
  labelHint->hide();
  nvmeMode = true;
  minLength = 8;
}

// Also wipes the three entries, so each setMode call starts with empty fields and loses whatever
// was typed.
void PasswordPopUp::hideAll() {
  for (QWidget* w : std::initializer_list<QWidget*>{password2, passwordOne, pushButtonCancel, pushButtonOK,
                                                    labelMessage, labelP1, labelP2, hintText, labelHint,
                                                    labelWhyNoTextMatch, widgetLock, widgetUnlock})
    w->hide();
  hintText->clear();
  password2->clear();
  passwordOne->clear();
}

// Leaves Cancel hidden, which is how reject recognises a plain message. OK must be enabled again
// because an earlier entry form may have left it disabled. The icon may be null.
void PasswordPopUp::messageMode(const QString& text, QWidget* icon) {
  hideAll();
  labelMessage->setText(text);
  labelMessage->show();
  if (icon) icon->show();
  pushButtonOK->setEnabled(true);
  pushButtonOK->show();
  pushButtonOK->setFocus();
}

void PasswordPopUp::setMode(int mode) {
  currentMode = mode;
  switch (mode) {
    case 1:
    case 4: {
      hideAll();
      // Drives in either of these modes take no hint, so its row stays hidden for them.
      const bool variant = nvmeMode || tcgMode;
      labelMessage->setText(mode == 1 && variant ? tr("Enter your new password (8-32 Alphanumeric characters)")
                                                 : tr("Enter your new password (4-32 Alphanumeric characters)"));
      labelMessage->show();
      for (QWidget* w : std::initializer_list<QWidget*>{labelP1, passwordOne, labelP2, password2}) w->show();
      if (!variant) {
        labelHint->show();
        hintText->show();
      }
      // The fields have just been cleared without a key press, so check has not run; OK stays off
      // until it finds the entries valid.
      pushButtonOK->setEnabled(false);
      pushButtonOK->show();
      pushButtonCancel->show();
      passwordOne->setFocus();
      break;
    }
    case 2:
      messageMode(tr("          Password Incorrect          "), widgetLock);
      break;
    case 3:
      messageMode(tr("          Device Unlocked            "), widgetUnlock);
      break;
    case 7:
      messageMode(tr("Device Password Protected"), widgetUnlock);
      break;
    case 8:
      messageMode(tcgMode ? tr("<b>Failed to Set Password.</b>")
                          : tr("Your Portable SSD is not password protected. You should reconfigure your password."),
                  nullptr);
      break;
    case 9:
      messageMode(tr("Your Portable SSD file system is not accessible.\nOccasionally data may still be inaccessible "
                     "following unlock.\nIf this occurs, power cycle drive by removing from USB port and reinserting, "
                     "to try again."),
                  widgetUnlock);
      break;
    default:
      messageMode(QStringLiteral("Please close this Window"), nullptr);
      break;
  }
  // The fixed-size constraint keeps the window at the size its visible widgets ask for, so it
  // shrinks when a message replaces the entry form.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
}

// Sets the red note and the OK button from the current entries. With a minimum of 4 and no hint
// yet, "abc" twice gives "too short", "abcd" with "ab" gives no note because the confirmation may
// still be growing, and "abcd" with "abxy" gives "do not match". OK stays off in all three cases.
void PasswordPopUp::check() {
  const QString p1 = passwordOne->text();
  const QString p2 = password2->text();
  const QString h = hintText->text();
  bool ok = false;
  if (p1.isEmpty()) {
    labelWhyNoTextMatch->hide();
  } else if (p1.size() < minLength) {
    if (!p2.isEmpty()) {
      labelWhyNoTextMatch->setText(tr("Password too short"));
      labelWhyNoTextMatch->show();
    }
  } else if (p1 == p2) {
    labelWhyNoTextMatch->clear();
    labelWhyNoTextMatch->hide();
    ok = true;
  } else if (p1.size() > p2.size() && h.isEmpty()) {
    // The confirmation is still shorter and no hint has been started, so the user is taken to be
    // typing. Once the hint has text, the same difference is reported as a mismatch.
    labelWhyNoTextMatch->clear();
    labelWhyNoTextMatch->hide();
  } else {
    labelWhyNoTextMatch->setText(tr("Passwords do not match"));
    labelWhyNoTextMatch->show();
  }
  // With a hint in use, it must reach the same minimum length as the password, so matching
  // passwords alone do not enable OK.
  if (!nvmeMode && !tcgMode && h.size() < minLength) ok = false;
  pushButtonOK->setEnabled(ok);
}

// The order matters: illegal characters go first, so check measures the cleaned text, and check
// runs before Enter is handled, so the OK handler sees an up-to-date button.
void PasswordPopUp::keyPressed(QKeyEvent* event) {
  dropIllegalCharacters(passwordOne);
  dropIllegalCharacters(password2);
  check();
  if (event->key() == Qt::Key_Escape) {
    on_pushButtonCancel_clicked();
  } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    on_pushButtonOK_clicked();
  }
}

void PasswordPopUp::on_pushButtonOK_clicked() {
  // Enter calls this slot directly, past the button, so the button's own disabled state would not
  // stop it.
  if (!pushButtonOK->isEnabled() || !pushButtonOK->isVisible()) return;
  // Only the entry forms write to the outputs; confirming a message leaves the caller's strings as
  // they were.
  if (currentMode == 1 || currentMode == 4) {
    if (passwordOutput) *passwordOutput = passwordOne->text();
    if (hintOutput) *hintOutput = hintText->text();
    // The entries leave the dialog with the outputs.
    passwordOne->clear();
    password2->clear();
  }
  accept();
}

void PasswordPopUp::on_pushButtonCancel_clicked() {
  passwordOne->clear();
  password2->clear();
  // The base version is named in the next call because this class's reject leads back here while
  // Cancel is visible, and would recurse.
  emit cancelSet();
  QDialog::reject();
}

// Closing an entry form by other means, such as the window's close button, thus clears the fields
// and emits cancelSet just as Cancel does.
void PasswordPopUp::reject() {
  if (pushButtonCancel->isVisible())
    on_pushButtonCancel_clicked();
  else
    QDialog::reject();
}

}  // namespace qel::trestan
