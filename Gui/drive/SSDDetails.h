#pragma once
// The identity facts of the selected drive, one row per fact in a two-column table under a
// section header with help: model, capacities, interface, configuration id, serial number,
// firmware, WWN, storage driver, RAID membership, life left and temperature. Users read it
// when they contact support. It reads what the drive object already holds and sends no
// command to the drive.
#include <QString>
#include <QWidget>

#include "device/Device.h"

namespace qel::trestan {

class Ui_SSDDetails;

class SSDDetails : public QWidget {
  Q_OBJECT

 public:
  explicit SSDDetails(QWidget* parent = nullptr);
  ~SSDDetails() override;

  // Keeps the drive; rebuilds the list at once when it is shown. Connected by member
  // pointer to the window's drive selection.
  void deviceSelected(qel::trestan::Device device, QString description);
  void refresh();
  Device device() const { return m_device; }

  // The model-name part of the maker's first-generation portable drive, whose WWN is
  // the bridge's and not the drive's.
  static const char* firstGenerationPortableSuffix();

 signals:
  void displayHelp(QString text);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void addRow(int& row, const QString& label, const QString& value);

  Ui_SSDDetails* ui;
  Device m_device;
};

}  // namespace qel::trestan
