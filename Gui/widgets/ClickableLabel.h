#pragma once
// A label that reports a mouse press, for texts that act as links or buttons.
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
};

}  // namespace qel::trestan
