/*
 * Sets the selection colour on the list view the combo box has at construction.
 */
#include "widgets/QELComboBox.h"

#include <QAbstractItemView>

namespace qel::trestan {

QELComboBox::QELComboBox(QWidget* parent) : QComboBox(parent) {
  view()->setStyleSheet(QStringLiteral("QComboBox QAbstractItemView{selection-background-color: rgb(28,132,183)}"));
}

}  // namespace qel::trestan
