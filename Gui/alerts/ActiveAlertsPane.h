#pragma once
// The upper half of a drive's Alerts page: the alerts now raised against the drive, newest
// first, with a Dismiss button for each alert the user may dismiss and a link to customer
// support. It asks the core for its list by signal and rebuilds from every answer; a
// dismissal shows once the core reports it.
#include <QList>
#include <QString>
#include <QWidget>

#include "alerts/Alert.h"
#include "device/Device.h"

class QPushButton;

namespace qel::trestan {

class HeaderWithHelp;
class Ui_ActiveAlertsPane;

class ActiveAlertsPane : public QWidget {
  Q_OBJECT
 public:
  // The help text of the pane's header (help content context); the pane titles its header
  // "Alerts" and gives it this text.
  static const char* const kHelpText;

  explicit ActiveAlertsPane(QWidget* parent = nullptr);
  ~ActiveAlertsPane() override;

  HeaderWithHelp* header() const;
  // The alerts of the last rebuild, in row order.
  QList<Alert> alerts() const { return m_alerts; }
  bool viewingAllDrives() const { return m_viewingAllDrives; }

 signals:
  void dismissAlert(qel::trestan::Alert alert);
  void getActiveAlertsByDevice(qel::trestan::Device device);
  void getActiveAlertsForAllDevices();
  void onViewingAllAlerts(bool isViewing);

 public slots:
  void deviceSelected(qel::trestan::Device device, QString description);
  void alertsLoaded();
  void updateAlerts();
  void deviceActiveAlerts(QList<qel::trestan::Alert> deviceAlertsList);
  void onAllDrivesSelected();
  void activeAlertsForAllDevices(QList<qel::trestan::Alert> allActiveAlerts);
  void onDismissButtonClicked();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void requestAlerts();
  void showAlerts(QList<Alert> alerts);
  void addAlertRow(int row, const Alert& alert);

  Ui_ActiveAlertsPane* ui;
  Device m_device;
  bool m_storeLoaded = false;
  QList<Alert> m_alerts;
  bool m_viewingAllDrives = false;
};

}  // namespace qel::trestan
