#include "widgets/ShownColumnsModel.h"

namespace qel::trestan {

ShownColumnsModel::ShownColumnsModel(QObject* parent) : QSortFilterProxyModel(parent) {}

void ShownColumnsModel::setLeftOut(const QSet<int>& sourceColumns) {
  if (sourceColumns == m_leftOut) return;
  m_leftOut = sourceColumns;
  invalidateColumnsFilter();
}

int ShownColumnsModel::columnOf(int sourceColumn) const {
  if (!sourceModel() || m_leftOut.contains(sourceColumn) || sourceColumn < 0 ||
      sourceColumn >= sourceModel()->columnCount())
    return -1;
  int section = 0;
  for (int column = 0; column < sourceColumn; ++column)
    if (!m_leftOut.contains(column)) ++section;
  return section;
}

int ShownColumnsModel::sourceColumnAt(int section) const {
  if (!sourceModel() || section < 0) return -1;
  for (int column = 0; column < sourceModel()->columnCount(); ++column) {
    if (m_leftOut.contains(column)) continue;
    if (section-- == 0) return column;
  }
  return -1;
}

QVariant ShownColumnsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != ShownTextRole))
    return QSortFilterProxyModel::headerData(section, orientation, role);
  const int column = sourceColumnAt(section);
  if (column < 0) return {};
  const QVariant shown = sourceModel()->headerData(column, orientation, Qt::DisplayRole);
  if (role == ShownTextRole) return shown;
  const QString word = sourceModel()->headerData(column, orientation, Qt::AccessibleTextRole).toString();
  return word.isEmpty() ? QVariant(shown.toString().trimmed()) : QVariant(word);
}

bool ShownColumnsModel::filterAcceptsColumn(int sourceColumn, const QModelIndex&) const {
  return !m_leftOut.contains(sourceColumn);
}

}  // namespace qel::trestan
