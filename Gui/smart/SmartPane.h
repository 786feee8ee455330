#pragma once
// The SMART page: the attribute table of the selected drive with its decimal/hexadecimal
// switch and category key. Selecting a row sends the attribute's description outward.
// The table views the drive's own SMART table model (SmartAttributes, kept on the GUI
// thread), so a poll's new values show without the page asking, through a model that leaves
// out the columns not shown (ShownColumnsModel), so a screen reader meets only those.
#include <QItemSelection>
#include <QString>
#include <QWidget>

#include "device/Device.h"

namespace qel::trestan {

class Ui_SmartPane;
class ShownColumnsModel;

class SmartPane : public QWidget {
  Q_OBJECT
 public:
  explicit SmartPane(QWidget* parent = nullptr);
  ~SmartPane() override;

  Device device() const { return m_device; }

 signals:
  void displayHelp(QString text);
  void displaySMARTDescription(QString text, QString title);
  void hideSMARTDescription();

 public slots:
  void deviceSelected(qel::trestan::Device device, QString description);
  void on_radioButtonHex_toggled(bool checked);
  void lifeLeftChanged(qel::trestan::Device device, int lifeLeftPercent);
  void attributeSelected(const QItemSelection& selected, const QItemSelection& deselected);
  void onColumnResize(int logicalIndex, int oldSize, int newSize);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void updateTableVisibility();
  void fitColumnsToContents();
  void fixTableHeight();

  Ui_SmartPane* ui;
  ShownColumnsModel* m_columns = nullptr;
  Device m_device;
  bool m_lifeLeftKnown = true;
};

}  // namespace qel::trestan
