#include "widgets/ShownTextHeader.h"

#include <QStyleOptionHeader>

#include "widgets/ShownColumnsModel.h"

namespace qel::trestan {

ShownTextHeader::ShownTextHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  // As the table view's own header.
  setSectionsClickable(true);
  setHighlightSections(true);
}

QString ShownTextHeader::shownText(int logicalIndex) const {
  const QVariant shown = model() ? model()->headerData(logicalIndex, orientation(), ShownColumnsModel::ShownTextRole)
                                 : QVariant();
  return shown.isValid() ? shown.toString()
                         : (model() ? model()->headerData(logicalIndex, orientation()).toString() : QString());
}

void ShownTextHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const {
  QHeaderView::initStyleOptionForIndex(option, logicalIndex);
  option->text = shownText(logicalIndex);
}

QSize ShownTextHeader::sectionSizeFromContents(int logicalIndex) const {
  // The base measures the model's text in the header's bold font: the room the shown text
  // takes more (its blanks) is added.
  QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
  if (!model()) return size;
  QFont bold = font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  const QString plain = model()->headerData(logicalIndex, orientation()).toString();
  size.rwidth() += metrics.horizontalAdvance(shownText(logicalIndex)) - metrics.horizontalAdvance(plain);
  return size;
}

}  // namespace qel::trestan
