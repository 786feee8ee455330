#pragma once
// A one-button strip: "View Alerts ( n )" with n the active alerts of all drives together;
// a press asks for the full alert view. It asks for the count only once the stored alerts
// are loaded, and shows a waiting text until then.
#include <QString>
#include <QWidget>

#include "device/Device.h"

namespace qel::trestan {

class Ui_ViewAlertsPane;

class ViewAlertsPane : public QWidget {
  Q_OBJECT
 public:
  explicit ViewAlertsPane(QWidget* parent = nullptr);
  ~ViewAlertsPane() override;

  QString buttonText() const;
  bool buttonEnabled() const;

 signals:
  void getNumberOfActiveAlerts();
  void viewAllAlerts();

 public slots:
  void numberOfActiveAlerts(int numberOfActiveAlerts);
  void alertsLoaded();
  void updateAlerts();
  void onViewingAllAlerts(bool isViewing);
  void slotButtonViewAllAlertsClicked();
  void deviceSelected(qel::trestan::Device device, QString description);
  void onAllDrivesSelected();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Ui_ViewAlertsPane* ui;
  bool m_loaded = false;
};

}  // namespace qel::trestan
