/*
 * Shows the output of one password operation as it runs. A start method sets the text and calls
 * beginOperation, which resets the count and locks Close; output pieces then go through insert
 * into the text area, and an outcome method goes through end, which unlocks Close and may close
 * the window. The bar knows nothing of the real progress: it counts output pieces against a preset
 * number. The start call has to come before the first piece, or the count and text of the previous
 * operation carry on.
 */
#include "security/PasswordStringFeedPopUp.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

#include "security/SecurityStyle.h"
#include "security/SedutilFailureText.h"

namespace qel::trestan {

PasswordStringFeedPopUp::PasswordStringFeedPopUp(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("qel__trestan__PasswordStringFeedPopUp"));
  setWindowTitle(tr("Configuring Password Protection"));
  setStyleSheet(securityDialogStyle() +
                QStringLiteral("QTextBrowser#textBrowserStream { background-color: black; font-weight: bold; }"
                               "QProgressBar { border: none; background-color: white; }"
                               "QProgressBar::chunk { background-color: rgb(26, 188, 239); }"));
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(10);
  labelInformation = new QLabel(this);
  labelInformation->setObjectName(QStringLiteral("labelInformation"));
  labelInformation->setAlignment(Qt::AlignCenter);
  labelInformation->setWordWrap(true);
  layout->addWidget(labelInformation);
  labelNote = new QLabel(this);
  labelNote->setObjectName(QStringLiteral("labelNote"));
  labelNote->setAlignment(Qt::AlignCenter);
  labelNote->setWordWrap(true);
  // Plain text, so that angle brackets in a note appear as typed and are not read as markup.
  labelNote->setTextFormat(Qt::PlainText);
  labelNote->hide();
  layout->addWidget(labelNote);
  labelWarning = new QLabel(this);
  labelWarning->setObjectName(QStringLiteral("labelWarning"));
  labelWarning->setAlignment(Qt::AlignCenter);
  labelWarning->setWordWrap(true);
  labelWarning->setText(QStringLiteral("<b>") +
                        tr("WARNING! DO NOT REMOVE YOUR DEVICE DURING THIS PROCESS AS IT MAY PERMANENTLY DISABLE "
                           "THE DEVICE!") +
                        QStringLiteral("</b>"));
  layout->addWidget(labelWarning);
  progressBar = new QProgressBar(this);
  progressBar->setObjectName(QStringLiteral("progressBar"));
  progressBar->setFixedHeight(3);
  progressBar->setTextVisible(false);
  layout->addWidget(progressBar);
  textBrowserStream = new QTextBrowser(this);
  textBrowserStream->setObjectName(QStringLiteral("textBrowserStream"));
  textBrowserStream->setAccessibleName(tr("Progress"));
  textBrowserStream->setFixedSize(350, 150);
  textBrowserStream->setLineWrapMode(QTextEdit::NoWrap);
  textBrowserStream->setPlaceholderText(QString(64, QLatin1Char('A')).left(64));
  layout->addWidget(textBrowserStream, 0, Qt::AlignHCenter);
  labelStatus = new QLabel(this);
  labelStatus->setObjectName(QStringLiteral("labelStatus"));
  labelStatus->setWordWrap(true);
  layout->addWidget(labelStatus);
  auto* row = new QHBoxLayout;
  row->addStretch();
  pushButtonClose = new QPushButton(tr("Close"), this);
  pushButtonClose->setObjectName(QStringLiteral("pushButtonClose"));
  row->addWidget(pushButtonClose);
  row->addStretch();
  layout->addLayout(row);
  connect(pushButtonClose, &QPushButton::released, this, &QDialog::close);
  // Holds the window at its layout's size hint, so it grows and shrinks as the note, the warning
  // and the status change.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  setMinimumWidth(400);
  progressBar->setMaximum(120);
  progressBar->setValue(0);
  adjustSize();
}

// steps is the number of output pieces the bar is scaled to, not a limit on them. The note is left
// alone, so one set earlier stays until setNote is called again.
void PasswordStringFeedPopUp::beginOperation(int steps) {
  lineCount = 0;
  labelWarning->show();
  labelStatus->clear();
  progressBar->setValue(1);
  progressBar->setMaximum(steps);
  textBrowserStream->clear();
  textBrowserStream->setStyleSheet(QStringLiteral("color: grey;"));
  pushButtonClose->setEnabled(false);
}

void PasswordStringFeedPopUp::startSetPassword() {
  labelInformation->setText(
      tr("Drive Steward will now configure Password Protection on this device. The process may take up to 1 minute."));
  beginOperation(30);
}

void PasswordStringFeedPopUp::startRemovePassword() {
  labelInformation->setText(tr("Drive Steward will now attempt to remove password from your device."));
  beginOperation(10);
}

void PasswordStringFeedPopUp::startUnlock() {
  labelInformation->setText(tr("Drive Steward will now attempt to unlock your device."));
  beginOperation(10);
}

void PasswordStringFeedPopUp::setNote(const QString& text) {
  labelNote->setText(text);
  labelNote->setVisible(!text.isEmpty());
}

// Writes through a cursor moved to the end, so a place the user clicked or selected does not
// decide where output lands. insertText adds no line break, which keeps a line that arrives in
// several pieces in one line.
void PasswordStringFeedPopUp::insert(const QString& text) {
  QTextCursor cursor = textBrowserStream->textCursor();
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(text);
  cursor.movePosition(QTextCursor::End);
  textBrowserStream->setTextCursor(cursor);
  textBrowserStream->ensureCursorVisible();
}

// The bar takes the count before it is raised: with 10 steps, pieces 1 to 11 set it to 0 to 10,
// and later pieces leave it full.
void PasswordStringFeedPopUp::appendText(const QString& text) {
  insert(text);
  if (lineCount <= progressBar->maximum()) progressBar->setValue(lineCount);
  ++lineCount;
}

// Error output does not move the bar or the count.
void PasswordStringFeedPopUp::appendErrorText(const QString& text) {
  insert(text);
  // sedutil-cli names the drive's refusal only by its number: say what it means.
  const QString reasons = SedutilFailureText::reasons(text);
  if (!reasons.isEmpty()) insert(reasons + QLatin1Char('\n'));
}

// value has to equal the steps given at the start (30 for a set, 10 for the others): QProgressBar
// ignores a value above its maximum, and a lower one would leave the bar short of full.
void PasswordStringFeedPopUp::end(const QString& status, int value, bool close) {
  labelWarning->hide();
  labelStatus->setText(status);
  progressBar->setValue(value);
  pushButtonClose->setEnabled(true);
  // The parameter hides the method of the same name, hence the qualified call.
  if (close) QDialog::close();
}

void PasswordStringFeedPopUp::setPasswordFailed() {
  end(tr("Failed to configure Password Protection. Please contact VEDRIX Customer Support."), 30, false);
}
void PasswordStringFeedPopUp::setPasswordSucceeded() {
  end(tr("Device Password Protection setup successfully."), 30, true);
}
// Leaves the window open; the refresh of TCGPasswordProtectionPane dismisses it when the drive
// reports no password.
void PasswordStringFeedPopUp::removePasswordFailed() {
  end(tr("Failed to remove password. Checking status of drive....\nWindow will close if password has been removed"), 10,
      false);
}
void PasswordStringFeedPopUp::removePasswordSucceeded() { end(tr("Password Protection removed from device."), 10, true); }
void PasswordStringFeedPopUp::unlockFailed() { end(tr("Device unlock failed."), 10, false); }
void PasswordStringFeedPopUp::unlockSucceeded() { end(tr("Device unlocked."), 10, true); }

}  // namespace qel::trestan
