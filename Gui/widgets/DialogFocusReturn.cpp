#include "widgets/DialogFocusReturn.h"

#include <QApplication>
#include <QDialog>
#include <QInputEvent>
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

// The innermost page the window shows: down through the current page of each stack shown.
QWidget* shownPage(QWidget* window) {
  QWidget* page = window;
  for (bool deeper = true; deeper;) {
    deeper = false;
    for (QStackedWidget* stack : page->findChildren<QStackedWidget*>())
      if (stack->isVisible() && stack->currentWidget()) {
        page = stack->currentWidget();
        deeper = true;
        break;
      }
  }
  return page;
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
        // The press a control left to its parents is still the control's.
        const ulong time = static_cast<QInputEvent*>(event)->timestamp();
        if (time == m_pressTime && m_pressed && w->isAncestorOf(m_pressed)) break;
        m_pressTime = time;
        m_pressed = w;
        // A click into a control's inner part (a table's viewport) used the control.
        QWidget* focus = QApplication::focusWidget();
        noteUse(focus && (focus == w || focus->isAncestorOf(w)) ? focus : w);
      }
      break;
    case QEvent::Show:
      if (isModalDialog(watched)) dialogShown(static_cast<QWidget*>(watched));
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

void DialogFocusReturn::dialogShown(const QWidget* dialog) {
  // One over another: the flow is already open.
  if (anotherModalDialogShown(dialog)) return;
  m_flowSeen = true;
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
  // A dialog already open when the window began to be followed opened no flow here.
  if (!m_flowSeen || anotherModalDialogShown(dialog)) return;
  m_flowSeen = false;
  m_owed = true;
  scheduleReturn();
}

void DialogFocusReturn::scheduleReturn() {
  if (m_scheduled) return;
  m_scheduled = true;
  // While a loop deeper than the flow's runs (the closing dialog's own as it returns, or one
  // that is no dialog's), a try now and then rather than one per pass of it.
  const int delay = loopLevel() > m_loopLevel ? 10 : 0;
  QTimer::singleShot(delay, this, [this] {
    m_scheduled = false;
    giveFocusBack();
  });
}

void DialogFocusReturn::giveFocusBack() {
  if (!m_owed || !m_window || anotherModalDialogShown(nullptr)) return;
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
  // The opener's page, or the one shown now when it has gone from view.
  QWidget* page = m_page && m_page->isVisible() ? m_page.data() : shownPage(m_window);
  if (QWidget* first = firstControlOf(page)) return first;
  // A page disabled while its work ends is waited for; a page without a control leaves the
  // window's first.
  if (page == m_window || !page->isEnabled()) return nullptr;
  return firstControlOf(m_window);
}

QWidget* DialogFocusReturn::firstControlOf(QWidget* page) const {
  for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain())
    if (page->isAncestorOf(w) && takesFocus(w)) return w;
  return nullptr;
}

bool DialogFocusReturn::takesFocus(const QWidget* control) const {
  return control && control->window() == m_window && control->isVisible() && control->isEnabled() &&
         (control->focusPolicy() & Qt::TabFocus);
}

}  // namespace qel::trestan
