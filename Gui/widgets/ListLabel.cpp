#include "widgets/ListLabel.h"

#include <QComboBox>
#include <QLabel>

namespace qel::trestan {

void labelList(QComboBox* list, const QString& name) {
  list->setAccessibleName(name);
  // A screen reader finds a control's label among its siblings.
  QWidget* parent = list->parentWidget();
  if (!parent) return;
  const QString labelName = list->objectName() + QStringLiteral("Label");
  auto* label = parent->findChild<QLabel*>(labelName, Qt::FindDirectChildrenOnly);
  if (!label) {
    label = new QLabel(parent);
    label->setObjectName(labelName);
    label->hide();
    label->setBuddy(list);
  }
  label->setText(name);
}

}  // namespace qel::trestan
