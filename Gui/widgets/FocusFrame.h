#pragma once
// The keyboard focus frame of a window. The window's style sheets give its buttons flat
// colours and no border, which leaves Qt's own focus rectangle out; this frame is drawn over
// whichever control of the window has the keyboard focus, in the window's colours, so a
// keyboard user always sees where the focus is; the same holds in the window's dialogs. A
// control focused by a mouse click gets no frame, as the pointer already shows where the user is.
#include <QPointer>
#include <QWidget>

namespace qel::trestan {

class FocusFrame : public QObject {
  Q_OBJECT
 public:
  // Follows the focus inside window (a top-level widget) and the program's dialogs; it
  // lives as long as the window.
  explicit FocusFrame(QWidget* window);

  // The control the frame is drawn over, or null while none is framed.
  QWidget* framedWidget() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow(QWidget* widget);
  void release();

  QPointer<QWidget> m_window;
  QPointer<QWidget> m_target;
  // The drawing itself is a child of the framed control, so it moves, scrolls and dies with it.
  QPointer<QWidget> m_overlay;
};

}  // namespace qel::trestan
