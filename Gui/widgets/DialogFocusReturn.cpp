#include "widgets/DialogFocusReturn.h"

#include <QApplication>
#include <QDialog>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>

namespace qel::trestan {
namespace {

bool isModalDialog(const QObject* object) {
  const auto* dialog = qobject_cast<const QDialog*>(object);
  return dialog && dialog->isWindow() && dialog->isModal();
}

bool anotherModalDialogShown(const QWidget* closing) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top != closing && top->isVisible() && isModalDialog(top)) return true;
  return false;
}

// The innermost page of a stack that holds the control.
QWidget* pageOf(QWidget* control) {
  for (QWidget* w = control; w; w = w->parentWidget())
    if (qobject_cast<QStackedWidget*>(w->parentWidget())) return w;
  return nullptr;
}

int loopLevel() { return QThread::currentThread()->loopLevel(); }

}  // namespace

DialogFocusReturn::DialogFocusReturn(QWidget* window) : QObject(window), m_window(window) {
  setObjectName(QStringLiteral("dialogFocusReturn"));
  qApp->installEventFilter(this);
}

bool DialogFocusReturn::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      if (auto* w = qobject_cast<QWidget*>(watched); w && w->window() == m_window)
        noteUse(QApplication::focusWidget());
      break;
    case QEvent::Shortcut:
      // A button's key: the button is the control used, though it may take no focus.
      if (auto* w = qobject_cast<QWidget*>(watched); w && w->window() == m_window) noteUse(w);
      break;
    case QEvent::MouseButtonPress:
      if (auto* w = qobject_cast<QWidget*>(watched); w && w->window() == m_window) {
        // A click into a control's inner part (a table's viewport) used the control.
        QWidget* focus = QApplication::focusWidget();
        noteUse(focus && (focus == w || focus->isAncestorOf(w)) ? focus : w);
      }
      break;
    case QEvent::Show:
      if (isModalDialog(watched)) dialogShown();
      break;
    case QEvent::Hide:
      if (isModalDialog(watched)) dialogHidden(static_cast<QWidget*>(watched));
      break;
    case QEvent::WindowActivate:
      // Before Qt gives the activated window's focus to the control that had it last.
      if (watched == m_window.data() && m_owed) giveFocusBack();
      break;
    case QEvent::EnabledChange:
      if (m_owed) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->isEnabled() && w->window() == m_window) scheduleReturn();
      }
      break;
    default:
      break;
  }
  return false;
}

void DialogFocusReturn::noteUse(QWidget* control) {
  if (!control || control->window() != m_window) return;
  m_used = control;
  // The user has moved on: the focus is where the user put it.
  m_owed = false;
}

void DialogFocusReturn::dialogShown() {
  if (m_open) return;
  m_open = true;
  // A dialog that follows the last one before the focus was given back (a result after the
  // work its question started) belongs to the same flow.
  if (m_owed) {
    m_owed = false;
    return;
  }
  QWidget* focus = QApplication::focusWidget();
  m_opener = m_used ? m_used.data() : (focus && focus->window() == m_window ? focus : nullptr);
  m_page = pageOf(m_opener);
  m_loopLevel = loopLevel();
}

void DialogFocusReturn::dialogHidden(const QWidget* dialog) {
  if (!m_open || anotherModalDialogShown(dialog)) return;
  m_open = false;
  m_owed = true;
  scheduleReturn();
}

void DialogFocusReturn::scheduleReturn() {
  if (m_scheduled) return;
  m_scheduled = true;
  QTimer::singleShot(0, this, [this] {
    m_scheduled = false;
    giveFocusBack();
  });
}

void DialogFocusReturn::giveFocusBack() {
  if (!m_owed || m_open || !m_window) return;
  // Still inside a closed dialog's loop: the code after it (which may enable the opener
  // again) has not run yet.
  if (loopLevel() > m_loopLevel) {
    scheduleReturn();
    return;
  }
  // The window's activation or enabling tries again.
  if (!m_window->isActiveWindow()) return;
  QWidget* to = target();
  if (!to) return;
  m_owed = false;
  if (QApplication::focusWidget() != to) to->setFocus(Qt::OtherFocusReason);
}

QWidget* DialogFocusReturn::target() const {
  if (takesFocus(m_opener)) return m_opener;
  QWidget* page = m_page && m_page->isVisible() ? m_page.data() : m_window.data();
  for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain())
    if (page->isAncestorOf(w) && takesFocus(w)) return w;
  return nullptr;
}

bool DialogFocusReturn::takesFocus(const QWidget* control) const {
  return control && control->window() == m_window && control->isVisible() && control->isEnabled() &&
         (control->focusPolicy() & Qt::TabFocus);
}

}  // namespace qel::trestan
