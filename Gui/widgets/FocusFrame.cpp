#include "widgets/FocusFrame.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QFocusFrame>
#include <QPainter>

namespace qel::trestan {
namespace {
// The window's accent (checked buttons, selections) is rgb(26, 188, 239): a frame in it would
// vanish on a checked page button, so the frame takes the dark blue of the program's mark.
const QColor kFrameColour(1, 84, 138);
constexpr int kFrameWidth = 2;

// A QFocusFrame, which screen readers are not shown: a plain child widget was read out as an
// unnamed panel inside whichever control had the focus. It draws itself and follows no widget
// of its own (no setWidget): the controller places it.
class FrameOverlay : public QFocusFrame {
 public:
  explicit FrameOverlay(QWidget* target) : QFocusFrame(target) {
    setObjectName(QStringLiteral("focusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(target->rect());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kFrameColour, kFrameWidth));
    painter.setBrush(Qt::NoBrush);
    const qreal inset = kFrameWidth / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 2, 2);
  }
};

bool framesFocusFrom(Qt::FocusReason reason) { return reason != Qt::MouseFocusReason; }

// The window's dialogs (message boxes, pop-ups, many built without a parent) share its flat
// buttons, so they get the frame too.
bool isFramedWindow(const QWidget* top, const QWidget* window) {
  return top == window || qobject_cast<const QDialog*>(top);
}
}  // namespace

FocusFrame::FocusFrame(QWidget* window) : QObject(window), m_window(window) {
  setObjectName(QStringLiteral("focusFrameController"));
  qApp->installEventFilter(this);
}

QWidget* FocusFrame::framedWidget() const { return m_overlay ? m_target.data() : nullptr; }

bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (!widget || !m_window || !isFramedWindow(widget->window(), m_window)) break;
      if (framesFocusFrom(static_cast<QFocusEvent*>(event)->reason()))
        follow(widget);
      else
        release();
      break;
    }
    case QEvent::FocusOut:
      // A combo box's list takes the focus while open; the frame stays on the box meanwhile.
      if (watched == m_target.data() && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) release();
      break;
    case QEvent::Resize:
      if (watched == m_target.data() && m_overlay) m_overlay->setGeometry(m_target->rect());
      break;
    case QEvent::ChildAdded:
      // A child added later (a scroll area's viewport, say) would cover the frame.
      if (watched == m_target.data() && m_overlay) m_overlay->raise();
      break;
    default:
      break;
  }
  return false;
}

void FocusFrame::follow(QWidget* widget) {
  if (m_target == widget && m_overlay) return;
  release();
  m_target = widget;
  m_overlay = new FrameOverlay(widget);
  m_overlay->raise();
  m_overlay->show();
}

void FocusFrame::release() {
  delete m_overlay.data();
  m_target = nullptr;
}

}  // namespace qel::trestan
