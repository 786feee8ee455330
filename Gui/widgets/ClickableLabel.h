#pragma once
// A label that acts as a link or button: a mouse press, or Enter, Return or Space while it
// has the keyboard focus, reports a click. It takes the focus by Tab while it is enabled, and
// none while disabled (a notice with nothing to offer), so a screen reader meets no stop
// without a text.
#include <QLabel>

namespace qel::trestan {

class ClickableLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickableLabel(QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
};

}  // namespace qel::trestan
