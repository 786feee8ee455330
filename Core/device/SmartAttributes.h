#pragma once
#include <QAbstractTableModel>
#include <QIcon>
#include <QList>
#include <vector>

#include "app/ThreadRelay.h"
#include "device/SmartAttributeRow.h"
#include "smart/SmartAttributeRecord.h"
#include "smart/SmartThreshold.h"

namespace qel::trestan {

// The SMART table of one drive. It lives on the GUI thread with the views that show it and
// is changed there only: the drive object posts a refresh made on another thread to the
// model's thread (DeviceImpl::postToTable), so views never race an update.
class SmartAttributes : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit SmartAttributes(QObject* parent = nullptr);

  // Rows for the records, each with its threshold when the list has one; rows are kept
  // in the order attributes were first seen and never removed.
  void update(const std::vector<zazorucore::SmartAttributeRecord>& attributes,
              const std::vector<zazorucore::SmartThreshold>& thresholds);
  // The same from any thread: at once on the table's own thread, else later on it. The
  // records cross through a relay that ThreadSanitizer sees (a queued call would carry them
  // inside Qt, where it does not look).
  void updateFromAnyThread(std::vector<zazorucore::SmartAttributeRecord> attributes,
                           std::vector<zazorucore::SmartThreshold> thresholds);
  void updateAttribute(const zazorucore::SmartAttributeRecord& record,
                       const std::vector<zazorucore::SmartThreshold>& thresholds);
  void setRow(const zazorucore::SmartAttributeRecord& record, uint8_t threshold, bool hasThreshold);
  // The row of an attribute: by name for attributes without id, else by id; -1 for none.
  int rowOf(const zazorucore::SmartAttributeRecord& record) const;
  const SmartAttributeRow& row(int index) const { return m_rows.at(index); }
  bool isHexDisplay() const { return m_hex; }
  // A copy of the rows, for readers on other threads (take it on the GUI thread).
  QList<SmartAttributeRow> attributeList() const { return m_rows; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 public slots:
  void hexDisplay(bool useHex);

 private:
  QString formatNumber(int value, int width) const;
  QVariant displayText(const SmartAttributeRow& row, int column) const;

  QList<SmartAttributeRow> m_rows;
  bool m_hex = false;
  QList<int> m_changedRoles{Qt::DisplayRole};
  ThreadRelay* m_relay;  // a child: lives on the table's thread and goes with it
  // The category icons, read once each on the table's thread: a view asks for them on every
  // paint and size of a row.
  mutable QIcon m_icons[3];
};

}  // namespace qel::trestan
