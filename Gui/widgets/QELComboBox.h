#pragma once
// The program's combo box: its list marks the chosen entry in the program's blue.
#include <QComboBox>

namespace qel::trestan {

class QELComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit QELComboBox(QWidget* parent = nullptr);
};

}  // namespace qel::trestan
