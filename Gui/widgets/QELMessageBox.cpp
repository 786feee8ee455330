/*
 * Builds message boxes in one style and runs them. Both constructors finish in applyStyle, which
 * sets the words before it measures them and then gives the buttons a common width. The static
 * functions differ only in the icon they pass to run, which blocks until the box is closed.
 * showEvent makes sure the keyboard focus ends up inside the box.
 */
#include "widgets/QELMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QFontMetrics>
#include <algorithm>

#include "widgets/GuiConstants.h"

namespace qel::trestan {

QELMessageBox::QELMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
                             QWidget* parent, Qt::WindowFlags flags)
    : QMessageBox(icon, title, text, buttons, parent, flags) {
  applyStyle(tr("Yes"), tr("No"), tr("Cancel"), tr("OK"));
}

QELMessageBox::QELMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
                             const QString& yesText, const QString& noText, const QString& cancelText,
                             const QString& okText, QWidget* parent, Qt::WindowFlags flags)
    : QMessageBox(icon, title, text, buttons, parent, flags) {
  applyStyle(yesText, noText, cancelText, okText);
}

// Works on the buttons present when the constructor calls it; one added later gets neither the
// common width nor the button style.
void QELMessageBox::applyStyle(const QString& yesText, const QString& noText, const QString& cancelText,
                               const QString& okText) {
  setStyleSheet(messageBoxStyle);
  const QList<QAbstractButton*> list = buttons();
  const std::pair<StandardButton, const QString*> words[] = {
      {Yes, &yesText}, {No, &noText}, {Cancel, &cancelText}, {Ok, &okText}};
  for (const auto& [which, label] : words) {
    // button() returns null for a standard button the box was not given, so unused words are
    // skipped. Buttons outside these four keep Qt's own text.
    if (QAbstractButton* b = button(which)) b->setText(*label);
  }

  int width = kMinimumButtonWidth;
  for (QAbstractButton* b : list) {
    QFont font = b->font();
    font.setPixelSize(12);
    b->setFont(font);
    // Measured in the 12-pixel font that the style sheet also sets. A widest label of 100 pixels
    // gives 108 for each button; one of 15 would give 23, so the minimum of 72 holds.
    width = std::max(width, QFontMetrics(font).boundingRect(b->text()).width() + 8);
  }
  const QString style = QStringLiteral(
                            "QAbstractButton { background: rgb(26, 188, 239); border-width: 2px; border-radius: 2px; "
                            "color: black;  font-size: 12px; padding: 6px; width: ") +
                        QString::number(width) + QStringLiteral("px; } ");
  for (QAbstractButton* b : list) {
    b->setStyleSheet(style);
    // An empty icon removes the one the platform's style may put on standard buttons.
    b->setIcon(QIcon());
  }
}

void QELMessageBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);
  // A box opened by the key of a button that takes no focus (Alt+U) came up with the keyboard
  // focus left in the window below it: keys and screen readers stayed there. Once shown, the
  // box takes it, on its default button as Qt would.
  QTimer::singleShot(0, this, [this] {
    // The timer fires from the event loop, by which time the box may have been closed or have
    // taken the focus itself; in both cases nothing is left to do. With no focus widget at all,
    // the test is false and the box goes on to take the focus.
    if (!isVisible() || isAncestorOf(QApplication::focusWidget())) return;
    activateWindow();
    QWidget* target = defaultButton();
    // Without a default button the first in the list gets the focus.
    if (!target && !buttons().isEmpty()) target = buttons().constFirst();
    if (target) target->setFocus(Qt::ActiveWindowFocusReason);
  });
}

// The box lives on the stack, and exec() keeps it alive in a nested event loop until the user
// answers.
int QELMessageBox::run(Icon icon, QWidget* parent, const QString& title, const QString& text,
                       StandardButtons buttons, StandardButton defaultButton) {
  QELMessageBox box(icon, title, text, buttons, parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  // NoButton, the default of the public functions, names no button, so none is chosen here.
  box.setDefaultButton(defaultButton);
  return box.exec();
}

int QELMessageBox::information(QWidget* parent, const QString& title, const QString& text,
                               StandardButtons buttons, StandardButton defaultButton) {
  return run(Information, parent, title, text, buttons, defaultButton);
}

int QELMessageBox::warning(QWidget* parent, const QString& title, const QString& text, StandardButtons buttons,
                           StandardButton defaultButton) {
  return run(Warning, parent, title, text, buttons, defaultButton);
}

int QELMessageBox::critical(QWidget* parent, const QString& title, const QString& text, StandardButtons buttons,
                            StandardButton defaultButton) {
  return run(Critical, parent, title, text, buttons, defaultButton);
}

int QELMessageBox::question(QWidget* parent, const QString& title, const QString& text,
                            StandardButtons buttons, StandardButton defaultButton) {
  return run(Question, parent, title, text, buttons, defaultButton);
}

}  // namespace qel::trestan
