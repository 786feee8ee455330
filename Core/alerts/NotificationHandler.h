#pragma once
#include <QObject>

#include "alerts/Alert.h"
#include "device/Device.h"
#include "update/FirmwareSpecifier.h"
#include "update/SoftwareSpecifier.h"

namespace qel::trestan {

class GlobalSettings;

// Decides which raised alerts and update notices reach the notification area, by the
// user's notification switches. Each switch is read from the settings store when the
// alert or notice comes, so a change takes effect at once. Lives on the GUI thread.
class NotificationHandler : public QObject {
  Q_OBJECT

 public:
  // The switch of an alert type's group: temperature (0, 1), reliability (2, 3, 4, 9) or
  // health (5, 6, 7, 8, 10). False for a type outside 0..10.
  static bool alertSwitchOn(int alertType);

  explicit NotificationHandler(GlobalSettings* settings, QObject* parent = nullptr);

  // The system-events switch: whether the program announces that it monitors the drives.
  bool isMonitoringEnabled() const;

 public slots:
  void alertGenerated(qel::trestan::Alert alert, qel::trestan::Device device);
  // Update notices follow the available-updates switch.
  void firmwareUpdateAvailable(qel::trestan::Device device, qel::trestan::FirmwareSpecifier specifier);
  void toolsUpdateAvailable(qel::trestan::SoftwareSpecifier specifier);

 signals:
  void notify(qel::trestan::Alert alert, qel::trestan::Device device);
  void notifyFirmwareUpdateAvailable(qel::trestan::Device device, qel::trestan::FirmwareSpecifier specifier);
  void notifyToolsUpdateAvailable(qel::trestan::SoftwareSpecifier specifier);

 private:
  [[maybe_unused]] GlobalSettings* m_settings;  // not owned: the switches are read from the store
};

}  // namespace qel::trestan
