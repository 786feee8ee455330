#pragma once
// Where the keyboard focus goes once the program's modal dialogs have closed: back to the
// control of the window that opened them, or, when that control takes no focus or is no
// longer shown or enabled, to the first control of the page it stands on (of the page shown,
// when that page has gone from view). The dialogs a flow opens one after the other (a
// question, a pop-up, the boxes it opens, the result after its work) count as one: the
// control is the one the user last used in the window before the first of them (the focused
// control a key went to, the button a shortcut pressed, the control clicked). The focus is
// given back once the window is the active one again and enabled, and the dialogs' own event
// loops have returned; a key or click in the window before that leaves the focus where the
// user put it.
#include <QPointer>
#include <QWidget>

namespace qel::trestan {

class DialogFocusReturn : public QObject {
  Q_OBJECT
 public:
  // Follows the dialogs of the program for window (a top-level widget); it lives as long as
  // the window.
  explicit DialogFocusReturn(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void noteUse(QWidget* control);
  void dialogShown(const QWidget* dialog);
  void dialogHidden(const QWidget* dialog);
  void scheduleReturn();
  void giveFocusBack();
  QWidget* target() const;
  // The first control of the page in Tab order that can take the focus now.
  QWidget* firstControlOf(QWidget* page) const;
  bool takesFocus(const QWidget* control) const;

  QPointer<QWidget> m_window;
  // The control the user last used in the window, and the widget the last press went to.
  QPointer<QWidget> m_used;
  QPointer<QWidget> m_pressed;
  ulong m_pressTime = 0;
  // The control that opened the dialogs, and its page, as they were when the first opened.
  QPointer<QWidget> m_opener;
  QPointer<QWidget> m_page;
  // The event loop depth the first dialog opened at: the focus is given back there, once the
  // dialogs' own loops have returned and the code after them has run.
  int m_loopLevel = 0;
  bool m_flowSeen = false;   // the first dialog of the dialogs shown now was seen opening
  bool m_owed = false;       // the dialogs have closed, the focus is not given back yet
  bool m_scheduled = false;  // a try is queued
};

}  // namespace qel::trestan
