/*
 * Asks for a drive's PSID in a modal dialog and passes it on by signal, without reverting anything
 * itself. The caller prepares it with setRevertMode and setPsidTexts and opens it; confirm checks
 * the entry, locks it and emits it. The dialog then waits for the outcome: showRemoved closes it,
 * showFailure unlocks it for another try and resetAfterError ends it as a cancellation.
 * showRemoved, resetAfterError and reject all wipe the entry before closing.
 */
#include "erase/PsidRevertPopUp.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "widgets/PasswordBox.h"

namespace qel::trestan {

namespace {
// Caps the entry field, so a longer paste is cut to 32 characters. The instructions in
// setPsidTexts state the same number and must change with it.
constexpr int kPsidLength = 32;
}

PsidRevertPopUp::PsidRevertPopUp(QWidget* parent)
    : QDialog(parent),
      instructions(new QLabel(this)),
      hint(new QLabel(this)),
      psid(new PasswordBox(this)),
      message(new QLabel(this)),
      action(new QPushButton(this)),
      cancel(new QPushButton(tr("Cancel"), this)) {
  setObjectName(QStringLiteral("psidPopUp"));
  setModal(true);
  setMinimumWidth(420);
  setStyleSheet(QStringLiteral(
      "QDialog { background: white; } QLabel { color: black; font-size: 8pt; }"
      "QPushButton { background: rgb(26, 188, 239); border-width: 2px; border-radius: 2px; color: black; "
      "font-size: 12px; padding: 6px; }"
      "QPushButton:pressed { background: rgb(18, 159, 220); }"
      "QPushButton:disabled { background: rgb(140, 140, 140); color: white; }"));
  instructions->setObjectName(QStringLiteral("instructions"));
  instructions->setWordWrap(true);
  instructions->setTextFormat(Qt::RichText);
  hint->setObjectName(QStringLiteral("hint"));
  hint->setWordWrap(true);
  psid->setObjectName(QStringLiteral("psidEntry"));
  // The line above the field names it, for a screen reader too.
  hint->setBuddy(psid);
  psid->setEchoMode(QLineEdit::Password);
  psid->setMaxLength(kPsidLength);
  message->setObjectName(QStringLiteral("message"));
  message->setWordWrap(true);
  message->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);"));
  message->hide();
  action->setObjectName(QStringLiteral("actionButton"));
  action->setText(tr("OK"));
  action->setDefault(true);
  cancel->setObjectName(QStringLiteral("cancelButton"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(action);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(instructions);
  layout->addWidget(hint);
  layout->addWidget(psid);
  layout->addWidget(message);
  layout->addLayout(buttons);

  connect(action, &QPushButton::clicked, this, &PsidRevertPopUp::confirm);
  connect(cancel, &QPushButton::clicked, this, &PsidRevertPopUp::reject);
}

PsidRevertPopUp::~PsidRevertPopUp() = default;

// Undoes what confirm or an earlier attempt left behind, so the same dialog object can be opened
// again.
void PsidRevertPopUp::setRevertMode() {
  action->setText(tr("Revert Device"));
  psid->clear();
  psid->setEnabled(true);
  action->setEnabled(true);
  message->hide();
}

void PsidRevertPopUp::setPsidTexts() {
  instructions->setText(
      tr("Please enter the PSID to remove password protection from this device and reset it. The PSID is 32 "
         "characters.<p><p>"));
  hint->setText(tr("PSID (letters and digits, as printed on the drive's label):"));
}

void PsidRevertPopUp::confirm() {
  const QString text = psid->text();
  static const QRegularExpression lettersAndDigits(QStringLiteral("^[A-Za-z0-9]+$"));
  // The pattern needs at least one character, so an empty entry is refused here just like one with
  // a space or a dash.
  if (!lettersAndDigits.match(text).hasMatch()) {
    message->setText(tr("The PSID is made of letters and digits only."));
    message->show();
    return;
  }
  message->hide();
  // Locked before the emit: a slot called directly may run showFailure inside it, and locking
  // afterwards would undo that unlock.
  psid->setEnabled(false);
  action->setEnabled(false);
  emit RevertMasterPassword(text);
}

void PsidRevertPopUp::showRemoved() {
  psid->clear();
  message->hide();
  accept();
}

// The refused text stays in the field so a typing slip can be corrected. The field is enabled
// before setFocus because a disabled widget takes no focus.
void PsidRevertPopUp::showFailure() {
  message->setText(
      tr("Revert Device did not complete successfully. Please check the PSID and try Revert Device again."));
  message->show();
  psid->setEnabled(true);
  action->setEnabled(true);
  psid->setFocus();
}

void PsidRevertPopUp::resetAfterError() {
  psid->clear();
  emit cancelRemovePassword();
  QDialog::reject();
}

// Qt also calls this for the Escape key and for closing the window, so those wipe the entry and
// report the cancellation just as the Cancel button does.
void PsidRevertPopUp::reject() {
  psid->clear();
  emit cancelRemovePassword();
  QDialog::reject();
}

}  // namespace qel::trestan
