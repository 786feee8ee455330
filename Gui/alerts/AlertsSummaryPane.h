#pragma once
// A compact alerts box for one drive: each active alert's text with a Dismiss button and a
// link to customer support; for the portable drives that carry password protection a
// password hint with a button to the password page instead.
#include <QList>
#include <QString>
#include <QWidget>

#include "alerts/Alert.h"
#include "device/Device.h"

namespace qel::trestan {

class Ui_AlertsSummaryPane;

class AlertsSummaryPane : public QWidget {
  Q_OBJECT
 public:
  explicit AlertsSummaryPane(QWidget* parent = nullptr);
  ~AlertsSummaryPane() override;

  void setDevice(Device device, QString description);
  bool passwordMode() const { return m_passwordMode; }
  QList<Alert> alerts() const { return m_alerts; }

 signals:
  void getActiveAlertsByDevice(qel::trestan::Device device);
  void dismissAlert(qel::trestan::Alert alert);
  void switchToPasswordPane();

 public slots:
  void alertsLoaded();
  void updateAlerts();
  void deviceActiveAlerts(QList<qel::trestan::Alert> deviceAlertsList);
  void switchAlertsToPasswordSet();
  void switchAlertsToPasswordChange();
  void onDismissButtonClicked();
  void on_pushButtonSetChange_clicked();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void showAlerts(const QList<Alert>& alerts);
  void addAlertRow(int row, const Alert& alert);
  void showPasswordHint(const QString& buttonText, const QString& labelText);

  Ui_AlertsSummaryPane* ui;
  Device m_device;
  QList<Alert> m_alerts;
  bool m_storeLoaded = false;
  bool m_passwordMode = false;
};

}  // namespace qel::trestan
