/*
 * Swallows the copy, cut and paste keys and the context menu; other keys go to QLineEdit first, so
 * keyPressed listeners see the updated text.
 */
#include "widgets/PasswordBox.h"

#include <QKeyEvent>

namespace qel::trestan {

PasswordBox::PasswordBox(QWidget* parent) : QLineEdit(parent) {}

void PasswordBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut) ||
      event->matches(QKeySequence::Paste)) {
    event->ignore();
    return;
  }
  QLineEdit::keyPressEvent(event);
  emit keyPressed(event);
}

void PasswordBox::contextMenuEvent(QContextMenuEvent*) {}

}  // namespace qel::trestan
