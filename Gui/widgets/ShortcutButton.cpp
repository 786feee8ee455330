#include "widgets/ShortcutButton.h"

namespace qel::trestan {

ShortcutButton::ShortcutButton(QWidget* parent) : QPushButton(parent) { QPushButton::setFocusPolicy(Qt::NoFocus); }

ShortcutButton::ShortcutButton(const QString& text, QWidget* parent) : ShortcutButton(parent) { setText(text); }

void ShortcutButton::setShortcut(const QKeySequence& key) {
  m_key = key;
  QAbstractButton::setShortcut(key);
}

void ShortcutButton::setText(const QString& text) {
  QAbstractButton::setText(text);
  if (QAbstractButton::shortcut() != m_key) QAbstractButton::setShortcut(m_key);
}

}  // namespace qel::trestan
