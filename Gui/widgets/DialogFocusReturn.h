#pragma once
// Where the keyboard focus goes once a window's dialogs have closed: back to the control that
// opened them, or, when that control takes no focus or is no longer shown or enabled, to the
// first control of the page it stands on. The dialogs a flow opens one after the other (a
// question, a pop-up, the boxes it opens, the result) count as one: the control is the one
// the user last used in the window before the first of them (the key's focused control, the
// button a shortcut pressed, the control clicked). The focus is given back once the window
// is the active one again and enabled, and the nested dialog loops have returned; a key or
// click in the window before that leaves the focus where the user put it.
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
  void dialogShown();
  void dialogHidden(const QWidget* dialog);
  void scheduleReturn();
  void giveFocusBack();
  QWidget* target() const;
  bool takesFocus(const QWidget* control) const;

  QPointer<QWidget> m_window;
  // The control the user last used in the window.
  QPointer<QWidget> m_used;
  // The control that opened the dialogs, and its page, as they were when the first opened.
  QPointer<QWidget> m_opener;
  QPointer<QWidget> m_page;
  // The event loop depth the first dialog opened at: the focus is given back there, once the
  // dialogs' own loops have returned and the code after them has run.
  int m_loopLevel = 0;
  bool m_open = false;       // a dialog is shown
  bool m_owed = false;       // the dialogs have closed, the focus is not given back yet
  bool m_scheduled = false;  // a try is queued
};

}  // namespace qel::trestan
