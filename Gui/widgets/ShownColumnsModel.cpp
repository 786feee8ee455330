/*
 * Filters chosen columns out of a source model and gives each horizontal header text in two forms,
 * plain words for DisplayRole and the source's own text for ShownTextRole.
 */
#include "widgets/ShownColumnsModel.h"

namespace qel::trestan {

ShownColumnsModel::ShownColumnsModel(QObject* parent) : QSortFilterProxyModel(parent) {}

void ShownColumnsModel::setLeftOut(const QSet<int>& sourceColumns) {
  // An unchanged set returns early and spares the attached views a new filtering.
  if (sourceColumns == m_leftOut) return;
  m_leftOut = sourceColumns;
  invalidateColumnsFilter();
}

QVariant ShownColumnsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != ShownTextRole))
    return QSortFilterProxyModel::headerData(section, orientation, role);
  // The base maps the section to its source column, with or without rows.
  const QVariant shown = QSortFilterProxyModel::headerData(section, orientation, Qt::DisplayRole);
  if (role == ShownTextRole) return shown;
  const QString word = QSortFilterProxyModel::headerData(section, orientation, Qt::AccessibleTextRole).toString();
  // Without an accessible text, a header "  Size " is given as "Size".
  return word.isEmpty() ? QVariant(shown.toString().trimmed()) : QVariant(word);
}

bool ShownColumnsModel::filterAcceptsColumn(int sourceColumn, const QModelIndex&) const {
  return !m_leftOut.contains(sourceColumn);
}

}  // namespace qel::trestan
