#pragma once
// A table model as a screen reader should meet it: only the columns the view shows. Qt lists
// every column of a view's model to the accessibility bus, a hidden one too, so a column that
// is not to be seen is left out here rather than hidden in the view. The horizontal header
// texts are the words alone (the source's accessible names, else its texts without the
// blanks that set them off on screen), since the bus reads a column's description from the
// model's header text; the source's own header text stays at ShownTextRole for the header
// view that draws it (ShownTextHeader).
#include <QSet>
#include <QSortFilterProxyModel>

namespace qel::trestan {

class ShownColumnsModel : public QSortFilterProxyModel {
  Q_OBJECT
 public:
  // The header text as the source gives it, for the screen.
  static constexpr int ShownTextRole = Qt::UserRole + 0x5348;

  explicit ShownColumnsModel(QObject* parent = nullptr);

  // The source columns left out; the others keep their order.
  void setLeftOut(const QSet<int>& sourceColumns);

  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 protected:
  bool filterAcceptsColumn(int sourceColumn, const QModelIndex& sourceParent) const override;

 private:
  QSet<int> m_leftOut;
};

}  // namespace qel::trestan
