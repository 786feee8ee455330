#pragma once
// What the keyboard walks of the main window and of its dialogs share: how a control is
// named and described in a failure, what a screen reader reads as its name, which widgets a
// keyboard user can reach.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QFocusFrame>
#include <QWidget>
#include <string>

namespace testing_support {

inline std::string describe(const QWidget* w) {
  std::string out = w->metaObject()->className();
  out += " '" + w->objectName().toStdString() + "'";
  for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
    if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) {
      out += " in " + p->objectName().toStdString();
      break;
    }
  return out;
}

inline QString accessibleName(QWidget* w) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
  return face ? face->text(QAccessible::Name).trimmed() : QString();
}

// Inner parts of a compound control (a combo box's line edit, a scroll area's bars) are not
// controls of their own.
inline bool isInnerPart(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
    if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p)) return true;
  return w->focusProxy() != nullptr;
}

// A control a keyboard user can see and use: shown, enabled, with room on the screen.
inline bool isUsable(QWidget* w, QWidget* window) {
  return w->window() == window && w->isVisible() && w->isEnabled() && !w->visibleRegion().isEmpty() &&
         !isInnerPart(w) && !qobject_cast<QFocusFrame*>(w);
}

// What a screen reader finds inside a button besides the button: parts it reads out with no
// name (a drawing laid over the button was read as an unnamed panel).
inline std::string unnamedPartsOf(QAbstractButton* button) {
  std::string parts;
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
  for (int i = 0; face && i < face->childCount(); ++i) {
    QAccessibleInterface* part = face->child(i);
    if (part && !part->state().invisible && part->text(QAccessible::Name).trimmed().isEmpty())
      parts += " role " + std::to_string(static_cast<int>(part->role()));
  }
  return parts;
}

}  // namespace testing_support
