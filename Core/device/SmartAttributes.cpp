#include "device/SmartAttributes.h"

namespace qel::trestan {

namespace {
constexpr int kColumns = 8;
}  // namespace

SmartAttributes::SmartAttributes(QObject* parent) : QAbstractTableModel(parent) {}

void SmartAttributes::update(const std::vector<zazorucore::SmartAttributeRecord>& attributes,
                             const std::vector<zazorucore::SmartThreshold>& thresholds) {
  for (const auto& record : attributes) {
    bool found = false;
    uint8_t threshold = 0;
    for (const auto& candidate : thresholds) {
      if (static_cast<int>(candidate.id) == record.id) {
        threshold = candidate.threshold;
        found = true;
        break;
      }
    }
    setRow(record, threshold, found);
  }
}

void SmartAttributes::setRow(const zazorucore::SmartAttributeRecord& record, uint8_t threshold, bool hasThreshold) {
  SmartAttributeRow fresh(record, threshold, hasThreshold);
  const int index = rowOf(record);
  if (index < 0) {
    const int last = static_cast<int>(m_rows.size());
    beginInsertRows(QModelIndex(), last, last);
    m_rows.append(fresh);
    endInsertRows();
    return;
  }
  SmartAttributeRow& row = m_rows[index];
  if (row.current == fresh.current && row.worst == fresh.worst && row.rawText == fresh.rawText &&
      row.threshold == fresh.threshold && row.valueText == fresh.valueText) {
    return;
  }
  row.current = fresh.current;
  row.worst = fresh.worst;
  row.rawText = fresh.rawText;
  row.threshold = fresh.threshold;
  row.valueText = fresh.valueText;
  emit dataChanged(this->index(index, 1), this->index(index, 7), m_changedRoles);
}

int SmartAttributes::rowOf(const zazorucore::SmartAttributeRecord& record) const {
  const QString name = QString::fromStdString(record.name);
  for (int i = 0; i < m_rows.size(); ++i) {
    const SmartAttributeRow& row = m_rows[i];
    if (record.id == -1 ? row.name == name : row.id == record.id) return i;
  }
  return -1;
}

int SmartAttributes::rowCount(const QModelIndex&) const { return static_cast<int>(m_rows.size()); }

int SmartAttributes::columnCount(const QModelIndex&) const { return kColumns; }

QString SmartAttributes::formatNumber(int value, int width) const {
  if (!m_hex) return QString::number(value);
  return QStringLiteral("0x%1").arg(static_cast<unsigned>(value), width, 16, QLatin1Char('0'));
}

QVariant SmartAttributes::data(const QModelIndex& index, int role) const {
  if (index.row() < 0 || index.row() >= m_rows.size() || index.column() < 0 || index.column() >= kColumns) {
    return {};
  }
  const SmartAttributeRow& row = m_rows[index.row()];
  if (role == Qt::ToolTipRole) return row.valueText;
  if (role == Qt::UserRole) return row.explanationText;
  if (role != Qt::DisplayRole) return {};
  const auto number = [&](int value, int width) {
    return row.noId ? QStringLiteral("-") : formatNumber(value, width);
  };
  switch (index.column()) {
    case 1: return number(row.id, 1);
    case 2: return row.name;
    case 3: return number(row.status, 4);
    case 4: return number(row.current, 3);
    case 5: return number(row.worst, 3);
    case 6: return number(row.threshold, 3);
    case 7: return row.rawText;
    default: return QString();
  }
}

void SmartAttributes::hexDisplay(bool useHex) {
  m_hex = useHex;
  if (m_rows.isEmpty()) return;
  emit dataChanged(index(0, 1), index(static_cast<int>(m_rows.size()) - 1, 6), m_changedRoles);
}

}  // namespace qel::trestan
