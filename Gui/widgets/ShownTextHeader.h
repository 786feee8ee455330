#pragma once
// A horizontal header that draws, and takes its room from, the texts a ShownColumnsModel
// keeps for the screen (ShownTextRole), while the model's header texts are the plain words a
// screen reader reads. Over another model it is a plain header.
#include <QHeaderView>

namespace qel::trestan {

class ShownTextHeader : public QHeaderView {
  Q_OBJECT
 public:
  explicit ShownTextHeader(QWidget* parent = nullptr);

 protected:
  void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
  QSize sectionSizeFromContents(int logicalIndex) const override;

 private:
  QString shownText(int logicalIndex) const;
};

}  // namespace qel::trestan
