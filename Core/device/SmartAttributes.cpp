/*
 * Feeds a drive's SMART records into a Qt table model and answers the views' questions about it.
 * An update runs on the table's own thread, pairs each record with its threshold, then either
 * appends a row or changes the existing one, and signals the views only when something differs.
 * The cells are formatted on request from the stored rows, so switching between decimal and
 * hexadecimal changes no data.
 */
#include "device/SmartAttributes.h"

#include <QIcon>
#include <QThread>

namespace qel::trestan {

namespace {

constexpr int kColumns = 8;
constexpr int kRightAligned = Qt::AlignRight | Qt::AlignVCenter;
// Numbers of an attribute without an ATA id.
const QString kDash = QStringLiteral("-");

// The threshold of an attribute id, if the list has one.
bool findThreshold(const std::vector<zazorucore::SmartThreshold>& thresholds, int id, uint8_t& threshold) {
  // The first match wins; on no match the caller's threshold value is left untouched.
  for (const auto& candidate : thresholds) {
    if (static_cast<int>(candidate.id) == id) {
      threshold = candidate.threshold;
      return true;
    }
  }
  return false;
}

// The icon of a category and its place among the table's kept icons.
struct CategoryIcon {
  // Index into m_icons, so it must stay below that array's size and be different for each picture.
  int slot;
  const char* path;
};
CategoryIcon categoryIcon(int iconKind) {
  switch (iconKind) {
    case 2: return {1, ":ssdpell_images/endurance.png"};
    case 3: return {2, ":ssdpell_images/functionality.png"};
    // Information (1) and no category (0) share this picture and its slot.
    default: return {0, ":ssdpell_images/information.png"};
  }
}

// What the icon column says to a screen reader: the category its picture shows.
const char* categoryWord(int iconKind) {
  switch (iconKind) {
    case 2: return QT_TRANSLATE_NOOP("qel::trestan::SmartAttributes", "Endurance");
    case 3: return QT_TRANSLATE_NOOP("qel::trestan::SmartAttributes", "Functionality");
    default: return QT_TRANSLATE_NOOP("qel::trestan::SmartAttributes", "Information");
  }
}

}  // namespace

// As a child of the table, the relay follows it when it is moved to another thread and is deleted
// with it.
SmartAttributes::SmartAttributes(QObject* parent) : QAbstractTableModel(parent), m_relay(new ThreadRelay(this)) {}

void SmartAttributes::updateFromAnyThread(std::vector<zazorucore::SmartAttributeRecord> attributes,
                                          std::vector<zazorucore::SmartThreshold> thresholds) {
  if (QThread::currentThread() == thread()) {
    update(attributes, thresholds);
    return;
  }
  // The task takes the vectors over by move, because the caller may have returned before it runs.
  m_relay->post([this, attributes = std::move(attributes), thresholds = std::move(thresholds)] {
    update(attributes, thresholds);
  });
}

void SmartAttributes::update(const std::vector<zazorucore::SmartAttributeRecord>& attributes,
                             const std::vector<zazorucore::SmartThreshold>& thresholds) {
  // Attributes missing from this list keep their rows and last values.
  for (const auto& record : attributes) updateAttribute(record, thresholds);
}

void SmartAttributes::updateAttribute(const zazorucore::SmartAttributeRecord& record,
                                      const std::vector<zazorucore::SmartThreshold>& thresholds) {
  // Stays 0 when the list has no entry for the id; the found flag tells that apart from a real
  // threshold of 0.
  uint8_t threshold = 0;
  const bool found = findThreshold(thresholds, record.id, threshold);
  setRow(record, threshold, found);
}

void SmartAttributes::setRow(const zazorucore::SmartAttributeRecord& record, uint8_t threshold, bool hasThreshold) {
  SmartAttributeRow fresh(record, threshold, hasThreshold);
  const int index = rowOf(record);
  if (index < 0) {
    const int last = static_cast<int>(m_rows.size());
    // Qt requires this announcement before the list grows and endInsertRows after it; with 8 rows
    // present, the new one is announced as row 8.
    beginInsertRows(QModelIndex(), last, last);
    m_rows.append(fresh);
    endInsertRows();
    return;
  }
  SmartAttributeRow& row = m_rows[index];
  // The value text is the row's tooltip: a change of it alone is a change too.
  if (row.current == fresh.current && row.worst == fresh.worst && row.rawText == fresh.rawText &&
      row.threshold == fresh.threshold && row.valueText == fresh.valueText) {
    return;
  }
  // These are the same five fields compared above; a field added to one list must be added to the
  // other, or its changes are missed or never stored. Name, category and status stay as first
  // inserted.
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
    // Records without an ATA id all carry -1, so matching them by id would fold them into a single
    // row.
    if (record.id == -1 ? row.name == name : row.id == record.id) return i;
  }
  return -1;
}

int SmartAttributes::rowCount(const QModelIndex&) const { return static_cast<int>(m_rows.size()); }

int SmartAttributes::columnCount(const QModelIndex&) const { return kColumns; }

QString SmartAttributes::formatNumber(int value, int width) const {
  if (!m_hex) return QString::number(value);
  // The width counts only the digits after "0x": a current value of 100 at width 3 reads 0x064.
  return QStringLiteral("0x%1").arg(static_cast<unsigned>(value), width, 16, QLatin1Char('0'));
}

QVariant SmartAttributes::displayText(const SmartAttributeRow& row, int column) const {
  // A row without an ATA id shows dashes in every number column, in either display mode.
  const auto number = [&](int value, int width) { return row.noId ? kDash : formatNumber(value, width); };
  switch (column) {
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

QVariant SmartAttributes::data(const QModelIndex& index, int role) const {
  // An invalid index has row and column -1 and ends here, before the row list is read.
  if (index.row() < 0 || index.row() >= m_rows.size() || index.column() < 0 || index.column() >= kColumns) {
    return {};
  }
  const SmartAttributeRow& row = m_rows[index.row()];
  switch (role) {
    case Qt::DisplayRole: return displayText(row, index.column());
    case Qt::DecorationRole: {
      if (index.column() != 0) return {};
      const CategoryIcon icon = categoryIcon(row.iconCategory);
      // Loaded on first request and then shared by every row with that icon; the cache is mutable
      // because data() is const.
      QIcon& kept = m_icons[icon.slot];
      if (kept.isNull()) kept = QIcon(QString::fromLatin1(icon.path));
      return kept;
    }
    case Qt::AccessibleTextRole: return index.column() == 0 ? QVariant(tr(categoryWord(row.iconCategory))) : QVariant();
    case Qt::ToolTipRole: return row.valueText;
    // The icon and name columns return nothing and so keep the view's default alignment.
    case Qt::TextAlignmentRole: return index.column() == 0 || index.column() == 2 ? QVariant() : QVariant(kRightAligned);
    case Qt::UserRole: return row.explanationText;
    default: return {};
  }
}

QVariant SmartAttributes::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kColumns) return {};
  static const char* const kWords[kColumns] = {
      nullptr,
      QT_TR_NOOP("ID"),
      QT_TR_NOOP("Attribute"),
      QT_TR_NOOP("Status"),
      QT_TR_NOOP("Current"),
      QT_TR_NOOP("Worst"),
      QT_TR_NOOP("Threshold"),
      QT_TR_NOOP("Raw"),
  };
  if (role == Qt::DisplayRole) {
    // The first entry of kWords is null, so section 0 has to be answered before the table is read.
    if (section == 0) return tr(" ");
    return QStringLiteral(" ") + tr(kWords[section]);
  }
  // A screen reader reads the word without the blank that sets it off on screen; the icon
  // column's header shows no word, and is named for what its icons tell.
  if (role == Qt::AccessibleTextRole) return section == 0 ? tr("Type") : tr(kWords[section]);
  if (role == Qt::ToolTipRole) {
    if (section == 4) return tr("Current normalized value");
    if (section == 6) return tr("Threshold");
  }
  return {};
}

void SmartAttributes::hexDisplay(bool useHex) {
  m_hex = useHex;
  // Without rows the last index would be -1, which makes an invalid range for dataChanged.
  if (m_rows.isEmpty()) return;
  // No roles named: every role of the number cells may read differently now.
  emit dataChanged(index(0, 1), index(static_cast<int>(m_rows.size()) - 1, 6), {});
}

}  // namespace qel::trestan
