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

  // What ended an alert of the history. A dismissable alert ends only when the user
  // dismisses it ("Dismissed"). A temperature alert ends when the temperature leaves its
  // band: the critical one as the drive cools ("Cooled"); the high one either as the drive
  // cools ("Cooled") or as it turns critical ("Changed": the critical alert of the same
  // drive was raised as it ended). `others` are the drive's other alerts, active and ended.
  static QString endReason(const Alert& alert, const QList<Alert>& others);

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
  void addAlertRow(int row, const Alert& alert, const QList<Alert>& others);

  Ui_AlertsHistoryPane* ui;
  Device m_device;
  bool m_storeLoaded = false;
  bool m_viewingAllDrives = false;
  QList<Alert> m_activeAlerts;
};

}  // namespace qel::trestan
