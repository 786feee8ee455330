#pragma once
// A line edit for passwords: no copy, cut or paste, no context menu; reports every other key.
#include <QLineEdit>

namespace qel::trestan {

class PasswordBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit PasswordBox(QWidget* parent = nullptr);

 signals:
  // After the field has handled the key.
  void keyPressed(QKeyEvent* event);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace qel::trestan
