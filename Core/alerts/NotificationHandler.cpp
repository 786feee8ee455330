/*
 * Filters alerts and update notices by the user's switches. Each slot asks GlobalSettings and,
 * when the switch is on, emits what it received unchanged through the matching notify signal.
 * Otherwise the notice is dropped and not queued, so turning a switch on later does not bring it
 * back.
 */
#include "alerts/NotificationHandler.h"

#include "app/GlobalSettings.h"

namespace qel::trestan {

bool NotificationHandler::alertSwitchOn(int alertType) {
  // A new alert type needs a case here, or it falls to the default and is never passed on by
  // alertGenerated.
  switch (alertType) {
    case Alert::TemperatureHigh:
    case Alert::TemperatureCritical:
      return GlobalSettings::temperatureNotifications();
    case Alert::CrcErrors:
    case Alert::UnsafePowerLoss:
    case Alert::PowerLossProtection:
    case Alert::ReliabilityDegraded:
      return GlobalSettings::reliabilityNotifications();
    case Alert::OutOfWarranty:
    case Alert::LifeLow:
    case Alert::LifeEnd:
    case Alert::SpareLow:
    case Alert::ReadOnly:
      return GlobalSettings::healthNotifications();
    default:
      return false;
  }
}

NotificationHandler::NotificationHandler(GlobalSettings* settings, QObject* parent)
    : QObject(parent), m_settings(settings) {}

bool NotificationHandler::isMonitoringEnabled() const { return GlobalSettings::systemEventNotifications(); }

void NotificationHandler::alertGenerated(Alert alert, Device device) {
  if (alertSwitchOn(alert.alertId())) emit notify(alert, device);
}

void NotificationHandler::firmwareUpdateAvailable(Device device, FirmwareSpecifier specifier) {
  if (GlobalSettings::updateNotifications()) emit notifyFirmwareUpdateAvailable(device, specifier);
}

void NotificationHandler::toolsUpdateAvailable(SoftwareSpecifier specifier) {
  if (GlobalSettings::updateNotifications()) emit notifyToolsUpdateAvailable(specifier);
}

}  // namespace qel::trestan
