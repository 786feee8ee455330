/*
 * Turns a mouse press or an activation key into clicked(), and ties the focus policy to the
 * enabled state.
 */
#include "widgets/ClickableLabel.h"

#include <QKeyEvent>

namespace qel::trestan {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) { setFocusPolicy(Qt::StrongFocus); }

void ClickableLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) setFocusPolicy(isEnabled() ? Qt::StrongFocus : Qt::NoFocus);
  QLabel::changeEvent(event);
}

void ClickableLabel::mousePressEvent(QMouseEvent*) { emit clicked(); }

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // A held key sends repeated presses: only the first emits, yet the repeats are accepted too
      // and go no further.
      if (!event->isAutoRepeat()) emit clicked();
      event->accept();
      return;
    default:
      QLabel::keyPressEvent(event);
  }
}

}  // namespace qel::trestan
