#pragma once
// The lower half of a drive's Alerts page: the alerts that were raised against the drive
// and have ended, with their raise and end times and what ended them. It shares a budget
// of seven rows with the active alerts table above it.
#include <QList>
#include <QString>
#include <QWidget>

#include "alerts/Alert.h"
#include "device/Device.h"

namespace qel::trestan {

class Ui_AlertsHistoryPane;

class AlertsHistoryPane : public QWidget {
  Q_OBJECT
 public:
  explicit AlertsHistoryPane(QWidget* parent = nullptr);
  ~AlertsHistoryPane() override;

 signals:
  void getHistoricalAlertsBydevice(qel::trestan::Device device);
  void getHistoricalAlertsForAllDevices();

 public slots:
  void deviceSelected(qel::trestan::Device device, QString description);
  void alertsLoaded();
  void updateAlerts();
  void onAllDrivesSelected();
  void historicalAlertsByDevice(QList<qel::trestan::Alert> deviceAlertsList);
  void historicalAlertsForAllDevices(QList<qel::trestan::Alert> allHistoricalAlertsList);
  void deviceActiveAlerts(QList<qel::trestan::Alert> deviceAlertsList);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void requestAlerts();
  void showAlerts(QList<Alert> alerts);
  void addAlertRow(int row, const Alert& alert);

  Ui_AlertsHistoryPane* ui;
  Device m_device;
  bool m_storeLoaded = false;
  bool m_viewingAllDrives = false;
  QList<Alert> m_activeAlerts;
};

}  // namespace qel::trestan
