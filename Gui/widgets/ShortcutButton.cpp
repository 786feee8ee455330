#include "widgets/ShortcutButton.h"

#include <QHelpEvent>
#include <QToolTip>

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

QString ShortcutButton::shownToolTip() const {
  const QString own = toolTip();
  if (m_key.isEmpty()) return own;
  const QString key = m_key.toString(QKeySequence::NativeText);
  return own.isEmpty() ? key : own + QStringLiteral(" (") + key + QLatin1Char(')');
}

bool ShortcutButton::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip || m_key.isEmpty()) return QPushButton::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  QToolTip::showText(help->globalPos(), shownToolTip(), this, rect(), toolTipDuration());
  return true;
}

}  // namespace qel::trestan
