/*
 * Runs the password dialog: it lays out the widgets for a mode, checks the entries as they change
 * and hands over the result. setMode reads the variant flags, so the prompt and the hint row
 * follow a variant chosen before it. Key presses and text changes both end in checkEntries, which
 * alone decides whether OK is enabled while a password is being entered. The OK slot relies on
 * that state before it writes to the caller's strings and accepts.
 */
#include "widgets/PasswordPopUp.h"

#include <QKeyEvent>
#include <QLayout>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpacerItem>
#include <QTextDocumentFragment>

#include "ui_PasswordPopUp.h"

namespace qel::trestan {

namespace {
constexpr int kDefaultMinLength = 4;
// The "8-32" in newPasswordPrompt repeats this number as text, so the two have to change together.
constexpr int kStrongMinLength = 8;
}  // namespace

// The star also admits the empty string, so a field can be cleared; the minimum length is left to
// checkEntries.
const char* PasswordPopUp::passwordPattern() { return "[A-Za-z0-9]*"; }
const char* PasswordPopUp::hintPattern() { return "[A-Za-z0-9 ]*"; }

PasswordPopUp::PasswordPopUp(QWidget* parent) : QDialog(parent), ui(new Ui_PasswordPopUp) {
  ui->setupUi(this);
  hideAll();
  ui->labelWhyNoTextMatch->hide();
  ui->passwordOne->setFocus();
  ui->passwordOne->setEchoMode(QLineEdit::Password);
  ui->password2->setEchoMode(QLineEdit::Password);
  // Validators filter every way text arrives (typing, a drop, an input method), so a
  // refused character is never taken and never removes another one.
  const QRegularExpression passwordRule(QString::fromLatin1(passwordPattern()));
  ui->passwordOne->setValidator(new QRegularExpressionValidator(passwordRule, this));
  ui->password2->setValidator(new QRegularExpressionValidator(passwordRule, this));
  ui->hintText->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(hintPattern())), this));
  ui->hintText->show();
  for (PasswordBox* box : {ui->password2, ui->passwordOne, ui->hintText}) {
    // Both signals are needed: a drop or an input method changes the text without a key press,
    // while Return and Escape change no text.
    connect(box, &PasswordBox::keyPressed, this, &PasswordPopUp::keyPressed);
    connect(box, &QLineEdit::textChanged, this, &PasswordPopUp::checkEntries);
  }
  // A screen reader names each field by its label; the labels are rich text.
  for (QLabel* label : {ui->labelP1, ui->labelP2, ui->labelHint})
    label->buddy()->setAccessibleName(QTextDocumentFragment::fromHtml(label->text()).toPlainText().trimmed());
  // The rows' spacers at the size the form gives them, for fitRowsToShownWidgets.
  for (int i = 0; i < layout()->count(); ++i) {
    // Only nested layouts count as rows; widgets and spacers placed directly in the outer layout
    // give null here and are passed over.
    QLayout* row = layout()->itemAt(i)->layout();
    if (!row) continue;
    for (int j = 0; j < row->count(); ++j)
      if (QSpacerItem* spacer = row->itemAt(j)->spacerItem())
        spacedRows.push_back({row, spacer, spacer->sizeHint(), spacer->sizePolicy()});
  }
}

// This frees only the structure of pointers; the widgets are children of the dialog and are
// deleted with it.
PasswordPopUp::~PasswordPopUp() { delete ui; }

void PasswordPopUp::setTCGMode() {
  ui->hintText->hide();
  ui->labelHint->hide();
  m_minLength = kStrongMinLength;
  m_nvmeMode = false;
  m_tcgMode = true;
  fitRowsToShownWidgets();
}

void PasswordPopUp::setNVMeMode() {
  ui->hintText->hide();
  ui->labelHint->hide();
  ui->hintText->setText(tr("nvmehint"));
  m_nvmeMode = true;
  m_minLength = kStrongMinLength;
  fitRowsToShownWidgets();
}

// Works from the sizes saved in the constructor, not the spacers' current ones, so a row collapsed
// to height 0 in one mode regains its full height in the next. The isEmpty test looks at whether
// widgets are explicitly hidden, so it also works before the dialog is on screen.
void PasswordPopUp::fitRowsToShownWidgets() {
  for (const SpacedRow& r : spacedRows) {
    bool shown = false;
    for (int i = 0; i < r.row->count(); ++i)
      if (!r.row->itemAt(i)->spacerItem() && !r.row->itemAt(i)->isEmpty()) shown = true;
    r.spacer->changeSize(r.size.width(), shown ? r.size.height() : 0, r.policy.horizontalPolicy(),
                         r.policy.verticalPolicy());
    // A layout caches its size hints; without this the spacer's new size would not be noticed.
    r.row->invalidate();
  }
}

// Clearing a filled field emits textChanged and so runs checkEntries. passwordOne goes last, and
// its empty text leaves the reason hidden and OK disabled. A mode therefore has to set up its
// widgets after this call, and no password typed earlier stays in the fields.
void PasswordPopUp::hideAll() {
  for (QWidget* w : std::initializer_list<QWidget*>{
           ui->password2, ui->passwordOne, ui->pushButtonCancel, ui->pushButtonOK, ui->labelMessage, ui->labelP1,
           ui->labelP2, ui->hintText, ui->labelHint, ui->labelWhyNoTextMatch, ui->widgetLock, ui->widgetUnlock})
    w->hide();
  ui->hintText->clear();
  ui->password2->clear();
  ui->passwordOne->clear();
}

QString PasswordPopUp::newPasswordPrompt() const {
  if (m_nvmeMode || m_tcgMode) return tr("Enter your new password (8-32 Alphanumeric characters)");
  return tr("Enter your new password (4-32 Alphanumeric characters)");
}

// Expects setMode to have hidden everything and shown labelMessage again. OK is enabled explicitly
// because a password mode, or the clearing of its fields, may have left it disabled. A null icon
// shows no padlock.
void PasswordPopUp::showMessageOnly(const QString& text, QWidget* icon) {
  ui->labelMessage->setText(text);
  if (icon) icon->show();
  ui->pushButtonOK->show();
  ui->pushButtonOK->setEnabled(true);
  ui->pushButtonOK->setFocus();
}

void PasswordPopUp::setMode(int mode) {
  m_mode = mode;
  hideAll();
  ui->labelMessage->show();
  switch (mode) {
    case kNewPassword:
    case kNewPasswordWithHint: {
      // Both modes name the length the variant asks for.
      ui->labelMessage->setText(newPasswordPrompt());
      ui->passwordOne->show();
      ui->password2->show();
      ui->labelP1->show();
      ui->labelP2->show();
      // With neither variant flag set, the hint row appears in both password modes; for TCG and
      // NVMe only kNewPasswordWithHint shows it.
      if (mode == kNewPasswordWithHint || (!m_nvmeMode && !m_tcgMode)) {
        ui->hintText->show();
        ui->labelHint->show();
      }
      ui->pushButtonOK->show();
      // The fields are empty at this point; checkEntries enables OK once the entries qualify.
      ui->pushButtonOK->setEnabled(false);
      ui->pushButtonCancel->show();
      ui->passwordOne->setFocus();
      break;
    }
    case kPasswordIncorrect:
      showMessageOnly(tr("          Password Incorrect          "), ui->widgetLock);
      break;
    case kDeviceUnlocked:
      showMessageOnly(tr("          Device Unlocked            "), ui->widgetUnlock);
      break;
    case kPasswordProtected:
      // The drive is protected now: the closed padlock says so.
      showMessageOnly(tr("Device Password Protected"), ui->widgetLock);
      break;
    case kSetFailed:
      showMessageOnly(m_tcgMode ? tr("<b>Failed to Set Password.</b>")
                                : tr("Your Portable SSD is not password protected. You should reconfigure your "
                                     "password."),
                      nullptr);
      break;
    case kFileSystemInaccessible:
      showMessageOnly(tr("Your Portable SSD file system is not accessible.\nOccasionally data may still be "
                         "inaccessible following unlock.\nIf this occurs, power cycle drive by removing from USB "
                         "port and reinserting, to try again."),
                      ui->widgetUnlock);
      break;
    // Numbers outside the enum, such as 5 or 6, still give a dialog that OK can close.
    default:
      showMessageOnly(QStringLiteral("Please close this Window"), nullptr);
      break;
  }
  // This has to come after the mode has shown its widgets and before adjustSize, which measures
  // the rows as they are then.
  fitRowsToShownWidgets();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
}

// Restores the position after the resize, so the dialog does not shift under the user when the
// reason appears or goes.
void PasswordPopUp::resizeInPlace() {
  const QPoint at = pos();
  adjustSize();
  move(at);
}

// Gives a reason only when it helps. With a minimum of 8, "abcd" is called too short only once the
// confirmation has text. "abcd1234" against "abcd" gives no message while the hint is empty, but
// against "abcd1235" it is a mismatch. Once the hint has text, a shorter confirmation counts as a
// mismatch too. With neither variant flag set and a minimum of 4, matching passwords with the hint
// "dog" still leave OK disabled; "my dog" enables it.
void PasswordPopUp::checkEntries() {
  const QString p1 = ui->passwordOne->text();
  const QString p2 = ui->password2->text();
  const QString h = ui->hintText->text();
  const QRegularExpression refused(QStringLiteral("[^A-Za-z0-9]"));
  // Text set past the validators is never taken as a password.
  const bool wellFormed = !p1.contains(refused) && !p2.contains(refused);
  bool okEnabled = false;
  if (p1.isEmpty()) {
    ui->labelWhyNoTextMatch->hide();
  } else if (p1.length() < m_minLength) {
    if (!p2.isEmpty()) {
      ui->labelWhyNoTextMatch->setText(tr("Password too short"));
      ui->labelWhyNoTextMatch->show();
    }
  } else if (p1 == p2) {
    ui->labelWhyNoTextMatch->clear();
    ui->labelWhyNoTextMatch->hide();
    resizeInPlace();
    okEnabled = wellFormed;
  } else if (p1.length() > p2.length() && h.isEmpty()) {
    // The confirmation is still being typed.
    ui->labelWhyNoTextMatch->clear();
    ui->labelWhyNoTextMatch->hide();
  } else {
    ui->labelWhyNoTextMatch->setText(tr("Passwords do not match"));
    ui->labelWhyNoTextMatch->show();
    resizeInPlace();
  }
  // ATA security keeps a hint of at least the password's minimum length.
  if (!m_nvmeMode && !m_tcgMode && h.length() < m_minLength) okEnabled = false;
  ui->pushButtonOK->setEnabled(okEnabled);
}

// Runs after the field has processed the key, so the check sees the new text. A null event only
// repeats the check.
void PasswordPopUp::keyPressed(QKeyEvent* event) {
  checkEntries();
  if (!event) return;
  if (event->key() == Qt::Key_Escape) {
    // Accepting the key keeps it from travelling on to the dialog, whose own handling of Escape or
    // Return could act a second time.
    event->accept();
    emit cancelSet();
    reject();
  } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    on_pushButtonOK_clicked();
  }
}

void PasswordPopUp::on_pushButtonOK_clicked() {
  // Return in a field calls this slot directly, without going through the button, so a disabled OK
  // has to be honoured here.
  if (!ui->pushButtonOK->isEnabled()) return;
  if (m_mode == kNewPassword || m_mode == kNewPasswordWithHint) {
    // The output strings belong to the caller and must outlive the dialog's run. A null output is
    // skipped, and the message modes leave both untouched.
    if (passwordOutput) *passwordOutput = ui->passwordOne->text();
    if (hintOutput) *hintOutput = ui->hintText->text();
  }
  accept();
}

void PasswordPopUp::on_pushButtonCancel_clicked() {
  // Emitted before reject(), so directly connected listeners run before exec() returns; the output
  // strings are not written.
  emit cancelSet();
  reject();
}

}  // namespace qel::trestan
