#pragma once
// A layout that places widgets left to right and starts a new row when the next one would
// pass the right edge; its height follows its width.
#include <QLayout>
#include <QList>
#include <QStyle>

namespace qel::trestan {

class FlowLayout : public QLayout {
 public:
  // A negative spacing takes the style's default.
  FlowLayout(QWidget* parent, int margin, int hSpacing, int vSpacing);
  FlowLayout(int margin, int hSpacing, int vSpacing);
  ~FlowLayout() override;

  void addItem(QLayoutItem* item) override;
  Qt::Orientations expandingDirections() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;

  int horizontalSpacing() const;
  int verticalSpacing() const;

 private:
  int doLayout(const QRect& rect, bool testOnly) const;
  int smartSpacing(QStyle::PixelMetric pm) const;

  QList<QLayoutItem*> itemList;
  int hSpace;
  int vSpace;
};

}  // namespace qel::trestan
