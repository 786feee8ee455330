/*
 * Makes a checkable push button appear to assistive technology as a page tab and keeps a single
 * Tab stop in its row. The constructor installs a factory through which Qt obtains the accessible
 * interface, and that interface reads its name, state and action from the live button. Each toggle
 * is announced as a state change, and a button that becomes checked first takes the Tab stop from
 * its neighbours.
 */
#include "widgets/PageTabButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QKeySequence>

namespace qel::trestan {

namespace {

class PageTabAccessible : public QAccessibleWidget {
 public:
  explicit PageTabAccessible(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::PageTab) {}

  QString text(QAccessible::Text kind) const override {
    // An accessible name set on the widget wins; the button's text is only the fallback.
    if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
    QString name = widget()->accessibleName();
    if (name.isEmpty()) {
      name = button()->text();
      // A double ampersand stands for a literal one, so it is parked as \x01 while the shortcut
      // markers are removed: "R&&D &Info" becomes "R&D Info".
      name.replace(QLatin1String("&&"), QLatin1String("\x01"));
      name.remove(QLatin1Char('&'));
      name.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    }
    return name;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.selectable = true;
    state.selected = button()->isChecked();
    return state;
  }

  QStringList actionNames() const override {
    QStringList names;
    if (widget()->isEnabled()) names << pressAction();
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == pressAction()) {
      // click() runs the same path as a mouse click, so clicked is emitted as well; setChecked
      // alone would emit only toggled.
      if (widget()->isEnabled()) button()->click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

  QStringList keyBindingsForAction(const QString& action) const override {
    if (action == pressAction() && !button()->shortcut().isEmpty()) return {button()->shortcut().toString()};
    return QAccessibleWidget::keyBindingsForAction(action);
  }

 private:
  QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* pageTabFactory(const QString& className, QObject* object) {
  // Returning null leaves objects of other classes to the other factories and to Qt's own
  // interfaces.
  if (className != QLatin1String(PageTabButton::staticMetaObject.className())) return nullptr;
  auto* button = qobject_cast<PageTabButton*>(object);
  return button ? new PageTabAccessible(button) : nullptr;
}

}  // namespace

PageTabButton::PageTabButton(QWidget* parent) : QPushButton(parent) {
  // Before any interface of this button is made: the factory is asked once per object.
  static const bool installed = [] {
    QAccessible::installFactory(&pageTabFactory);
    return true;
  }();
  (void)installed;
  setCheckable(true);
  // A screen reader hears that another page tab is now the selected one.
  connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
    if (checked) takeTabStop();
    QAccessible::State changed;
    // The event carries which states changed, not their new values, so checking and unchecking
    // send the same two flags.
    changed.selected = true;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
  });
}

void PageTabButton::takeTabStop() {
  QList<QAbstractButton*> row;
  // A button group takes precedence over auto-exclusive siblings. With neither, the row stays
  // empty and only this button's own policy changes.
  if (group()) {
    row = group()->buttons();
  } else if (autoExclusive() && parentWidget()) {
    for (QAbstractButton* sibling : parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
      if (sibling->autoExclusive()) row.append(sibling);
  }
  for (QAbstractButton* button : row) {
    if (button == this || !button->isCheckable() || button->focusPolicy() == Qt::NoFocus) continue;
    // Only the Tab bit is cleared: StrongFocus (11) becomes 10, so a click can still focus the
    // button.
    button->setFocusPolicy(static_cast<Qt::FocusPolicy>(button->focusPolicy() & ~Qt::TabFocus));
  }
  if (focusPolicy() != Qt::NoFocus) setFocusPolicy(static_cast<Qt::FocusPolicy>(focusPolicy() | Qt::TabFocus));
}

}  // namespace qel::trestan
